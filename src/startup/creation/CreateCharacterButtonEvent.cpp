/*
 * Links each class button to its class id, passes a chosen id to the controller found among the
 * parents, and shows the mark of the pressed button alone.
 */
#include "startup/creation/CreateCharacterButtonEvent.hpp"

#include "startup/creation/CreateCharacterController.hpp"

namespace solvarin {

void CreateCharacterButtonEvent::OnCreate() {
    // The shorter list sets the limit: a seventh button would get no handler.
    const int count = std::min<int>(ListBtnSelectCharacter.Count(), characterIds.size());
    for (int i = 0; i < count; ++i) {
        ListBtnSelectCharacter[i].Clicked.Add(this, [this, i] {
            Onclick_CreateCharacter(characterIds[i]);
            OnSelectButton(i);
        });
    }
    // This only sets the mark; no class is passed on.
    OnSelectButton(0);
}

void CreateCharacterButtonEvent::Onclick_CreateCharacter(int id) {
    Ref<CreateCharacterController>(GetNode().GetComponentInParent<CreateCharacterController>())->SetClass(id);
}

void CreateCharacterButtonEvent::OnSelectButton(int id) {
    for (int i = 0; i < listSelectCharacter.Count(); ++i) {
        listSelectCharacter[i].SetVisible(i == id);
    }
}

} // namespace solvarin
