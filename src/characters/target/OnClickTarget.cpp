#include "characters/target/OnClickTarget.hpp"

#include "combat/targeting/OnClickManager.hpp"
#include "engine/Engine.hpp"
#include "engine/templates/Element.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/enemies/EnemyHandle.hpp"

namespace solvarin {

namespace {

struct ClickTargets {
    /// Also forgets the units that were destroyed or pooled without a farewell.
    void Remove(const OnClickTarget* unit) {
        std::erase_if(units, [unit](const Ref<OnClickTarget>& listed) { return !listed || listed.Get() == unit; });
    }

    std::vector<Ref<OnClickTarget>> units;
};

} // namespace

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
    Service<ClickTargets>().Remove(this);
    _callback = std::move(callback);
    _isMe = !_callback;
    CanTarget = !_isMe;
    if (!_isMe) {
        TargetId = id;
        Service<ClickTargets>().units.emplace_back(this);
    }
}

void OnClickTarget::Dispose() {
    Unselect();
    Service<ClickTargets>().Remove(this);
    _callback = nullptr;
    _isMe = false;
    IsMyUeTho = false;
    CanTarget = false;
    TargetId = 0;
}

void OnClickTarget::OnClickSelect() {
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
