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

/// Of the toggles made inside this node, at most one is on.
class ToggleGroup : public Component {
public:
    /// The toggle that is on, or null.
    Toggle* Current() const;

protected:
    void Configure(const Element& element) override;

private:
    friend class Toggle;

    std::vector<LastingRef<Toggle>> _members;
    bool _allowsNone = false;
};

} // namespace solvarin
