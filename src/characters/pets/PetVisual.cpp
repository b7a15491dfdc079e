/*
 * Keeps a pet near its master by switching between waiting and following. While idle, a repeating
 * check compares the distance to `Target` with the leash; beyond it, a tween flies the pet there,
 * and on arrival it either rests or sets off again. `SwitchState` stops both the check and the
 * tween before it starts either, so the two do not run together.
 */
#include "characters/pets/PetVisual.hpp"

#include "engine/animation/RigData.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Random.hpp"
#include "engine/tweens/Tweens.hpp"

namespace solvarin {
namespace {

/// Where the pet likes to be, from its master's feet, and how far from there it may be left.
constexpr Vec2 Offset{0, 1};
constexpr float Leash = 2;
// Less than the leash, so a pet that lands at the far end of the scatter beside a master who stood
// still is near enough to rest.
constexpr float Scatter = 1.5f;
constexpr float SecondsBetweenChecks = 1;

/// The older pets' files have names of their own.
constexpr std::string_view NamedFigures[] = {
    "Miumiu_SkeletonData",      "Kimho_SkeletonData",         "ran_tet_SkeletonData",  "ran_tet_SkeletonData",
    "pet_heo_SkeletonData",     "mieuvan_SkeletonData",       "bong_bay_SkeletonData", "bong_sao_SkeletonData",
    "Bongbong_do_SkeletonData", "Bongbong_xanh_SkeletonData",
};

/// The numbers of the pets that are drawn facing right.
constexpr int RightFacing[] = {3, 4, 15, 18};

/// Counts from 1.
int NumberOf(Enum_SkinPet skin) {
    // 11001 gives 1 and 11012 gives 12; a skin outside the range is logged and shown as pet 1.
    if (skin < Enum_SkinPet::Pet_1 || skin > Enum_SkinPet::Pet_20) {
        Log::Error("Khong co spine pet {}", static_cast<int>(skin));
        return 1;
    }
    return static_cast<int>(skin) - static_cast<int>(Enum_SkinPet::Pet_1) + 1;
}

} // namespace

void PetVisual::Init(const Data_PetProperties& data, Node& master) {
    _master = master;
    _speed = data.Speed;
    GetNode().SetPosition(Target());

    const int number = NumberOf(data.IdSkin);
    // Numbers 1 to 10 take their names from the table, while 12 loads "@Pet/SpineAsset/12/Pet".
    const std::string_view file = number <= std::ssize(NamedFigures) ? NamedFigures[number - 1] : "Pet";
    _visual->SetData(Assets::Load<RigData>(fmt::format("@Pet/SpineAsset/{}/{}", number, file)));
    // Mirrors the figures drawn facing left, so that a scale of 1 on `_visualParent` means facing
    // right for them all.
    _visual->GetNode().SetLocalScale({std::ranges::count(RightFacing, number) > 0 ? 1.0f : -1.0f, 1});
    _visual->Play("animation", {.loop = true});
    SwitchState(Enum_StatePet::Idle);
}

void PetVisual::Dispose() {
    // This state starts neither check nor tween, so nothing moves the figure once it is given up.
    SwitchState(Enum_StatePet::Dispose);
    _master = nullptr;
    _visual->SetData(nullptr);
}

void PetVisual::SwitchState(Enum_StatePet state) {
    _state = state;
    _idleCheck.Stop();
    followTween.Kill();
    if (state == Enum_StatePet::Follow) {
        UpdateBehaviourPet();
    } else if (state == Enum_StatePet::Idle) {
        _idleCheck = CallRepeating(0, SecondsBetweenChecks, {this, &PetVisual::UpdateBehaviourPet});
    }
}

void PetVisual::UpdateBehaviourPet() {
    if (_state == Enum_StatePet::Follow) {
        OnFollow();
    } else if (_state == Enum_StatePet::Idle) {
        OnIdle();
    }
}

void PetVisual::OnIdle() {
    if (Distance(GetNode().Position(), Target()) > Leash) {
        SwitchState(Enum_StatePet::Follow);
    }
}

void PetVisual::OnFollow() {
    const Vec2 target = Target();
    _visualParent->SetLocalScale({target.x < GetNode().Position().x ? -1.0f : 1.0f, 1});
    // The goal is fixed when the flight begins. If the master has moved on by then, `OnArrived`
    // starts another flight.
    followTween = Tweens::MoveAtSpeed(this, GetNode(), target + Vec2{Random::Range(-Scatter, Scatter), 0}, _speed.x)
                      .SetEase(Ease::Linear)
                      .OnComplete({this, &PetVisual::OnArrived});
}

void PetVisual::OnArrived() {
    if (Distance(GetNode().Position(), Target()) < Leash) {
        SwitchState(Enum_StatePet::Idle);
    } else {
        OnFollow();
    }
}

Vec2 PetVisual::Target() const {
    // Without a master the pet's own place is the target, so the distance is 0 and it stays where
    // it is.
    return _master ? _master->Position() + Offset : GetNode().Position();
}

} // namespace solvarin
