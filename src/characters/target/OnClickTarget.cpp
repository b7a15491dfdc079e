/*
 * Keeps the list of units that can be clicked and handles the hover, selection and release of one
 * unit. Init lists a unit that has a callback, and Dispose takes it out again. Both begin with
 * Unselect, so a unit that is reused starts with its ring down. A click that passes the checks in
 * OnClickSelect raises the ring and then runs the callback. The list is a service shared by the
 * units, and each unit stores its own place in it.
 */
#include "characters/target/OnClickTarget.hpp"

#include "combat/targeting/OnClickManager.hpp"
#include "engine/Engine.hpp"
#include "engine/templates/Element.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/enemies/EnemyHandle.hpp"

#include <limits>

namespace solvarin {

/// The units in the order in which they were listed. A unit that leaves only clears its place, so that leaving costs
/// the same however many there are; the places are closed up once the list has doubled since it was last.
struct ClickTargets {
    static constexpr std::size_t NotListed = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t FewestToCloseUp = 64;

    void Add(OnClickTarget& unit, std::size_t& place) {
        if (units.size() >= closeUpAt) {
            CloseUp();
        }
        place = units.size();
        units.emplace_back(&unit);
    }

    void Remove(const OnClickTarget& unit, std::size_t& place) {
        // A unit that was pooled without Dispose keeps its old place, which may belong to another
        // unit after CloseUp. Comparing the pointers keeps that other unit listed.
        if (place < units.size() && units[place].Get() == &unit) {
            units[place] = nullptr;
        }
        place = NotListed;
    }

    /// Also forgets the units that were destroyed or pooled without a farewell.
    void CloseUp() {
        std::erase_if(units, [](const Ref<OnClickTarget>& listed) { return !listed; });
        // Moving the units up changes their places, so each is told its new one; otherwise Remove
        // would miss it.
        for (std::size_t place = 0; place < units.size(); ++place) {
            units[place]->_listedAt = place;
        }
        // With 10 units left the next closing comes at 64 places, with 40 left at 80.
        closeUpAt = std::max(FewestToCloseUp, 2 * units.size());
    }

    std::vector<Ref<OnClickTarget>> units;
    std::size_t closeUpAt = FewestToCloseUp;
};

const std::vector<Ref<OnClickTarget>>& OnClickTarget::ListClickTarget() {
    return Service<ClickTargets>().units;
}

void OnClickTarget::Configure(const Element& element) {
    TypeClickTarget = element.Choice(
        "targetType", {{"player", TypeTarget::Player}, {"enemy", TypeTarget::Enemy}, {"disciple", TypeTarget::UeTho}},
        TypeTarget::None);
}

void OnClickTarget::Init(Callback<> callback, std::int64_t id) {
    Unselect();
    // A second Init without Dispose would otherwise list the unit twice; now it moves to the end.
    Service<ClickTargets>().Remove(*this, _listedAt);
    _callback = std::move(callback);
    _isMe = !_callback;
    CanTarget = !_isMe;
    if (!_isMe) {
        TargetId = id;
        Service<ClickTargets>().Add(*this, _listedAt);
    }
}

void OnClickTarget::Dispose() {
    Unselect();
    Service<ClickTargets>().Remove(*this, _listedAt);
    _callback = nullptr;
    _isMe = false;
    IsMyUeTho = false;
    CanTarget = false;
    TargetId = 0;
}

void OnClickTarget::OnClickSelect() {
    // After Dispose _isMe is false again, so it is CanTarget that stops a click before the emptied
    // callback.
    if (CanTarget && !_isMe && Game().OnClick().IsFocus(*this)) {
        MarkSelected();
        _callback();
    }
}

void OnClickTarget::MarkSelected() {
    _isSelected = true;
    ActiveSelectVisual(true);
}

void OnClickTarget::Unselect() {
    _isSelected = false;
    ActiveSelectVisual(false);
}

void OnClickTarget::ActiveSelectVisual(bool set) {
    for (Node* part : _imgSelect) {
        part->SetActive(set);
    }
}

void OnClickTarget::OnPointerEnter(const PointerEvent&) {
    if (!_isMe) {
        ActiveSelectVisual(true);
    }
}

void OnClickTarget::OnPointerExit(const PointerEvent&) {
    // A selected unit keeps its ring when the pointer leaves.
    if (!_isSelected) {
        ActiveSelectVisual(false);
    }
}

std::int64_t OnClickTarget::GetEnemyId() const {
    const auto* monster = GetNode().GetComponent<EnemyHandle>();
    return monster ? monster->GetId() : 0;
}

bool OnClickTarget::EnemyIsDie() const {
    const auto* monster = GetNode().GetComponent<EnemyHandle>();
    return monster && monster->IsDie();
}

std::int64_t OnClickTarget::GetLevelTarget() const {
    const auto* monster = GetNode().GetComponent<EnemyHandle>();
    return monster ? monster->GetLevelEnemy() : 0;
}

void OnClickPlayer::OnClickSelect() {
    Ui().Popups().ShowPopupCommunicate();
}

} // namespace solvarin
