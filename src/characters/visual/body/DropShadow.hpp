#pragma once
#include "engine/scene/Bound.hpp"
#include "engine/scene/Layer.hpp"

namespace solvarin {

class SpriteRenderer;

/// Keeps its sprite on the ground under its parent, the smaller the higher the parent is. A child named "partivle"
/// goes when the shadow gets small. Attributes: `originOffset`, `offset`, `maxHeight`.
class DropShadow final : public Component {
private:
    void Configure(const Element& element) override;
    void OnCreate() override;
    void OnEnable() override {
        _lastOrigin.reset();
        _grounded.reset();
    }
    /// Late, so that it stays on the ground while the body is drawn between two fixed steps.
    void OnLateFrame() override;

    void CheckUpdateShadow(Vec2 origin);

    // What a frame reads in which the unit has moved comes first, on the line after the engine's own fields; the dust
    // is kept apart from its binding, whose name and link would take another line. It lies under this node and goes
    // only with it.
    std::optional<Vec2> _lastOrigin;
    /// Whether the sprite was last shown, since nothing else shows or hides it: the sprite renderer is read only when
    /// that changes, not whenever the unit moves.
    std::optional<bool> _grounded;
    /// The ray starts so far above the body.
    float originOffset = 0.4f;
    /// From the ground to the shadow, along the normal.
    float offset = -0.2f;
    float maxHeight = 3;
    LayerMask levelLayermask;
    Vec2 m_OriginalSize;
    Node* _dust = nullptr;

    Bound<Node> partivle{this, "partivle", Presence::Optional};
    LastingRef<SpriteRenderer> m_SpriteRenderer;
};

} // namespace solvarin
