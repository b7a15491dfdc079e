/*
 * Lights a dot while the notice list shares a kind with its own. The first OnEnable that finds a
 * GameManager subscribes to the hub, wires the tap and draws the list as it stands; later lists
 * arrive through UpdateData.
 */
#include "ui/widgets/RedDotNotice.hpp"

#include "engine/templates/Element.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/RedDotList.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"

namespace solvarin {

void RedDotNotice::Configure(const Element& element) {
    ListActionCheck = element.Ints("kinds");
    isFinal = element.Bool("final");
    // Fails only when the attribute is there but empty, since a dot made in code gets its kinds
    // from SetKinds.
    if (element.Has("kinds") && ListActionCheck.empty()) {
        element.Fail("a notice dot needs at least one of its kinds");
    }
}

void RedDotNotice::OnEnable() {
    // A set uiManager marks the hookup as done, so that enabling the dot again does not subscribe
    // twice.
    if (uiManager || !GameManager::Instance()) {
        return;
    }
    uiManager = Ui();
    // A dot is a widget inside many screens, not a screen: it listens as long as it lives.
    uiManager->Hub().AddHandleReddotNotice({this, &RedDotNotice::UpdateData});
    if (Button* buttonCheck = GetNode().GetComponentInParent<Button>(); buttonCheck && isFinal) {
        buttonCheck->Clicked.Add(this, &RedDotNotice::Onclick_CheckNotice);
    }
    UpdateData(uiManager->RedDots().listRedDoteNotice());
}

bool RedDotNotice::ActionCheck(const std::vector<std::int32_t>& data) const {
    return std::ranges::find_first_of(data, ListActionCheck) != data.end();
}

void RedDotNotice::Onclick_CheckNotice() {
    SendMsgUtils::PlayerRemoveNotice(ListActionCheck.front());
    uiManager->RedDots().RemoveDotActionFormList(ListActionCheck.front());
}

} // namespace solvarin
