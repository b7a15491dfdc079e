#pragma once

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Bound.hpp"

namespace solvarin {

class Enemy;
class NamePlate;

/// A bar of hit points in the world; what has just been lost drains away behind the fill.
/// The target's is `Game().TargetHpBar()`. Template: "Ingame/Effect/HpBar".
class HpBar final : public Component {
public:
    /// A maximum of 0 shows an empty bar.
    void UpdateFill(std::int64_t cur, std::int64_t max);
    float Fill() const { return _fill; }

    /// Hovers `height` above the node, and is seen only while that node is; null puts the bar away.
    /// It does not become the node's child, which would take it along into the pool. A unit with a name plate
    /// carries it on top of the plate, which keeps it clear of other names as it makes room for them.
    void Follow(Node* anchor, float height);
    /// The same over a monster's head.
    void SetLocalPos(const Enemy& enemy);
    bool IsSeen() const { return _frame->GetNode().IsActiveInHierarchy(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;
    void Resize(SpriteRenderer& part, float fill) const;

    Bound<SpriteRenderer> _frame{this, "frame"};
    Bound<SpriteRenderer> _loss{this, "loss"};
    Bound<SpriteRenderer> _bar{this, "bar"};
    Vec2 _fullSize;
    float _fill = 1;
    float _lossFill = 1;

    bool _follows = false;
    Ref<Node> _unit;
    Ref<Node> _anchor;
    Ref<NamePlate> _plate;
    float _height = 0;
};

} // namespace solvarin
