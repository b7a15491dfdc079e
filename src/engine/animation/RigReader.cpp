/*
 * Turns the XML of a rig into a `RigData`. A base rig, if one is named, is copied first and then
 * changed or added to, so inherited part and variant indices stay valid. The skeleton is read
 * ahead of the other elements because poses, clips and waves refer to parts by index. Poses and
 * clips are taken in document order and can build only on inherited ones or those written above
 * them. Sprites are looked up once the number of variants is final, and the rest bounds and reach
 * are measured from them last.
 */
#include "engine/animation/RigData.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/templates/Element.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <set>

namespace solvarin {
namespace {

constexpr float DefaultFade = 0.08f;
constexpr std::size_t MaxParts = 256;
constexpr std::size_t MaxVariants = 64;
/// The packer makes a picture of one clear pixel out of a group that draws nothing.
constexpr float BlankSpriteSize = 1.01f;

// SVG's y axis points down and the world's up, so (3, 5) becomes (3, -5) before the division.
// Turns change sign for the same reason.
Vec2 FromSvg(Vec2 point) {
    return Vec2{point.x, -point.y} / RigData::SvgUnitsPerWorldUnit;
}

float LargerAxis(Vec2 v) {
    return std::max(std::abs(v.x), std::abs(v.y));
}

// Reading an attribute marks it, so this must run after everything that understands the element.
// What is left over, such as a misspelt name, is an error.
void RequireAllRead(const Element& element) {
    for (const Element::Attribute& attribute : element.attributes) {
        if (!attribute.wasRead) {
            element.Fail(fmt::format("<{}> has no attribute \"{}\"", element.tag, attribute.name));
        }
    }
}

/// Builds a `RigData` from its XML, on top of the rig that it extends.
class RigReader {
public:
    explicit RigReader(const AssetData& source) : _source(source), _root(Element::Parse(source.bytes, source.source)) {}

    RigData Read() {
        ReadHead();
        ReadSkeleton();
        for (const Element& element : _root.children) {
            if (element.tag == "Pose") {
                const std::string name(element.RequiredText("name"));
                // The right side is evaluated before the entry is made, so a pose may build on an
                // inherited one of its own name, while a new one that names itself is reported as
                // missing.
                _rig.poses[name] = std::make_shared<const RigData::Pose>(ReadPose(element));
            } else if (element.tag == "Clip") {
                ReadClip(element);
            } else if (element.tag == "Alias") {
                // The alias holds the clip as it is now. A later clip of that name replaces the
                // name's entry and leaves the alias on the old one.
                AddClip(element, FindClip(element, "to"));
            } else if (element.tag == "Skin") {
                ReadSkin(element);
            } else if (!IsPart(element)) {
                element.Fail("expected <Bone>, <Slot>, <Skin>, <Pose>, <Clip> or <Alias>");
            }
            RequireAllRead(element);
        }
        RequireAllRead(_root);
        // Reading poses can add variants, and the sprite table is laid out by their number, so
        // this waits until the loop is done.
        for (RigData::Skin& skin : _rig.skins) {
            LoadSprites(skin);
        }
        _rig.Settle();
        MeasureRest();
        MeasureReach();
        return std::move(_rig);
    }

private:
    static bool IsPart(const Element& element) { return element.tag == "Bone" || element.tag == "Slot"; }

    void ReadHead() {
        if (_root.tag != "Rig") {
            _root.Fail("the root element should be <Rig>");
        }
        _rig.fade = DefaultFade;
        if (const std::string_view base = _root.Text("extends"); !base.empty()) {
            const Asset<RigData> extended = Assets::Load<RigData>(_source.Resolve(base));
            if (!extended) {
                _root.Fail(fmt::format("cannot extend \"{}\"", base));
            }
            // This also replaces the default fade set above: the element's own value comes first,
            // then the base's, then the default.
            _rig = *extended;
        }
        _rig.key = std::hash<std::string_view>{}(_source.path);
        _rig.fade = _root.Float("fade", _rig.fade);
        _rig.startClip = std::string(_root.Text("play", _rig.startClip));
        _inPlace = _root.Bool("inPlace");
        PrependSheets(_root, _rig.skins.front());
    }

