#include "engine/animation/RigPlayer.hpp"

#include "engine/animation/RigData.hpp"
#include "engine/assets/AssetPath.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/templates/Element.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

namespace solvarin {
namespace {

constexpr Color GhostRim{0.75f, 0.95f, 1, 0.16f};
constexpr Color GhostBody{0.55f, 0.85f, 1, 0.35f};
constexpr float GhostRimWidth = 0.05f;

/// Speeds are often a quotient of numbers from the server.
float UsableSpeed(float speed) {
    constexpr float MaxSpeed = 1000;
    return speed > 0 ? std::min(speed, MaxSpeed) : 0;
}

bool IsTrack(int track) {
    return track >= 0 && track < RigPlayer::TrackCount;
}

std::size_t posings = 0;

} // namespace

/// Memory that every figure shares stays in the caches, where a figure's own is read cold in every frame.
struct RigPlayer::Buffer {
    /// The parts that show of a rig in a skin playing one clip at one moment (or none, at rest): what every figure so
    /// posed draws. A crowd's figures often show the same, having started together.
    struct alignas(32) Listed {
        /// No other data, nor a copy, has the serial, even at the same address once this has gone; and with it the
        /// clip and the sprites of the list: a figure whose data has it is sure to show the same. Without the address,
        /// two lists share a line of the table and none straddles two.
        std::uint64_t serial = 0;
        const RigClip* clip = nullptr;
        float time = 0;
        std::uint32_t skin = 0;
        /// Of the list's room in `kept`.
        std::uint32_t count = 0;
    };

    static constexpr std::size_t ListedCount = 512;
    /// The room for each list: a longer one is not kept.
    static constexpr std::size_t ListedLength = 24;

    /// From the numbers of the rig and the clip, not their addresses, so that the same figures share the same places
    /// in every run.
    std::size_t IndexFor(const RigData& rig, const RigClip* clip, float time, std::size_t skin) const {
        std::uint64_t key =
            rig.key ^ (clip ? clip->key : 0) ^ (std::uint64_t{std::bit_cast<std::uint32_t>(time)} << 20) ^ skin;
        key *= 0x9E3779B97F4A7C15u;
        return key >> (64 - std::countr_zero(ListedCount));
    }

    /// Room for the rig's pose, made when it is given to a player, so that no frame needs to allocate.
    void MakeRoom(const RigData& rig) {
        if (poses.size() < rig.parts.size()) {
            poses.resize(rig.parts.size());
            transforms.resize(rig.parts.size());
        }
        shown.reserve(rig.slots.size());
    }

    /// Room to fade from, lent to a figure while it fades: few fade at once, so figures need not each keep room for
    /// every part of their rig. Each is kept at its size once given back.
    std::vector<PartPose> LendFade(std::size_t parts) {
        if (fades.empty()) {
            return {};
        }
        auto roomy = std::ranges::find_if(fades, [parts](const auto& room) { return room.capacity() >= parts; });
        if (roomy != fades.end()) {
            std::iter_swap(roomy, fades.end() - 1);
        }
        std::vector<PartPose> lent = std::move(fades.back());
        fades.pop_back();
        return lent;
    }

    void TakeBackFade(std::vector<PartPose>& lent) {
        fades.push_back(std::move(lent));
        lent = {};
    }

