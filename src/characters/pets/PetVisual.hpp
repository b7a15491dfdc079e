/*
 * Describes a pet and the component that shows it. `Init` takes the figure from the skin and the
 * pace from the speed, and from then on the state tells whether the repeating check or the tween
 * is at work, until `Dispose` ends both.
 */
#pragma once

#include "engine/animation/RigView.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/scene/Component.hpp"
#include "engine/tweens/Tween.hpp"

#include <cstdint>

namespace solvarin {

// The values must stay consecutive, because a figure's number is found by subtracting `Pet_1`.
enum class Enum_SkinPet : std::int32_t {
    Pet_1 = 11001,
    Pet_2 = 11002,
    Pet_3 = 11003,
    Pet_4 = 11004,
    Pet_5 = 11005,
    Pet_6 = 11006,
    Pet_7 = 11007,
    Pet_8 = 11008,
    Pet_9 = 11009,
    Pet_10 = 11010,
    Pet_11 = 11011,
    Pet_12 = 11012,
    Pet_13 = 11013,
    Pet_14 = 11014,
    Pet_15 = 11015,
    Pet_16 = 11016,
    Pet_17 = 11017,
    Pet_18 = 11018,
    Pet_19 = 11019,
    Pet_20 = 11020,
};

struct Data_PetProperties {
    // The skin is cast unchecked; one outside the enumeration is caught only when the figure is
    // chosen.
    Data_PetProperties(std::int64_t idPlayer, std::int32_t idSkin)
        : IdPlayer(idPlayer), IdSkin(static_cast<Enum_SkinPet>(idSkin)) {}

    std::int64_t IdPlayer;
    Enum_SkinPet IdSkin;
    // Only x sets the pace of the flight.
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
    void UpdateBehaviourPet();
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