    void PrependSheets(const Element& element, RigData::Skin& skin) const {
        auto position = skin.sheets.begin();
        for (const std::string_view sheet : element.Words("sheet")) {
            // Inserting may move the storage, so the position comes from the result. Stepping past
            // the new entry keeps the written order: "a b" put before an existing "c" gives a, b,
            // c.
            position = skin.sheets.insert(position, _source.Resolve(sheet)) + 1;
        }
    }

    void ReadSkin(const Element& element) {
        RigData::Skin skin{.name = std::string(element.RequiredText("name")), .sheets = _rig.skins.front().sheets};
        PrependSheets(element, skin);
        _rig.skins.push_back(std::move(skin));
    }

    /// Slots are written in drawing order, so a parent may come after its child.
    void ReadSkeleton() {
        for (const Element& element : _root.children) {
            // A name that is already known, from the base or from higher up, adds nothing here;
            // ReadPart then alters the existing part.
            if (IsPart(element) && _rig.FindPart(element.RequiredText("name")) == RigPart::None) {
                if (_rig.parts.size() == MaxParts) {
                    element.Fail("too many parts");
                }
                const std::string name(element.Text("name"));
                _unplaced.insert(static_cast<int>(_rig.parts.size()));
                _rig.parts.push_back({.name = name, .sprite = element.tag == "Slot" ? name : "", .inPlace = _inPlace});
            }
        }
        // A second pass, so that `parent` and `behind` may name parts written further down.
        for (const Element& element : _root.children) {
            if (IsPart(element)) {
                ReadPart(element);
            }
        }
        OrderParentsFirst();
    }

    void ReadPart(const Element& element) {
        const int index = PartNamed(element, element.Text("name"));
        RigPart& part = _rig.parts[index];
        if (element.Has("parent")) {
            part.parent = PartNamed(element, element.Text("parent"));
        }
        if (element.Has("at")) {
            part.at = FromSvg(element.Vector("at"));
            _unplaced.erase(index);
        }
        // The default is negated too, so that it comes through unchanged: a stored -30 is offered
        // as 30 and stored as -30 again.
        part.turn = -element.Float("turn", -part.turn);
        part.scale = element.Vector("scale", part.scale);
        part.hidden = element.Bool("hidden", part.hidden);
        // A bone stops here, so drawing attributes such as `tint` stay unread on it and
        // RequireAllRead rejects them.
        if (element.tag == "Bone") {
            return;
        }
        part.sprite = std::string(element.Text("sprite", part.sprite));
        part.tint = element.Colour("tint", part.tint);
        part.additive = element.Bool("additive", part.additive);
        part.inPlace = element.Bool("inPlace", part.inPlace);

        std::vector<int>& order = _rig.drawOrder;
        if (element.Has("behind")) {
            // Taken out first, so that a slot already listed moves instead of appearing twice:
            // with 7 behind 5, the order 2, 5, 7 becomes 2, 7, 5. If the named part is not listed,
            // the slot goes to the end.
            std::erase(order, index);
            order.insert(std::ranges::find(order, PartNamed(element, element.Text("behind"))), index);
        } else if (std::ranges::count(order, index) == 0) {
            order.push_back(index);
        }
    }