    std::vector<PartPose> poses;
    std::vector<Affine> transforms;
    std::vector<Shown> shown;
    std::vector<std::vector<PartPose>> fades;
    std::vector<Listed> listed = std::vector<Listed>(ListedCount);
    /// The lists, each in its room; a page is touched only once a list lies in it.
    std::unique_ptr<Shown[]> kept = std::make_unique_for_overwrite<Shown[]>(ListedCount * ListedLength);
};

RigPlayer::Buffer& RigPlayer::SharedBuffer() {
    thread_local Buffer buffer;
    return buffer;
}

RigPlayer::RigPlayer() = default;
RigPlayer::~RigPlayer() = default;

void RigPlayer::ConfigurePlayer(const Element& element) {
    _startClip = element.Text("clip");
    _startClipLoops = element.Bool("loop", true);
    SetTimeScale(element.Float("speed", 1));
    if (element.Has("rig")) {
        SetData(Assets::Load<RigData>(AssetPath::Resolve(*element.FileOf("rig"), element.Text("rig"))));
    }
    SetSkin(element.Text("skin"));
}

void RigPlayer::SetData(Asset<RigData> data) {
    StopAll();
    _data = std::move(data);
    _skin = 0;
    if (_data) {
        SharedBuffer().MakeRoom(*_data);
    }
    OnDataChanged();
    if (_data && !Play(_startClip, {.loop = _startClipLoops})) {
        Play(_data->startClip, {.loop = true});
    }
}

void RigPlayer::Reinitialize(Asset<RigData> data) {
    ClipStarted.Clear();
    ClipCompleted.Clear();
    Signalled.Clear();
    _timeScale = 1;
    SetData(std::move(data));
}

std::optional<RigPlayer::Entry> RigPlayer::Find(std::string_view clip, const Playback& playback) const {
    if (!_data || !IsTrack(playback.track)) {
        return std::nullopt;
    }
    const auto found = _data->clips.find(clip);
    if (found == _data->clips.end()) {
        return std::nullopt;
    }
    return Entry{found->second.get(), playback, found->first};
}

bool RigPlayer::Play(std::string_view clip, const Playback& playback) {
    const std::optional<Entry> entry = Find(clip, playback);
    if (entry) {
        _tracks[playback.track].queue.clear();
        Start(*entry);
    }
    return entry.has_value();
}

bool RigPlayer::Queue(std::string_view clip, const Playback& playback) {
    const std::optional<Entry> entry = Find(clip, playback);
    if (!entry) {
        return false;
    }
    Settle();
    Track& track = _tracks[playback.track];
    if (!IsPlaying(playback.track) && track.queue.empty()) {
        if (playback.delay <= 0) {
            Start(*entry);
            return true;
        }
        track.waited = 0;
        Mark(track);
    }
    track.queue.push_back(*entry);
    return true;
}

void RigPlayer::Start(const Entry& entry) {
    Settle();
    Track& track = _tracks[entry.playback.track];
    const float fade = entry.playback.fade.value_or(_data->fade);
    bool showsClip = false;
    for (std::uint8_t busy = _busy; busy && !showsClip; busy &= busy - 1) {
        showsClip = _tracks[std::countr_zero(busy)].current.clip != nullptr;
    }
    if (showsClip && fade > 0) {
        const Posed posed = Pose();
        if (_fadeFrom.capacity() < posed.poses.size()) {
            GiveBackFade();
            _fadeFrom = SharedBuffer().LendFade(posed.poses.size());
        }
        _fadeFrom.assign(posed.poses.begin(), posed.poses.end());
    }
    _fadeLength = _fadeLeft = showsClip ? fade : 0;
    if (!(_fadeLeft > 0)) {
        GiveBackFade();
    }

    track.current = entry;
    track.time = 0;
    track.nextSignal = 0;
    track.finished = false;
    track.waited.reset();
    ++track.serial;
    Mark(track);
    NotePose();
    _listing = Listing::Stale;

    // The name lies in the data, which a listener may replace.
    const Asset<RigData> keep = _data;
    ClipStarted(entry.name);
}

void RigPlayer::Stop(int track) {
    if (!IsTrack(track)) {
        return;
    }
    Empty(_tracks[track]);
    Stopped();
}

void RigPlayer::StopAll() {
    // A track that neither shows nor waits for a clip is empty already, and is not written: a figure given new data or
    // put away is often cold, and its idle tracks lie on lines of their own.
    for (std::uint8_t busy = _busy; busy; busy &= busy - 1) {
        Empty(_tracks[std::countr_zero(busy)]);
    }
    Stopped();
}

void RigPlayer::Empty(Track& track) {
    Settle();
    track.current = {};
    track.queue.clear();
    track.waited.reset();
    ++track.serial;
    _busy &= static_cast<std::uint8_t>(~(1u << (&track - _tracks.data())));
}

void RigPlayer::Stopped() {
    _fadeLeft = 0;
    GiveBackFade();
    NotePose();
    _listing = Listing::Stale;
    OnTracksChanged();
}

void RigPlayer::GiveBackFade() {
    // Only a figure that holds room reaches the buffer, which may be gone when figures outlive their thread's end.
    if (_fadeFrom.capacity() > 0) {
        SharedBuffer().TakeBackFade(_fadeFrom);
    }
}

bool RigPlayer::HasClip(std::string_view clip) const {
    return Find(clip, {}).has_value();
}

float RigPlayer::ClipLength(std::string_view clip) const {
    const std::optional<Entry> entry = Find(clip, {});
    return entry ? entry->clip->length : -1;
}

std::string_view RigPlayer::CurrentClip(int track) const {
    return IsTrack(track) ? _tracks[track].current.name : std::string_view();
}

bool RigPlayer::IsPlaying(int track) const {
    return IsTrack(track) && _tracks[track].current.clip && !_tracks[track].finished;
}

std::optional<float> RigPlayer::SecondsToEnd(int track) const {
    if (!IsPlaying(track) || _tracks[track].current.playback.loop) {
        return std::nullopt;
    }
    const Track& played = _tracks[track];
    const float rate = _timeScale * UsableSpeed(played.current.playback.speed);
    if (!(rate > 0)) {
        return std::nullopt;
    }
    return std::max(played.current.clip->length - TimeOf(played), 0.0f) / rate;
}

void RigPlayer::SetTimeScale(float scale) {
    _timeScale = UsableSpeed(scale);
}

bool RigPlayer::SetSkin(std::string_view skin) {
    if (!_data) {
        return false;
    }
    const auto found = std::ranges::find(_data->skins, skin, &RigData::Skin::name);
    if (found == _data->skins.end()) {
        return false;
    }
    _skin = static_cast<std::uint32_t>(found - _data->skins.begin());
    _listing = Listing::Stale;
    OnSkinChanged();
    return true;
}

bool RigPlayer::HasBone(std::string_view bone) const {
    return _data && _data->FindPart(bone) != RigPart::None;
}

std::optional<Vec2> RigPlayer::BonePosition(std::string_view bone) {
    const int part = _data ? _data->FindPart(bone) : RigPart::None;
    if (part == RigPart::None) {
        return std::nullopt;
    }
    return Pose().transforms[part].origin;
}

Rect RigPlayer::PoseBounds() {
    if (!_data) {
        return {};
    }
    const Posed posed = Pose();
    Rect bounds;
    for (const RigData::Slot& slot : _data->slots) {
        const PartPose& pose = posed.poses[slot.part];
        const Sprite* sprite = _data->SpriteOf(_skin, slot.part, pose.variant);
        if (!sprite || pose.color.a <= 0) {
            continue;
        }
        Affine placed = posed.transforms[slot.part];
        if (slot.inPlace) {
            placed.origin = placed.Point(-slot.at);
        }
        const Rect drawn = placed.Bounds(sprite->Bounds());
        bounds = bounds.IsEmpty() ? drawn : bounds.Union(drawn);
    }
    return bounds;
}

void RigPlayer::SetOutline(Color color, float width) {
    _outline = color;
    _outlineWidth = width;
}

void RigPlayer::Advance(float seconds) {
    seconds *= _timeScale;
    if (!_data || !(seconds > 0)) {
        return;
    }
    if (_pace > 0) {
        // The sum is the one that advancing the track takes, so that the time is the same either way.
        const float time = _poseTime + seconds * _pace;
        if (time < _quietUntil) {
            _poseTime = time;
            _listing = Listing::Stale;
            return;
        }
        Settle();
    }
    if (_fadeLeft > 0) {
        _fadeLeft -= seconds;
        _listing = Listing::Stale;
        if (!(_fadeLeft > 0)) {
            GiveBackFade();
        }
    }
    // A listener may start or stop the tracks after this one.
    for (int track = 0; track < TrackCount; ++track) {
        if (_busy & 1u << track) {
            AdvanceTrack(_tracks[track], seconds);
        }
    }
    NotePose();
    NoteQuiet();
}

void RigPlayer::AdvanceTrack(Track& track, float seconds) {
    if (track.waited) {
        *track.waited += seconds;
    }
    if (track.current.clip && !track.finished) {
        track.time += seconds * UsableSpeed(track.current.playback.speed);
        _listing = Listing::Stale;
        if (!RaiseDue(track)) {
            return;
        }
    }
    if (track.waited && *track.waited >= track.queue.front().playback.delay) {
        const Entry next = track.queue.front();
        track.queue.erase(track.queue.begin());
        Start(next);
    }
}

bool RigPlayer::RaiseDue(Track& track) {
    const std::uint32_t serial = track.serial;
    const Entry& entry = track.current;
    const RigClip& clip = *entry.clip;
    while (track.nextSignal < clip.signals.size() && clip.signals[track.nextSignal].time <= track.time) {
        const Asset<RigData> keep = _data;
        Signalled(clip.signals[track.nextSignal++].name);
        // A listener that advanced the figure may have left its time in `_poseTime`.
        Settle();
        if (track.serial != serial) {
            return false;
        }
    }
    if (track.time < clip.length) {
        return true;
    }

    // However long the frame was, it completes one round: rounds that nobody saw raise nothing.
    track.finished = !entry.playback.loop;
    track.time = track.finished || clip.length <= 0 ? clip.length : std::fmod(track.time, clip.length);
    track.nextSignal = 0;
    if (!track.queue.empty() && !track.waited) {
        track.waited = 0;
        Mark(track);
    }
    const Asset<RigData> keep = _data;
    ClipCompleted(std::string_view(entry.name));
    return track.serial == serial;
}

void RigPlayer::Mark(const Track& track) {
    const auto bit = static_cast<std::uint8_t>(1u << (&track - _tracks.data()));
    _busy = track.current.clip || track.waited ? _busy | bit : _busy & ~bit;
    OnTracksChanged();
}

void RigPlayer::NotePose() {
    Settle();
    const Track* alone = nullptr;
    bool isAlone = true;
    for (std::uint8_t busy = _busy; busy && isAlone; busy &= busy - 1) {
        const Track& track = _tracks[std::countr_zero(busy)];
        if (track.current.clip) {
            isAlone = !alone && !(_fadeLeft > 0);
            alone = &track;
        }
    }
    _poseAlone = isAlone;
    _poseClip = isAlone && alone ? alone->current.clip : nullptr;
    _poseTime = isAlone && alone ? alone->time : 0;
}

void RigPlayer::NoteQuiet() {
    const Track& lead = _tracks[0];
    if (_busy != 1 || _fadeLeft > 0 || !lead.current.clip || lead.finished || lead.waited) {
        return;
    }
    const RigClip& clip = *lead.current.clip;
    _quietUntil =
        lead.nextSignal < clip.signals.size() ? std::min(clip.signals[lead.nextSignal].time, clip.length) : clip.length;
    _pace = UsableSpeed(lead.current.playback.speed);
}

void RigPlayer::Settle() {
    if (_pace > 0) {
        _tracks[0].time = _poseTime;
        _pace = 0;
    }
}

float RigPlayer::TimeOf(const Track& track) const {
    return _pace > 0 && &track == _tracks.data() ? _poseTime : track.time;
}

bool RigPlayer::IsStill() const {
    if (!_data) {
        return true;
    }
    if (_fadeLeft > 0 || _pace > 0) {
        return false;
    }
    for (std::uint8_t busy = _busy; busy; busy &= busy - 1) {
        const Track& track = _tracks[std::countr_zero(busy)];
        if (track.waited || (track.current.clip && !track.finished)) {
            return false;
        }
    }
    return true;
}

RigPlayer::Posed RigPlayer::Pose(bool fromNote) const {
    ++posings;
    Buffer& buffer = SharedBuffer();
    const std::size_t count = _data->parts.size();
    buffer.MakeRoom(*_data);
    const Posed posed{std::span(buffer.poses).first(count), std::span(buffer.transforms).first(count)};
    std::span<PartPose> poses = posed.poses;

    std::ranges::copy(_data->restPoses, poses.begin());
    if (fromNote && _poseAlone) {
        // The one clip that shows, without reading the tracks, which lie on lines that drawing does not otherwise read.
        if (_poseClip) {
            _poseClip->Sample(_poseTime, poses);
        }
        _data->Place(poses, posed.transforms);
        return posed;
    }
    for (std::uint8_t busy = _busy; busy; busy &= busy - 1) {
        const Track& track = _tracks[std::countr_zero(busy)];
        if (track.current.clip) {
            track.current.clip->Sample(TimeOf(track), poses);
        }
    }
    if (_fadeLeft > 0) {
        for (std::size_t part = 0; part < count; ++part) {
            // A part that has turned a somersault must not unwind it.
            PartPose from = _fadeFrom[part];
            from.turn = poses[part].turn + std::remainder(from.turn - poses[part].turn, 360.0f);
            poses[part] = Lerp(poses[part], from, _fadeLeft / _fadeLength);
        }
    }
    _data->Place(poses, posed.transforms);
    return posed;
}

std::span<const RigPlayer::Shown> RigPlayer::ShownParts() {
    switch (_listing) {
        case Listing::Kept:
            return _shown;
        case Listing::Passing:
            // Unchanged since it was last drawn: likely to stay so, and worth keeping. The room is made the first time,
            // since many figures never stay still.
            _shown.reserve(_data->drawOrder.size());
            ListShown(Pose(true), _shown);
            _listing = Listing::Kept;
            return _shown;
        case Listing::Stale:
            break;
    }
    _listing = Listing::Passing;
    Buffer& buffer = SharedBuffer();
    if (!_poseAlone) {
        ListShown(Pose(true), buffer.shown);
        return buffer.shown;
    }
    // Read from what was noted, since the tracks lie on lines that drawing does not otherwise read.
    const RigClip* clip = _poseClip;
    const float time = _poseTime;
    const std::size_t index = buffer.IndexFor(*_data, clip, time, _skin);
    Buffer::Listed& listed = buffer.listed[index];
    Shown* const kept = &buffer.kept[index * Buffer::ListedLength];
    const std::uint64_t serial = _data->serial.Value();
    if (listed.serial == serial && listed.clip == clip &&
        std::bit_cast<std::uint32_t>(listed.time) == std::bit_cast<std::uint32_t>(time) && listed.skin == _skin) {
        return {kept, listed.count};
    }
    ListShown(Pose(true), buffer.shown);
    if (buffer.shown.size() > Buffer::ListedLength) {
        return buffer.shown;
    }
    std::ranges::copy(buffer.shown, kept);
    listed = {.serial = serial,
              .clip = clip,
              .time = time,
              .skin = _skin,
              .count = static_cast<std::uint32_t>(buffer.shown.size())};
    return {kept, listed.count};
}

void RigPlayer::ListShown(const Posed& posed, std::vector<Shown>& shown) const {
    shown.clear();
    const std::span<const RigData::Slot> slots = _data->slots;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const RigData::Slot& slot = slots[index];
        const PartPose& pose = posed.poses[slot.part];
        const Sprite* sprite = _data->SpriteOf(_skin, slot.part, pose.variant);
        if (!sprite || pose.color.a <= 0) {
            continue;
        }
        Color own = slot.tint;
        for (int link = slot.part; link != RigPart::None; link = _data->parents[link]) {
            own = own * posed.poses[link].color;
        }
        if (own.a > 0) {
            shown.push_back({sprite, own, posed.transforms[slot.part], static_cast<std::uint16_t>(index)});
        }
    }
}

