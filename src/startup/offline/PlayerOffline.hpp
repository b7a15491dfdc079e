#pragma once

#include "engine/animation/RigView.hpp"
#include "engine/scene/Bound.hpp"

namespace solvarin {

/// The character of the offline game. Attributes: `speed`, and `range`, how far it may walk from the middle.
class PlayerOffline : public Component {
public:
    enum class AnimState { idle, walk, atk, die };

    /// -1, 0 or 1. During the attack pose it takes effect only when the pose ends.
    void Input(int joyStickDirectorInt);

    void Atk();
    void UpdateAnim(AnimState state, bool loop);

protected:
    void Configure(const Element& element) override;

private:
    void OnFrame() override;
    void FollowStick();

    float speed = 0;
    float _range = 0;
    Bound<RigView> _spine{this, "_spine"};
    Bound<Node> _spineParent{this, "_spineParent"};
    AnimState _state = AnimState::idle;
    int _stick = 0;
    int _move = 0;
    std::int64_t _timeAtk = 0;
};

} // namespace solvarin