    // Sweeps the parts until all are placed, taking a part once its parent is. If 0 hangs on 1 and
    // 1 on 2, the first sweep places 2, the second 1 and the third 0. A sweep that places nothing
    // has met a cycle.
    void OrderParentsFirst() {
        _rig.parentsFirst.clear();
        std::vector<bool> placed(_rig.parts.size());
        while (_rig.parentsFirst.size() < _rig.parts.size()) {
            const std::size_t before = _rig.parentsFirst.size();
            for (int index = 0; index < std::ssize(_rig.parts); ++index) {
                RigPart& part = _rig.parts[index];
                if (placed[index] || (part.parent != RigPart::None && !placed[part.parent])) {
                    continue;
                }
                if (part.parent != RigPart::None && _unplaced.contains(index)) {
                    // The parent's joint is final by now, so a chain of parts without joints takes
                    // that of the nearest ancestor with one. Joints share the figure's
                    // coordinates, so the value is copied without an offset.
                    part.at = _rig.parts[part.parent].at;
                }
                placed[index] = true;
                _rig.parentsFirst.push_back(index);
            }
            if (_rig.parentsFirst.size() == before) {
                _root.Fail("a part is its own ancestor");
            }
        }
    }

    int PartNamed(const Element& element, std::string_view name) const {
        const int part = _rig.FindPart(name);
        if (part == RigPart::None) {
            element.Fail(fmt::format("there is no part \"{}\"", name));
        }
        return part;
    }

    /// The pose that the element names, overlaid by every attribute not read so far, each of which is a part.
    RigData::Pose ReadPose(const Element& element) {
        RigData::Pose pose;
        for (const std::string_view name : element.Words("pose")) {
            const auto found = _rig.poses.find(name);
            if (found == _rig.poses.end()) {
                element.Fail(fmt::format("there is no pose \"{}\"", name));
            }
            for (const auto& [part, partPose] : *found->second) {
                // A later pose replaces the whole entry of a part, not single terms of it.
                pose[part] = partPose;
            }
        }
        // The caller must have read its own attributes, such as `name` or `t`, by now, since
        // whatever is unread is taken for a part. The terms change just the values they name in an
        // entry that came from a named pose.
        for (const Element::Attribute& attribute : element.attributes) {
            if (!attribute.wasRead) {
                ReadTerms(element, attribute.name, pose[PartNamed(element, attribute.name)]);
            }
        }
        return pose;
    }

    // Terms apply from left to right: "s2 sx-1" gives a scale of (-1, 2), while "sx-1 s2" gives
    // (2, 2).
    void ReadTerms(const Element& element, std::string_view attribute, PartPose& pose) {
        for (const std::string_view term : element.Words(attribute)) {
            if (!ReadTerm(term, pose)) {
                element.Fail(fmt::format("{}: \"{}\" is no term of a pose", attribute, term));
            }
        }
    }

    bool ReadTerm(std::string_view term, PartPose& pose) {
        if (term.starts_with('@')) {
            pose.variant = VariantNamed(term.substr(1));
            return pose.variant < MaxVariants;
        }
        if (term.starts_with('#')) {
            const std::optional<Color> color = Color::Parse(term);
            // The whole colour is replaced, alpha included, so an "a" term has to come after it to
            // have an effect.
            pose.color = color.value_or(pose.color);
            return color.has_value();
        }
        // Splits the term at its first digit, sign or point: "x-12" is kind "x" with value -12,
        // and a bare "30" has no kind and is a turn. With no number in the term, the rest is empty
        // and fails to parse.
        const std::size_t digits = std::min(term.find_first_of("-.0123456789"), term.size());
        float value = 0;
        const auto [end, error] = std::from_chars(term.data() + digits, term.data() + term.size(), value);
        // The whole rest must be a number, so "12px" is refused. from_chars accepts "-inf", which
        // the finiteness test keeps out of the poses.
        if (error != std::errc() || end != term.data() + term.size() || !std::isfinite(value)) {
            return false;
        }
        const std::string_view kind = term.substr(0, digits);
        if (kind.empty()) {
            pose.turn = -value;
        } else if (kind == "x") {
            pose.move.x = value / RigData::SvgUnitsPerWorldUnit;
        } else if (kind == "y") {
            pose.move.y = -value / RigData::SvgUnitsPerWorldUnit;
        } else if (kind == "s") {
            pose.scale = {value, value};
        } else if (kind == "sx") {
            pose.scale.x = value;
        } else if (kind == "sy") {
            pose.scale.y = value;
        } else if (kind == "a") {
            pose.color.a = value;
        } else {
            return false;
        }
        return true;
    }

