#pragma once
#include "engine/animation/Animator.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/scene/Bound.hpp"

namespace solvarin {

/// The aura that a unit wears: a flip-book of flames, or a halo. It goes under the figure's node.
/// Template: "Ingame/Player/Aura".
class AuraView final : public Component {
public:
    /// The aura's item id; 0 for none.
    void ShowAuRa(std::int32_t id);
    /// The player's setting for auras.
    void ShowAura(bool canShow);
    /// Lets the flames stream behind a figure that flies level.
    void SetStreaming(bool streaming);

private:
    Bound<Animator> _FbFFxAura{this, "flames"};
    Bound<RigView> _halo{this, "halo"};
    std::int32_t _idAura = 0;
};

} // namespace solvarin
