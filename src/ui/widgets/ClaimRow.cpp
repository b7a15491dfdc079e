/*
 * Shows where a reward row stands and raises Claim once per state set, since only SetState makes a
 * pressed button interactable again.
 */
#include "ui/widgets/ClaimRow.hpp"

namespace solvarin {

void ClaimRow::OnCreate() {
    btnCollect->Clicked.Add(this, &ClaimRow::Press);
    SetState(_state);
}

void ClaimRow::SetState(ClaimState state, bool buttonStays) {
    _state = state;
    _buttonStays = buttonStays && state == ClaimState::Claimed;
    btnCollect->SetVisible(state == ClaimState::Claimable || _buttonStays);
    btnCollect->SetInteractable(true);
    colectedObj->GetNode().SetActive(state == ClaimState::Claimed);
    if (lockedObj) {
        lockedObj->GetNode().SetActive(state == ClaimState::Locked);
    }
}

void ClaimRow::Press() {
    if (!(_state == ClaimState::Claimable || _buttonStays) || IsWaiting()) {
        return;
    }
    // Comes before the event, so that a listener which sets the state at once is not overruled.
    btnCollect->SetInteractable(false);
    Claim.Invoke();
}

} // namespace solvarin
