#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/tweens/Tween.hpp"

namespace solvarin {

class Collider;
class SpriteRenderer;

/// Whether the collider's node is tagged "LocalPlayer".
bool IsLocalCharacter(const Collider& collider);

/// Moves the local character to another place of the same map, without asking the server.
class MapPortal final : public Component {
private:
    void OnCreate() override;
    void OnTriggerEnter(const Collider& other);

    Bound<Node> _posTele{this, "posTele"};
};

/// Makes its node's sprite translucent while a character stands behind it.
class ObjFaded final : public Component {
private:
    void OnCreate() override;
    void OnTriggerEnter(const Collider& other);
    void OnTriggerExit(const Collider& other);
    void FadeTo(float alpha);

    /// The characters inside. Their tags may have changed by the time they leave.
    std::vector<const Collider*> _listCol;
    Tween _tween;
};

/// Rocks each child of its node. Attributes: `ratioMin` and `ratioMax`, in degrees.
class BoatIdle final : public Component {
private:
    void Configure(const Element& element) override;
    void OnStart() override;
    void Rock();

    float _ratioMin = -3;
    float _ratioMax = 4;
};

/// Keeps an ornament moving. Attributes: `sway`, the offset that it swings to and fro, and `spin` in degrees a second.
class Ornament final : public Component {
private:
    void Configure(const Element& element) override;
    void OnCreate() override;
    void OnFrame() override;

    Vec2 _rest;
    Vec2 _sway;
    float _spin = 0;
};

} // namespace solvarin
