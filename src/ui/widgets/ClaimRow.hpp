#pragma once

#include "engine/base/Event.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/controls/Button.hpp"

namespace solvarin {

/// Where a reward stands: not yet earned, earned and waiting, or taken.
enum class ClaimState { Locked, Claimable, Claimed };

/// The claim of one reward row, for every row of wheels, welfare, check-in and VIP that the server pays:
///
///     <Widget component="ClaimRow"><Button name="btnCollect" …/><Label name="colectedObj" …/></Widget>
///
/// The button shows while the reward waits and the mark once it is taken; a row may also have a `lockedObj`, which
/// shows while the reward is not yet earned. Where the screen's rule keeps the button once the reward is taken, it
/// stays with the mark, which the templates lay over it and which lets taps through to it; a press then asks again,
/// for the server to refuse. A press asks for the reward and leaves the
/// button unpressable: the row changes only when the server's answer sets its state again, so a claim that is
/// refused never shows as taken, and a second press cannot ask twice.
class ClaimRow : public Component {
public:
    /// `buttonStays`: for a reward that is taken, the button shows as well as the mark.
    void SetState(ClaimState state, bool buttonStays = false);
    ClaimState State() const { return _state; }

    /// Whether a claim was pressed and is waiting for the server.
    bool IsWaiting() const { return !btnCollect->IsInteractable(); }

    /// The button was pressed: send the claim.
    Event<> Claim;

protected:
    void OnCreate() override;

private:
    void Press();

    Bound<Button> btnCollect{this, "btnCollect"};
    Bound<Widget> colectedObj{this, "colectedObj"};
    Bound<Widget> lockedObj{this, "lockedObj", Presence::Optional};
    ClaimState _state = ClaimState::Locked;
    bool _buttonStays = false;
};

} // namespace solvarin
