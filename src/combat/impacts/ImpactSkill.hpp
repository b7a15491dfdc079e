#pragma once

#include "engine/scene/Bound.hpp"

namespace solvarin {

class ImpactManager;
class RigView;
struct ImpactLook;

/// What one impact is started with.
struct Struct_InitExplode {
    /// The unit that it clings to; none for an impact between two points.
    Ref<Node> TransformTarget;
    /// Where the blow came from.
    Vec2 StartPos;
    Vec2 EndPos;
    /// Null shows nothing.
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

    /// Ends it, because its unit is no longer shown.
    void SetDispose();

    /// Lets it play on where it is, without its unit.
    void RemoveParentEffect();

private:
    void OnDisable() override;

    Routine Run(const ImpactLook* look, Vec2 start, Vec2 end);
    void SetVisual(const ImpactLook& look, Vec2 start, Vec2 end);
    bool IsNearCamera() const;
    void Finish();

    Bound<Node> _visualParent;
    Bound<RigView> _visual;
    LastingRef<ImpactManager> _parent;
    std::int64_t _validateTime = 0;
};

} // namespace solvarin
