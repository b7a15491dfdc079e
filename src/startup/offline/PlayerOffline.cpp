/*
 * Walks the offline character by the stick and plays its clips. Input stores the direction and
 * FollowStick applies it, at once and again on every frame, so a stick held through the attack
 * pose acts once the pose ends.
 */
#include "startup/offline/PlayerOffline.hpp"

#include "engine/base/Time.hpp"
#include "engine/templates/Element.hpp"

namespace solvarin {
namespace {

constexpr std::int64_t AttackPoseMs = 1000;

std::string_view ClipOf(PlayerOffline::AnimState state) {
    // In the order of AnimState, whose value is the index.
    constexpr std::string_view Clips[] = {"idle", "walk", "atk", "die"};
    return Clips[static_cast<int>(state)];
}

} // namespace

void PlayerOffline::Configure(const Element& element) {
    speed = element.Float("speed");
    // A negative range would swap the bounds of the clamp in OnFrame.
    _range = std::abs(element.Float("range"));
}

void PlayerOffline::Input(int joyStickDirectorInt) {
    _stick = joyStickDirectorInt;
    FollowStick();
}

void PlayerOffline::FollowStick() {
    if (Time::NowMs() < _timeAtk) {
        return;
    }
    _move = _stick;
    if (_move != 0) {
        _spineParent->SetLocalScale({static_cast<float>(_move), 1});
    }
    UpdateAnim(_move != 0 ? AnimState::walk : AnimState::idle, true);
}

void PlayerOffline::Atk() {
    _timeAtk = Time::NowMs() + AttackPoseMs;
    UpdateAnim(AnimState::atk, false);
}

void PlayerOffline::UpdateAnim(AnimState state, bool loop) {
    // FollowStick asks on every frame outside the attack pose, and replaying a running loop would
    // restart it; an attack passes false and so always plays.
    if (state == _state && loop) {
        return;
    }
    _state = state;
    _spine->Play(ClipOf(state), {.loop = loop});
    if (!loop) {
        _spine->Queue(ClipOf(AnimState::idle), {.loop = true});
    }
}

void PlayerOffline::OnFrame() {
    FollowStick();
    const Vec2 position = GetNode().Position();
    const float x = position.x + static_cast<float>(_move) * speed * Time::Delta();
    GetNode().SetPosition({std::clamp(x, -_range, _range), position.y});
}

} // namespace solvarin
