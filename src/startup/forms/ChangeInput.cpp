/*
 * Moves the focus through the input fields below its node, in the order in which the node lists
 * them. Enter in a field goes to the next one, and in the last field to a virtual hook, which
 * ChangeInput2 turns into a press of its button.
 */
#include "startup/forms/ChangeInput.hpp"

#include "engine/templates/Element.hpp"

namespace solvarin {

void ChangeInput::OnCreate() {
    _fields = GetNode().GetComponentsInChildren<InputField>();
    for (InputField* field : _fields) {
        field->Submitted.Add(this, [this, field] {
            if (field == _fields.back()) {
                OnEnterInLastField(*field);
            } else {
                SlcNext(*field);
            }
        });
    }
}

void ChangeInput::OnEnable() {
    StartRoutine(SelectFirst());
}

Routine ChangeInput::SelectFirst() {
    // By then the form has reset its fields.
    co_await EndOfFrame();
    if (!_fields.empty()) {
        _fields.front()->Focus();
    }
}

void ChangeInput::Move(InputField& from, int direction) {
    // A step past either end returns the focus to `from`: with three fields, index 2 and direction
    // 1 give 3, which is out of range.
    const std::ptrdiff_t index = std::ranges::find(_fields, &from) - _fields.begin() + direction;
    (index >= 0 && index < std::ssize(_fields) ? _fields[index] : &from)->Focus();
}

void ChangeInput2::Configure(const Element& element) {
    confirm = element.RequiredText("confirm");
}

void ChangeInput2::BtnConfirm() {
    const Ref<Node> node = GetNode().FindByName(confirm);
    Ref<Button>(node->GetComponent<Button>())->Click();
}

} // namespace solvarin
