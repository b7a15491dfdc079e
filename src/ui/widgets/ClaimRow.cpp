#include "ui/widgets/ClaimRow.hpp"

namespace solvarin {

void ClaimRow::OnCreate() {
    btnCollect->Clicked.Add(this, &ClaimRow::Press);
    SetState(_state);
}

void ClaimRow::SetState(ClaimState state) {
    _state = state;
    btnCollect->SetVisible(state == ClaimState::Claimable);
    btnCollect->SetInteractable(true);
    colectedObj->GetNode().SetActive(state == ClaimState::Claimed);
    if (lockedObj) {
        lockedObj->GetNode().SetActive(state == ClaimState::Locked);
    }
}

void ClaimRow::Press() {
    if (_state != ClaimState::Claimable || IsWaiting()) {
        return;
    }
    btnCollect->SetInteractable(false);
    Claim.Invoke();
}

} // namespace solvarin
