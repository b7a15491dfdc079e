/*
 * Turns a ring of five class icons until the pressed one is at the centre. A press sets the
 * sprites for the turn, starts the animation and reports the new class to the controller above.
 * When the animation completes, the sprites are laid out again around the new `select`, ready for
 * the next turn.
 */
#include "startup/idle/CreateCharacterSpinEvent.hpp"

#include "engine/templates/Element.hpp"
#include "startup/creation/CreateCharacterController.hpp"

#include <fmt/core.h>

namespace solvarin {
namespace {

constexpr std::string_view Resting = "None";

} // namespace

int CreateCharacterSpinEvent::caculateId(int Select, int id) {
    // The remainder of a negative number is negative in C++, so Positions is added before a second
    // remainder: from 0, -2 steps give -2, then 3.
    return ((Select + id) % Positions + Positions) % Positions;
}

void CreateCharacterSpinEvent::Configure(const Element& element) {
    ListCharacterClassOffImg = element.Words("off");
    ListCharacterClassOnImg = element.Words("on");
}

void CreateCharacterSpinEvent::OnCreate() {
    for (int slot = 0; slot < Positions; ++slot) {
        if (slot != Centre) {
            ListBtnSelectCharacter[slot].Clicked.Add(this,
                                                     [this, slot] { Onclick_LeftPanelAnimControl(slot - Centre); });
        }
    }
    LeftSpinAnimator->StateCompleted.Add(this, &CreateCharacterSpinEvent::EndSetupClassSpinIcon);
}

void CreateCharacterSpinEvent::OnEnable() {
    // The resting state also lets presses through again, since a turn starts only from it.
    LeftSpinAnimator->Play(Resting);
    EndSetupClassSpinIcon();
}

void CreateCharacterSpinEvent::Onclick_LeftPanelAnimControl(int id) {
    if (LeftSpinAnimator->CurrentState() != Resting) {
        return;
    }
    SetupClassSpinIcon(id);
    LeftSpinAnimator->Play(fmt::format("{}{}", id > 0 ? "Up" : "Under", std::abs(id)));
    if (auto* controller = GetNode().GetComponentInParent<CreateCharacterController>()) {
        controller->SetClass(GetIdCharSpin(select));
    }
}

void CreateCharacterSpinEvent::SetupClassSpinIcon(int id) {
    // The layout before the turn comes first, because the animation moves the icons from there.
    // The highlight then passes to the pressed slot, which already holds the class that becomes
    // `select`.
    EndSetupClassSpinIcon();
    ShowNormal(ListIconCharacterClass[Centre], 0);
    select = caculateId(select, id);
    ListIconCharacterClass[Centre + id].LoadSprite(ListCharacterClassOnImg.at(select));

    // The icons that roll in from beyond the ends.
    const bool isOneStep = std::abs(id) == 1;
    // Steps count from the new `select`. Two steps up from 2 give 4, so the stacks show 1 and 0.
    // For one step the same pair serves both directions, because round five positions 3 is the
    // same as -2, and -3 the same as 2.
    ShowNormal(*stack1, isOneStep ? 3 : (id > 0 ? 2 : -1));
    ShowNormal(*stack2, isOneStep ? -3 : (id > 0 ? 1 : -2));
}

void CreateCharacterSpinEvent::EndSetupClassSpinIcon() {
    for (int slot = 0; slot < Positions; ++slot) {
        ShowNormal(ListIconCharacterClass[slot], slot - Centre);
    }
    // Comes after the loop, which gives the centre its normal sprite as well.
    ListIconCharacterClass[Centre].LoadSprite(ListCharacterClassOnImg.at(select));
}

void CreateCharacterSpinEvent::ShowNormal(Image& icon, int stepsFromCentre) const {
    icon.LoadSprite(ListCharacterClassOffImg.at(caculateId(select, stepsFromCentre)));
}

} // namespace solvarin