bool RigPlayer::DrawFigure(DrawList& list, const Affine& transform, const Paint& paint) {
    if (!_data) {
        return false;
    }
    const std::span<const Shown> shown = ShownParts();
    if (_ghost) {
        DrawRim(list, shown, transform, GhostRim, GhostRimWidth);
        DrawParts(list, shown, transform, {.color = paint.color * GhostBody});
    } else {
        if (_outlineWidth > 0) {
            DrawRim(list, shown, transform, _outline, _outlineWidth);
        }
        DrawParts(list, shown, transform, paint);
    }
    return !shown.empty();
}

void RigPlayer::DrawRim(DrawList& list, std::span<const Shown> shown, const Affine& transform, Color color,
                        float width) const {
    constexpr int Copies = 8;
    const Paint paint{.color = color, .silhouette = true};
    std::array<Vec2, Copies> origins;
    for (int copy = 0; copy < Copies; ++copy) {
        origins[copy] = transform.Point(Vec2{width, 0}.Rotated(360.0f * copy / Copies));
    }
    // A copy differs from the next only in its origin, so each part's axes, colour and slot are worked out once. A part
    // is placed as `DrawParts` places it, the sums taken in the same order.
    struct Stamped {
        DrawList::Stamp stamp;
        Vec2 reach;   ///< From the figure's origin to the part's.
        Vec2 inPlace; ///< From the part's origin to its picture's, where it is drawn in place.
        bool drawnInPlace;
    };
    constexpr std::size_t MostStamped = 64;
    if (shown.size() > MostStamped) {
        for (const Vec2 origin : origins) {
            Affine shifted = transform;
            shifted.origin = origin;
            DrawParts(list, shown, shifted, paint);
        }
        return;
    }
    std::array<Stamped, MostStamped> stamped;
    std::size_t count = 0;
    for (const Shown& part : shown) {
        const RigData::Slot& slot = _data->slots[part.slot];
        if (slot.additive) {
            continue;
        }
        const Affine placed = transform * part.transform;
        stamped[count++] = {
            .stamp =
                list.StampOf(*part.sprite, placed, {.color = color * Color{1, 1, 1, part.color.a}, .silhouette = true}),
            .reach = transform.Direction(part.transform.origin),
            .inPlace = slot.inPlace ? placed.Direction(-slot.at) : Vec2{},
            .drawnInPlace = slot.inPlace,
        };
    }
    for (const Vec2 origin : origins) {
        for (std::size_t each = 0; each < count; ++each) {
            Stamped& part = stamped[each];
            const Vec2 at = part.reach + origin;
            list.DrawStamp(part.stamp, part.drawnInPlace ? part.inPlace + at : at);
        }
    }
}

void RigPlayer::DrawParts(DrawList& list, std::span<const Shown> shown, const Affine& transform,
                          const Paint& paint) const {
    for (const Shown& part : shown) {
        const RigData::Slot& slot = _data->slots[part.slot];
        if (paint.silhouette && slot.additive) {
            continue;
        }
        Affine placed = transform * part.transform;
        if (slot.inPlace) {
            placed.origin = placed.Point(-slot.at);
        }
        list.DrawSprite(*part.sprite, placed,
                        {.color = paint.color * (paint.silhouette ? Color{1, 1, 1, part.color.a} : part.color),
                         .blend = slot.additive ? Blend::Additive : paint.blend,
                         .silhouette = paint.silhouette});
    }
}

std::size_t RigPlayer::Posings() {
    return posings;
}

} // namespace solvarin
