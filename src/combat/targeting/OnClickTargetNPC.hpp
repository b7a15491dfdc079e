#pragma once

#include "characters/target/IClickSelect.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/scene/Component.hpp"

namespace solvarin {

class Sprite;

/// Starts a talk with the NPC on its node when that is clicked. Attribute: `cursor`, shown while it is hovered.
class OnClickTargetNPC final : public Component, public IClickSelect {
public:
    void OnClickSelect() override;

    void OnPointerEnter(const PointerEvent&) override { SetHovered(true); }
    void OnPointerExit(const PointerEvent&) override { SetHovered(false); }

private:
    void Configure(const Element& element) override;
    void OnDisable() override { SetHovered(false); }
    void SetHovered(bool hovered);

    Asset<Sprite> _cursorMain;
    bool _isHovered = false;
};

} // namespace solvarin
