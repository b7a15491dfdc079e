#pragma once

#include "engine/widgets/controls/Button.hpp"

namespace solvarin {

/// A button that shows one of several options and unfolds the list of all.
class Dropdown : public Button {
public:
    Event<int> ValueChanged;

    const std::vector<std::string>& Options() const { return _options; }

    /// Replaces the options and goes to the first without telling the listeners.
    void SetOptions(std::vector<std::string> options);

    int Value() const { return _value; }

    /// The index is kept within the options. Listeners hear only of a change.
    void SetValue(int index);
    void SetValueSilently(int index);

protected:
    void Configure(const Element& element) override;
    void OnDisable() override;
    void Activate() override;

private:
    void Choose(int index);
    void Fold();

    std::vector<std::string> _options;
    Ref<Node> _list;
    int _value = 0;
};

} // namespace solvarin