    // Finds the variant or appends it. The list is not reordered, so indices in poses already
    // read, inherited ones included, stay valid.
    std::uint16_t VariantNamed(std::string_view name) {
        const auto index = std::ranges::find(_rig.variants, name) - _rig.variants.begin();
        if (index == std::ssize(_rig.variants)) {
            _rig.variants.emplace_back(name);
        }
        return static_cast<std::uint16_t>(index);
    }

    std::shared_ptr<const RigClip> FindClip(const Element& element, std::string_view attribute) const {
        const auto found = _rig.clips.find(element.RequiredText(attribute));
        if (found == _rig.clips.end()) {
            element.Fail(fmt::format("there is no clip \"{}\"", element.Text(attribute)));
        }
        return found->second;
    }

    void AddClip(const Element& element, const std::shared_ptr<const RigClip>& clip) {
        // Called for its check: without it, a missing name would store the clip under no name and
        // go unnoticed.
        element.RequiredText("name");
        for (const std::string_view name : element.Words("name")) {
            _rig.clips[std::string(name)] = clip;
        }
    }

    void ReadClip(const Element& element) {
        RigClip clip = element.Has("from") ? *FindClip(element, "from") : RigClip{};
        if (element.Has("length")) {
            // Done before the new keys are read, so that only inherited times are scaled; new ones
            // are written for the new length.
            Stretch(clip, std::max(element.Float("length"), 0.0f));
        }
        clip.key = std::hash<std::string_view>{}(element.RequiredText("name"));
        clip.cyclic = element.Bool("cyclic", clip.cyclic);
        ReadKeys(element, clip);
        for (const Element& child : element.children) {
            if (child.tag == "Wave") {
                ReadWave(child, clip);
            } else if (child.tag != "Key") {
                child.Fail("expected <Key> or <Wave>");
            }
            RequireAllRead(child);
        }
        std::ranges::stable_sort(clip.signals, {}, &RigClip::Signal::time);
        AddClip(element, std::make_shared<const RigClip>(std::move(clip)));
    }

    static void Stretch(RigClip& clip, float length) {
        // A clip of no length gives no ratio, so its times stay as they are. Going from 2 to 3
        // makes the factor 1.5 and moves a key from 1 to 1.5.
        const float factor = clip.length > 0 ? length / clip.length : 1;
        for (RigClip::Channel& channel : clip.channels) {
            for (RigClip::Key& key : channel.keys) {
                key.time *= factor;
            }
        }
        for (RigClip::Signal& signal : clip.signals) {
            signal.time = std::min(signal.time * factor, length);
        }
        clip.length = length;
    }

    /// The parts that these keys name get new channels, in place of any inherited ones.
    void ReadKeys(const Element& element, RigClip& clip) {
        struct Frame {
            float time;
            Ease ease;
            /// A key with a named pose places every part of the clip; those that it leaves out are at rest.
            bool whole;
            RigData::Pose pose;
        };

        const Ease clipEase = ReadEase(element, Ease::InOutQuad);
        std::vector<Frame> frames;
        std::set<int> keyed;
        for (const Element& key : element.children) {
            if (key.tag != "Key") {
                continue;
            }
            const float time = std::max(key.Float("t"), 0.0f);
            for (const std::string_view name : key.Words("event")) {
                clip.signals.push_back({time, std::string(name)});
            }
            // Braces evaluate from left to right, and ReadPose takes unread attributes for parts,
            // so the ease has to be read before it, as the time and events were.
            frames.push_back({time, ReadEase(key, clipEase), key.Has("pose"), ReadPose(key)});
            for (const auto& [part, pose] : frames.back().pose) {
                keyed.insert(part);
            }
            clip.length = std::max(clip.length, time);
        }
        std::ranges::stable_sort(frames, {}, &Frame::time);

        std::erase_if(clip.channels, [&](const RigClip::Channel& channel) { return keyed.contains(channel.part); });
        for (const int part : keyed) {
            RigClip::Channel& channel = clip.channels.emplace_back(RigClip::Channel{.part = part});
            for (const Frame& frame : frames) {
                // A part that is left out by a key without a named pose gets no key at that time.
                // If a pose at 0 places arm and leg, and the key at 1 gives just the arm, the leg
                // has its single key at 0.
                if (const auto found = frame.pose.find(part); found != frame.pose.end()) {
                    channel.keys.push_back({frame.time, frame.ease, found->second});
                } else if (frame.whole) {
                    channel.keys.push_back({frame.time, frame.ease, _rig.parts[part].RestPose()});
                }
            }
        }
    }

