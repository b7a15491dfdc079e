#pragma once

#include "engine/animation/RigView.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/scene/Component.hpp"
#include "engine/tweens/Tween.hpp"

#include <cstdint>

namespace solvarin {

/// The skins between these two follow each other.
enum class Enum_SkinPet : std::int32_t { Pet_1 = 11001, Pet_20 = 11020 };

struct Data_PetProperties {
    Data_PetProperties(std::int64_t idPlayer, std::int32_t idSkin)
        : IdPlayer(idPlayer), IdSkin(static_cast<Enum_SkinPet>(idSkin)) {}

    std::int64_t IdPlayer;
    Enum_SkinPet IdSkin;
    Vec2 Speed{7, 7}; ///< World units a second.
};

enum class Enum_StatePet : std::int32_t { Dispose, Idle, Follow };

/// A pet's figure, which flies after its master when left behind. Pool key: "PetVisual".
class PetVisual final : public Component {
public:
    void Init(const Data_PetProperties& data, Node& master);
    void Dispose();

    Enum_StatePet State() const { return _state; }

private:
    void SwitchState(Enum_StatePet state);
    void OnIdle();
    void OnFollow();
    void OnArrived();
    Vec2 Target() const;

    Bound<Node> _visualParent{this, "visualParent"};
    Bound<RigView> _visual{this, "visual"};

    Enum_StatePet _state = Enum_StatePet::Idle;
    Ref<Node> _master;
    Vec2 _speed;
    Tween followTween;
    RoutineHandle _idleCheck;
};

} // namespace solvarin
