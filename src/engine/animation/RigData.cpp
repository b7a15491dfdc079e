/*
 * Turns a clip's keys and waves into one pose for each part, and poses into transforms. `Sample`
 * gives departures from rest, and `Place` joins them with the skeleton, working from parents to
 * children. `Place` reads the arrays that `Settle` derives from the parts, so `Settle` must run
 * first, and again if the parts or their orders change.
 */
#include "engine/animation/RigData.hpp"

#include "engine/templates/Element.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>

namespace solvarin {

std::uint64_t RigSerial::Next() {
    // Rigs are read on any thread; a count is all that is shared, and it only tells them apart.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
namespace {

// A span of zero would divide by zero, so it gives the later key at once. This happens in a loop
// with one key at its end and another at 0.
PartPose Between(const RigClip::Key& from, const RigClip::Key& to, float elapsed, float span) {
    return span > 0 ? Lerp(from.pose, to.pose, Eased(to.ease, elapsed / span)) : to.pose;
}

// Needs at least one key, sorted by time, and for a loop a time within its length.
PartPose SampleKeys(const RigClip& clip, std::span<const RigClip::Key> keys, float time) {
    const auto next = std::ranges::find_if(keys, [time](const RigClip::Key& key) { return key.time > time; });
    if (next != keys.begin() && next != keys.end()) {
        const RigClip::Key& previous = next[-1];
        return Between(previous, *next, time - previous.time, next->time - previous.time);
    }
    const bool early = next == keys.begin();
    if (!clip.cyclic) {
        return early ? keys.front().pose : keys.back().pose;
    }
    const float wrap = clip.length - keys.back().time;
    // Blends across the seam. In a loop of length 1 with keys at 0.2 and 0.8 the span is 0.4: time
    // 0.9 is 0.1 into it, and time 0.1 is 0.3 into it.
    return Between(keys.back(), keys.front(), early ? wrap + time : time - keys.back().time, wrap + keys.front().time);
}

} // namespace

Ease ReadEase(const Element& element, Ease fallback) {
    return element.Choice("ease",
                          {{"Linear", Ease::Linear},
                           {"InQuad", Ease::InQuad},
                           {"OutQuad", Ease::OutQuad},
                           {"InOutQuad", Ease::InOutQuad},
                           {"OutBack", Ease::OutBack},
                           {"InOutBack", Ease::InOutBack}},
                          fallback);
}

PartPose Lerp(const PartPose& from, const PartPose& to, float t) {
    // An ease may overshoot; a colour must not.
    return {.move = Lerp(from.move, to.move, t),
            .turn = Lerp(from.turn, to.turn, t),
            .scale = Lerp(from.scale, to.scale, t),
            .color = Lerp(from.color, to.color, Clamp01(t)),
            .variant = from.variant};
}

// Parts without a channel keep the pose that the caller put there, so `poses` must be filled
// beforehand and reach every part index used.
void RigClip::Sample(float time, std::span<PartPose> poses) const {
    for (const Channel& channel : channels) {
        poses[channel.part] = SampleKeys(*this, channel.keys, time);
    }
    const float progress = length > 0 ? time / length : 0;
    for (const Wave& wave : waves) {
        // With 2 cycles and no phase, the first crest comes at an eighth of the clip. A loop joins
        // smoothly when `cycles` is a whole number.
        const float swing = std::sin(2 * Pi * (progress * wave.cycles - wave.phase));
        PartPose& pose = poses[wave.part];
        pose.move += wave.reach.move * swing;
        pose.turn += wave.reach.turn * swing;
        // Swings to both sides of the keyed scale: a reach of 1.2 runs from 0.8 to 1.2 times.
        pose.scale = pose.scale * Lerp(Vec2{1, 1}, wave.reach.scale, swing);
        // Alpha uses the swing mapped to 0 to 1, so it runs from the keyed value at the trough to
        // the full reach at the crest.
        pose.color.a *= Lerp(1, wave.reach.color.a, (swing + 1) / 2);
    }
}

// When names repeat, the first part wins.
int RigData::FindPart(std::string_view name) const {
    const auto found = std::ranges::find(parts, name, &RigPart::name);
    return found == parts.end() ? RigPart::None : static_cast<int>(found - parts.begin());
}

void RigData::Place(std::span<const PartPose> partPoses, std::span<Affine> transforms) const {
    for (const Bone& bone : bones) {
        const PartPose& pose = partPoses[bone.part];
        const Affine local = Affine::From(bone.joint + pose.move, bone.turn + pose.turn, bone.scale * pose.scale);
        // Reads the parent's finished transform, so `bones` must list each parent before its
        // children.
        transforms[bone.part] = bone.parent == RigPart::None ? local : transforms[bone.parent] * local;
    }
}

void RigData::Settle() {
    // Each list is emptied before it is filled, so calling this again does not double the entries.
    bones.clear();
    for (const int index : parentsFirst) {
        const RigPart& part = parts[index];
        const bool isRoot = part.parent == RigPart::None;
        // Parts give their joints from the rig's origin, bones from the parent: a child at {3, 5}
        // under a parent at {1, 2} gets {2, 3}.
        bones.push_back({.joint = isRoot ? part.at : part.at - parts[part.parent].at,
                         .scale = part.scale,
                         .turn = part.turn,
                         .part = index,
                         .parent = part.parent});
    }
    slots.clear();
    for (const int index : drawOrder) {
        const RigPart& part = parts[index];
        slots.push_back(
            {.tint = part.tint, .at = part.at, .part = index, .additive = part.additive, .inPlace = part.inPlace});
    }
    // These two lists are indexed by part, whereas `bones` and `slots` follow their own orders and
    // carry the part's index.
    restPoses.clear();
    std::ranges::transform(parts, std::back_inserter(restPoses), &RigPart::RestPose);
    parents.clear();
    std::ranges::transform(parts, std::back_inserter(parents), &RigPart::parent);
}

} // namespace solvarin