    void ReadWave(const Element& element, RigClip& clip) {
        RigClip::Wave wave{.cycles = element.Float("cycles", 1), .phase = element.Float("phase")};
        ReadTerms(element, "by", wave.reach);
        const float stagger = element.Float("stagger");
        for (const std::string_view name : element.Words("parts")) {
            wave.part = PartNamed(element, name);
            clip.waves.push_back(wave);
            // The parts share the wave but not its phase: a phase of 0.2 and a stagger of 0.1 give
            // three parts 0.2, 0.3 and 0.4.
            wave.phase += stagger;
        }
    }

    static Asset<Sprite> FindSprite(const RigData::Skin& skin, std::string_view name) {
        for (const std::string& sheet : skin.sheets) {
            if (Asset<Sprite> sprite = Assets::TryLoad<Sprite>(fmt::format("{}/{}", sheet, name))) {
                return sprite;
            }
        }
        return nullptr;
    }

    /// A variant that the sheets lack is the plain sprite. A rig without sheets is only there to be extended.
    void LoadSprites(RigData::Skin& skin) const {
        const std::size_t variantCount = _rig.variants.size();
        // One row per part and one column per variant: with 3 variants, part 2 in variant 1 is at
        // 2 * 3 + 1 = 7.
        skin.sprites.assign(_rig.parts.size() * variantCount, nullptr);
        for (const int part : _rig.drawOrder) {
            const std::string& name = _rig.parts[part].sprite;
            if (name.empty() || skin.sheets.empty()) {
                continue;
            }
            const Asset<Sprite> plain = FindSprite(skin, name);
            if (!plain) {
                _root.Fail(fmt::format("no sheet has the sprite \"{}\"", name));
            }
            for (std::size_t variant = 0; variant < variantCount; ++variant) {
                Asset<Sprite> sprite = variant ? FindSprite(skin, name + '-' + _rig.variants[variant]) : nullptr;
                sprite = sprite ? sprite : plain;
                // A blank variant becomes null, not the plain sprite, so it can make a part
                // vanish. Both sides must be tiny for that: a sprite of 1 by 5 is kept.
                skin.sprites[part * variantCount + variant] =
                    LargerAxis(sprite->Size()) > BlankSpriteSize ? sprite : nullptr;
            }
        }
    }

    template <class Visitor>
    void ForEachSprite(int part, Visitor visit) const {
        // Callers want bounds relative to the joint. Those of an in-place sprite are in the
        // figure's coordinates, so the joint is taken off: a left edge at 1 with the joint at 2
        // becomes -1.
        const Vec2 offset = _rig.parts[part].inPlace ? _rig.parts[part].at : Vec2{};
        for (std::size_t skin = 0; skin < _rig.skins.size(); ++skin) {
            for (std::size_t variant = 0; variant < _rig.variants.size(); ++variant) {
                if (const Sprite* sprite = _rig.SpriteOf(skin, part, variant)) {
                    visit(Rect{sprite->Bounds().min - offset, sprite->Bounds().max - offset});
                }
            }
        }
    }

