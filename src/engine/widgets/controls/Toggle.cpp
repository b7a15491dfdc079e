/*
 * Adds an on and off state with events to a button, and lets a group keep its members exclusive. A
 * toggle joins the nearest group above it when created. Switching one on first switches off the
 * group's current member, then tells the toggle's own listeners and after them the group's. The
 * group stores no current member but looks for it each time.
 */
#include "engine/widgets/controls/Toggle.hpp"

#include "engine/render/Drawable.hpp"
#include "engine/templates/Element.hpp"
#include "engine/widgets/Image.hpp"

namespace solvarin {

void Toggle::Configure(const Element& element) {
    Button::Configure(element);
    // The mark hangs under the icon, so it is made only when the template names both.
    if (Asset<Sprite> mark = SpriteAttribute(element, "mark"); mark && !element.Text("icon").empty()) {
        _mark = Node::Create("Mark", &Icon().GetNode());
        auto& image = _mark->AddComponent<Image>();
        image.SetSprite(std::move(mark));
        image.SetNativeSize();
    }
    SetSelected(element.Bool("on", IsSelected()));
}

void Toggle::OnCreate() {
    _group = GetNode().GetComponentInParent<ToggleGroup>();
    if (_group) {
        // Null members are dropped only when a toggle joins, so until then they keep their index
        // and lookups must allow for null.
        std::erase(_group->_members, nullptr);
        _group->_members.emplace_back(this);
    }
    Button::OnCreate();
}

void Toggle::Activate() {
    // In a group that does not allow none, clicking the toggle that is on does nothing.
    if (!IsOn() || !_group || _group->_allowsNone) {
        SetOn(!IsOn());
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == IsOn()) {
        return;
    }
    if (Toggle* current = on && _group ? _group->Current() : nullptr) {
        // When B replaces A, the events are A off, B on, then the group's index of B.
        current->Set(false, notify);
    }
    SetSelected(on);
    if (notify) {
        ValueChanged.Invoke(on);
        if (on && _group) {
            _group->Selected.Invoke(_group->CurrentIndex());
        }
    }
}

void Toggle::UpdateLook() {
    Button::UpdateLook();
    if (_mark) {
        _mark->SetActive(IsOn());
    }
}

void ToggleGroup::Configure(const Element& element) {
    _allowsNone = element.Bool("allowNone");
}

Toggle* ToggleGroup::Current() const {
    const auto on = std::ranges::find_if(_members, [](const auto& member) { return member && member->IsOn(); });
    return on != _members.end() ? on->Get() : nullptr;
}

int ToggleGroup::CurrentIndex() const {
    const Toggle* current = Current();
    for (int index = 0; index < Count(); ++index) {
        if (current && _members[index].Get() == current) {
            return index;
        }
    }
    return -1;
}

Toggle* ToggleGroup::Member(int index) const {
    return index >= 0 && index < Count() ? _members[index].Get() : nullptr;
}

void ToggleGroup::Select(int index) {
    if (Toggle* toggle = Member(index)) {
        if (toggle->IsOn()) {
            // `SetOn` would return early here without raising the event.
            Selected.Invoke(index);
        } else {
            toggle->SetOn(true);
        }
    }
}

void ToggleGroup::SelectSilently(int index) {
    if (Toggle* toggle = Member(index)) {
        toggle->SetOnSilently(true);
    }
}

} // namespace solvarin
