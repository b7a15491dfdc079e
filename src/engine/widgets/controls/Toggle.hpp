#pragma once

#include "engine/widgets/controls/Button.hpp"

namespace solvarin {

class ToggleGroup;

/// A check box, radio button or tab that a click turns on and off.
class Toggle : public Button {
public:
    Event<bool> ValueChanged;

    bool IsOn() const { return IsSelected(); }

    /// Listeners hear only of a change. Turning one toggle of a group on turns the others off first.
    void SetOn(bool on) { Set(on, true); }
    void SetOnSilently(bool on) { Set(on, false); }

protected:
    void Configure(const Element& element) override;
    void OnCreate() override;
    void Activate() override;
    void UpdateLook() override;

private:
    void Set(bool on, bool notify);

    LastingRef<Node> _mark;
    LastingRef<ToggleGroup> _group;
};

/// Of the toggles made inside this node, at most one is on. As a filter bar or a row of tabs:
///
///     <Row name="filters" component="ToggleGroup"><Toggle style="tab" text="Tất cả" on="true"/>...</Row>
///     filters->Selected.Add(this, &PopupBag::ShowFilter);   // the index of the toggle turned on
///     filters->Select(0);                                    // turns it on and tells the listeners
class ToggleGroup : public Component {
public:
    /// The toggle that is on, or null.
    Toggle* Current() const;
    /// The place of the toggle that is on among the members, in the order they were made; -1 for none.
    int CurrentIndex() const;

    int Count() const { return static_cast<int>(_members.size()); }
    /// Null past the last.
    Toggle* Member(int index) const;

    /// Turns that toggle on; `Selected` is raised even when it was on already. Out of range, nothing happens.
    void Select(int index);
    void SelectSilently(int index);

    /// A toggle of the group was turned on, or `Select` was called: its index.
    Event<int> Selected;

protected:
    void Configure(const Element& element) override;

private:
    friend class Toggle;

    std::vector<LastingRef<Toggle>> _members;
    bool _allowsNone = false;
};

} // namespace solvarin
