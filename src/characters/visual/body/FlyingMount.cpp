/*
 * Dresses a mount and its optional wing from an item id, and tells how far the rider is carried by
 * a bone. `ChangeSkinFly` picks the rig and stores the position and bone; `SetScale` and
 * `RiderOffset` work from those later.
 */
#include "characters/visual/body/FlyingMount.hpp"

#include "engine/animation/RigData.hpp"

#include <fmt/core.h>

namespace solvarin {

namespace {

constexpr std::int64_t FallbackMount = 12001;
constexpr int OrderBehindRider = -2;
constexpr int OrderBeforeRider = 2;

/// How a mount differs from the usual one. Its position is that at the base scale.
struct Fitting {
    std::int64_t id = 0;
    Vec2 position;
    std::string_view riderBone = "all";
    int order = OrderBehindRider;
    std::optional<Vec2> wing;
};

constexpr Fitting Fittings[] = {
    {.id = 12004, .position = {0, -0.5f}, .riderBone = "root", .order = OrderBeforeRider},
    {.id = 12007, .position = {0, -0.5f}, .riderBone = "root", .order = OrderBeforeRider},
    {.id = 12010, .position = {0, -0.44f}, .wing = Vec2{0.41f, 2.64f}},
    {.id = 12012, .position = {0.41f, -0.12f}, .wing = Vec2{0.41f, 0.12f}},
    {.id = 12013, .position = {0.41f, -0.12f}, .wing = Vec2{0.41f, 0.12f}},
};

// A mount without a row gets the defaults: no shift, bone "all", drawn behind the rider, no wing.
Fitting FittingOf(std::int64_t id) {
    const auto found = std::ranges::find(Fittings, id, &Fitting::id);
    return found != std::end(Fittings) ? *found : Fitting{};
}

Asset<RigData> LoadMount(std::int64_t id) {
    return Assets::TryLoad<RigData>(fmt::format("@MountFly/{}/cuon_giay_SkeletonData", id));
}

} // namespace

void FlyingMount::ChangeSkinFly(std::int64_t id) {
    _idFly = id;
    Asset<RigData> rig = IsSet() ? LoadMount(id) : nullptr;
    // Looked up only if the mount's own rig has loaded. The fallback rig takes the usual fitting,
    // since the special one was made for another picture.
    const Fitting fitting = rig ? FittingOf(id) : Fitting{};
    if (IsSet() && !rig) {
        rig = LoadMount(FallbackMount);
    }
    _mount->SetData(rig);
    _mount->SetSortingOrder(fitting.order);
    _boneCenterFly = fitting.riderBone;
    _position = fitting.position;
    Place();

    // The wing is the same rig a second time, playing another clip.
    _wing->SetData(fitting.wing ? rig : nullptr);
    _wing->Play("animation2", {.loop = true});
    _wing->GetNode().SetLocalPosition(fitting.wing.value_or(Vec2{}));
    _wing->GetNode().SetActive(fitting.wing.has_value());
    // Hides a visible node when the id has become 0, but doesn't bring up a hidden one.
    Show(GetNode().IsActiveSelf());
}

void FlyingMount::SetScale(float scale) {
    _scale = scale;
    Place();
}

void FlyingMount::Place() {
    GetNode().SetLocalScale({_scale, _scale});
    // A position of -0.5 becomes -1 at scale 0.6, twice the base.
    GetNode().SetLocalPosition(_position * (_scale / BaseScale));
}

Vec2 FlyingMount::RiderOffset() const {
    // A bone that the rig lacks counts as zero, so the rider stays put.
    return GetNode().IsActiveSelf() ? _mount->BonePosition(_boneCenterFly).value_or(Vec2{}) * _scale : Vec2{};
}

} // namespace solvarin
