#pragma once

#include "engine/assets/Assets.hpp"
#include "engine/base/Color.hpp"
#include "engine/base/Math.hpp"
#include "engine/tweens/Ease.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

class Element;
class Sprite;

/// The attribute `ease`, spelt as in `Ease`.
Ease ReadEase(const Element& element, Ease fallback);

/// How one part departs from where it was drawn. Lengths are world units and angles anticlockwise degrees.
struct PartPose {
    Vec2 move;
    float turn = 0;
    Vec2 scale{1, 1};
    Color color{1, 1, 1, 1};
    /// Which of the part's sprites shows: an index into `RigData::variants`.
    std::uint16_t variant = 0;
};

/// The sprite does not blend: it is `from`'s.
PartPose Lerp(const PartPose& from, const PartPose& to, float t);

/// A bone of the skeleton. One that has a sprite is also a slot.
struct RigPart {
    static constexpr int None = -1;

    std::string name;
    int parent = None;
    /// The joint, from the rig's origin.
    Vec2 at;
    float turn = 0;
    Vec2 scale{1, 1};
    std::string sprite;
    /// Colours this part's sprite alone, whereas a pose's colour passes on to the children.
    Color tint{1, 1, 1, 1};
    bool additive = false;
    /// Shows only while a key names it.
    bool hidden = false;
    /// The sprite was drawn around the rig's origin instead of around the joint.
    bool inPlace = false;

    PartPose RestPose() const { return {.color = {1, 1, 1, hidden ? 0.0f : 1.0f}}; }
};

/// One named motion.
struct RigClip {
    struct Key {
        float time = 0;
        /// Of the way from the key before to this one.
        Ease ease = Ease::InOutQuad;
        PartPose pose;
    };

    struct Channel {
        int part = 0;
        std::vector<Key> keys;
    };

    /// A sine added to the keys; `reach` is the pose at its crest.
    struct Wave {
        int part = 0;
        PartPose reach;
        float cycles = 1;
        float phase = 0;
    };

    struct Signal {
        float time = 0;
        std::string name;
    };

    /// Overwrites the poses of the parts that have keys, then adds the waves.
    void Sample(float time, std::span<PartPose> poses) const;

    /// A number of the clip's own, from the name that it was read under, the same in every run: with its rig's,
    /// what figures that show the same pose find it by.
    std::size_t key = 0;
    float length = 0;
    /// The last key leads back into the first.
    bool cyclic = false;
    std::vector<Channel> channels;
    std::vector<Wave> waves;
    std::vector<Signal> signals;
};

/// Tells a rig's data from every other, even from data made later at the same address or copied from it.
class RigSerial {
public:
    RigSerial() : _value(Next()) {}
    RigSerial(const RigSerial&) : _value(Next()) {}
    RigSerial& operator=(const RigSerial&) {
        _value = Next();
        return *this;
    }

    std::uint64_t Value() const { return _value; }

private:
    static std::uint64_t Next();

    std::uint64_t _value;
};

/// A cut-out figure: its skeleton, sprites and clips (docs/ANIMATION.md). Loaded by `Assets::Load<RigData>(path)`.
struct RigData {
    /// One set of sprites for the skeleton.
    struct Skin {
        std::string name;
        /// Searched in order for each sprite.
        std::vector<std::string> sheets;
        /// For each part, its sprite in each variant; null where there is nothing to draw.
        std::vector<Asset<Sprite>> sprites;
    };

    /// A named pose: the parts that it places.
    using Pose = std::map<int, PartPose>;

    /// A rig's file speaks the language of its sheets: SVG units, y down, angles clockwise.
    static constexpr float SvgUnitsPerWorldUnit = 100;

    static constexpr AssetKind Kind = AssetKind::Xml;
    static std::shared_ptr<RigData> Decode(const AssetData& data);

    /// `RigPart::None` when there is no such part.
    int FindPart(std::string_view name) const;

    const Sprite* SpriteOf(std::size_t skin, std::size_t part, std::size_t variant) const {
        return skins[skin].sprites[part * variants.size() + variant].get();
    }

    /// The transform of each part, from its joint to the rig's origin.
    void Place(std::span<const PartPose> poses, std::span<Affine> transforms) const;

    /// Works out `bones`, `slots`, `restPoses` and `parents` from the parts; called once they are all read.
    void Settle();

    /// What placing a part reads of it, apart from its names and strings.
    struct Bone {
        /// From the parent's joint, or from the rig's origin for a root.
        Vec2 joint;
        Vec2 scale{1, 1};
        float turn = 0;
        int part = 0;
        int parent = RigPart::None;
    };

    /// What listing and drawing a part with a sprite read of it.
    struct Slot {
        Color tint{1, 1, 1, 1};
        Vec2 at;
        int part = 0;
        bool additive = false;
        bool inPlace = false;
    };

    /// A rig that extends another keeps that one's indices, and so shares its clips.
    std::vector<RigPart> parts;
    std::vector<int> parentsFirst;
    /// The parts that have a sprite, from back to front.
    std::vector<int> drawOrder;
    /// The first is the plain sprite; the others are suffixes of its name.
    std::vector<std::string> variants{""};
    /// The first has no name and is the default.
    std::vector<Skin> skins{1};
    std::map<std::string, std::shared_ptr<const RigClip>, std::less<>> clips;
    std::map<std::string, std::shared_ptr<const Pose>, std::less<>> poses;

    /// The parts as `Place` walks them: parents first.
    std::vector<Bone> bones;
    /// The parts of `drawOrder`, in its order.
    std::vector<Slot> slots;
    /// Each part's `RigPart::RestPose`.
    std::vector<PartPose> restPoses;
    /// Each part's `RigPart::parent`.
    std::vector<int> parents;
    /// What figures that share what they show know this data by.
    RigSerial serial;
    /// A number of the rig's own, from its path, the same in every run (where the serial and the address are not),
    /// so that figures that share what they show find it in the same place whatever the order of loading.
    std::size_t key = 0;

    /// Loops from the moment that a player is given this rig.
    std::string startClip;
    /// Seconds of cross-fade when one clip replaces another.
    float fade = 0;
    /// Around the sprites that show at rest.
    Rect restBounds;
    /// Around everything that any clip can draw.
    Rect reach;
};

} // namespace solvarin
