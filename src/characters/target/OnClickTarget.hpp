#pragma once

#include "characters/target/IClickSelect.hpp"
#include "combat/targeting/TargetUIInfo.hpp"
#include "engine/base/Callback.hpp"
#include "engine/scene/Bound.hpp"

#include <limits>
#include <vector>

namespace solvarin {

/// Makes a unit selectable. It sits on the unit's root, beside the collider that is clicked, and shows every node named
/// "imgSelect" (see the template "Ingame/Effect/SelectRing") while the unit is hovered or selected.
/// Attribute: `targetType="player|enemy|disciple"`.
class OnClickTarget final : public Component, public IClickSelect {
public:
    /// Every unit between `Init` and `Dispose`, oldest first; skip the null places of those that have gone.
    static const std::vector<Ref<OnClickTarget>>& ListClickTarget();

    /// `callback` selects the unit. Without one the unit is the local character, which is never listed or selected.
    void Init(Callback<> callback, std::int64_t id);
    void Dispose();

    /// Selects the unit, unless it can't be a target now or a duel holds the player's attention.
    void OnClickSelect() override;
    /// Keeps the ring up, for a unit that has become the target without a click.
    void MarkSelected();
    void Unselect();
    void ActiveSelectVisual(bool set);
    void SetMyUeTho(bool isMe) { IsMyUeTho = isMe; }

    // About the monster on the same node; 0 or false for any other unit.
    std::int64_t GetEnemyId() const; ///< The kind.
    bool EnemyIsDie() const;
    std::int64_t GetLevelTarget() const;

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    TypeTarget TypeClickTarget = TypeTarget::None;
    bool CanTarget = false;
    /// The unit is the local player's disciple.
    bool IsMyUeTho = false;
    std::int64_t TargetId = 0;

private:
    friend struct ClickTargets;

    void Configure(const Element& element) override;
    void OnCreate() override { ActiveSelectVisual(false); }

    BoundList<Node> _imgSelect{this, "imgSelect"};
    Callback<> _callback;
    bool _isSelected = false;
    bool _isMe = false;
    /// The place in `ListClickTarget`.
    std::size_t _listedAt = std::numeric_limits<std::size_t>::max();
};

/// A click area that opens the menu of actions on a player.
class OnClickPlayer final : public Component, public IClickSelect {
public:
    void OnClickSelect() override;
};

} // namespace solvarin
