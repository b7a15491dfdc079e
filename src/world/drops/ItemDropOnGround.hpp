/*
 * Declares a pooled drop that shows an item, takes taps and can fly to a character. Init has to
 * come before a tap or a collection, since it supplies the ids and turns the collider on; Dispose
 * ends that use. Init renews what differs from item to item, while the references found in
 * OnCreate serve one use after another. The hover state has no field of its own: it is the active
 * flag of _imgSelect.
 */
#pragma once

#include "characters/target/IClickSelect.hpp"
#include "core/items/ItemKinds.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/scene/Component.hpp"
#include "engine/text/WorldText.hpp"
#include "engine/tweens/Tween.hpp"
#include "protocol/RecordsFwd.hpp"

namespace solvarin {

class Animator;
class Collider;

/// One item on the ground; a tap asks for it. Pool key: "ItemDropOnGround". Attribute: `cursor`.
class ItemDropOnGround final : public Component, public IClickSelect {
public:
    void Init(const BattleDropItemPB& data, Node& holder, int indexLayer);
    void Dispose();

    // The next tap sends this 0 along as the owner.
    void FreePick() { _belongPlayer = 0; }
    Enum_ItemEquipQuality GetQuanlity() const { return _equipQuality; }

    /// Flies to where the character is now, and ends in a sparkle.
    void ItemCollection(const Node& localPlayer);

    void OnClickSelect() override;

private:
    void Configure(const Element& element) override;
    void OnCreate() override;
    // Gives the cursor back when a drop is hidden under the pointer.
    void OnDisable() override { SetHovered(false); }

    void OnPointerEnter(const PointerEvent&) override { SetHovered(true); }
    void OnPointerExit(const PointerEvent&) override { SetHovered(false); }

    void SetHovered(bool hovered);
    void Place(Vec2 position);
    void TweenAnimCollect(const Node& localPlayer);
    void OnTweenComplete();

    Bound<Node> _figure{this, "figure"};
    Bound<SpriteRenderer> _visual{this, "visual"};
    Bound<WorldText> _number{this, "number"};
    Bound<Node> _imgSelect{this, "imgSelect"};
    Bound<ParticleSystem> _effect{this, "effect"};
    LastingRef<Animator> _animator;
    LastingRef<Collider> _col;
    Asset<Sprite> _spriteDefault;
    Asset<Sprite> _cursorMain;

    std::int64_t _idItem = 0;
    std::int32_t _infoId = 0;
    std::int64_t _belongPlayer = 0;
    Enum_ItemEquipQuality _equipQuality{};
    // Kept so that Dispose or a second collection can stop a flight under way.
    Tween _followTween;
};

} // namespace solvarin
