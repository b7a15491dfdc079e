#pragma once

#include "engine/animation/RigView.hpp"
#include "engine/scene/Bound.hpp"

namespace solvarin {

class ImpactManager;
struct ImpactLook;

/// What one impact is started with.
struct Struct_InitExplode {
    /// The unit that it follows for as long as that stays on the map; none for an impact between two points.
    Ref<Node> TransformTarget;
    /// Where the blow came from.
    Vec2 StartPos;
    /// Where it lands.
    Vec2 EndPos;
    const ImpactLook* look = nullptr;
};

/// The short effect where a skill lands. It goes back to the pool when it has played, or at the latest with the first
/// sweep after five seconds. Pool key: "ImpactSkill".
class ImpactSkill final : public Component {
public:
    ImpactSkill();

    /// It may be back in the pool by the time this returns.
    void Init(ImpactManager& parent, const Struct_InitExplode& data);
    void Dispose();

    /// The engine's time in milliseconds at which it is overdue.
    std::int64_t GetTImeValidate() const { return _validateTime; }

private:
    void OnLateFrame() override;

    Routine Run();
    void SetVisual(const ImpactLook& look);
    void FireBeam(const ImpactLook& look) const;

    Bound<Node> _visualParent;
    Bound<RigView> _visual;
    LastingRef<ImpactManager> _parent;
    Struct_InitExplode _dataExplode;
    std::int64_t _validateTime = 0;
};

} // namespace solvarin