    void MeasureRest() {
        std::vector<Affine> transforms(_rig.parts.size());
        _rig.Place(std::vector<PartPose>(_rig.parts.size()), transforms);
        // Hidden parts count only when there are no others. A figure wholly hidden at rest would
        // otherwise have empty bounds, for which RigWidget draws nothing.
        const bool allHidden =
            std::ranges::all_of(_rig.drawOrder, [this](int part) { return _rig.parts[part].hidden; });
        Rect& bounds = _rig.restBounds = {};
        for (const int part : _rig.drawOrder) {
            if (allHidden || !_rig.parts[part].hidden) {
                ForEachSprite(part, [&](const Rect& sprite) {
                    const Rect placed = transforms[part].Bounds(sprite);
                    bounds = bounds.IsEmpty() ? placed : bounds.Union(placed);
                });
            }
        }
    }

    /// A bound that needs no sampling: every chain of parts stretched out straight, at its greatest move and scale.
    void MeasureReach() {
        // First holds a part's own greatest move and scale; the last loop turns these into its
        // distance from the origin and its total scale.
        struct Extent {
            float distance = 0;
            float scale = 1;
        };

        std::vector<Extent> extents(_rig.parts.size());
        for (const auto& [name, clip] : _rig.clips) {
            std::vector<Extent> ofClip(_rig.parts.size());
            for (const RigClip::Channel& channel : clip->channels) {
                Extent& extent = ofClip[channel.part];
                for (const RigClip::Key& key : channel.keys) {
                    extent = {std::max(extent.distance, key.pose.move.Length()),
                              std::max(extent.scale, LargerAxis(key.pose.scale))};
                }
            }
            // Waves act on top of their clip's keys, so their reach is added, not compared. Scale
            // counts the same on either side of 1: a reach of 0.8 or 1.2 gives the factor 1.2.
            for (const RigClip::Wave& wave : clip->waves) {
                ofClip[wave.part].distance += wave.reach.move.Length();
                ofClip[wave.part].scale *= 1 + LargerAxis(wave.reach.scale - Vec2{1, 1});
            }
            for (std::size_t part = 0; part < extents.size(); ++part) {
                extents[part] = {std::max(extents[part].distance, ofClip[part].distance),
                                 std::max(extents[part].scale, ofClip[part].scale)};
            }
        }

        float radius = 0;
        for (const int index : _rig.parentsFirst) {
            const RigPart& part = _rig.parts[index];
            const bool isRoot = part.parent == RigPart::None;
            const Extent parent = isRoot ? Extent{} : extents[part.parent];
            const float joint = Distance(part.at, isRoot ? Vec2{} : _rig.parts[part.parent].at);
            Extent& extent = extents[index];
            // The parent's extent is already measured from the origin, thanks to the order of the
            // loop. With a parent at distance 2 and scale 1.5, a joint 4 away and a move of 1, the
            // distance is 2 + 1.5 * (4 + 1) = 9.5.
            extent = {parent.distance + parent.scale * (joint + extent.distance),
                      parent.scale * extent.scale * LargerAxis(part.scale)};
            ForEachSprite(index, [&](const Rect& sprite) {
                // The larger side on each axis bounds the sprite however it is turned or mirrored:
                // one from (-1, -2) to (3, 1) gives the corner (3, 2).
                const Vec2 corner{std::max(-sprite.min.x, sprite.max.x), std::max(-sprite.min.y, sprite.max.y)};
                radius = std::max(radius, extent.distance + extent.scale * corner.Length());
            });
        }
        _rig.reach = Rect{}.Expanded(radius);
    }

    const AssetData& _source;
    const Element _root;
    RigData _rig;
    // The default for parts that this rig adds; inherited parts keep their own setting.
    bool _inPlace = false;
    /// New parts that gave no joint, and so take their parent's.
    std::set<int> _unplaced;
};

} // namespace

std::shared_ptr<RigData> RigData::Decode(const AssetData& data) {
    return std::make_shared<RigData>(RigReader(data).Read());
}

} // namespace solvarin
