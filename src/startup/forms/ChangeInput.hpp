#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"

namespace solvarin {

/// A form whose first field has the focus when it opens, and in which Enter moves on to the field below.
class ChangeInput : public Component {
public:
    /// Where there is no such field, the focus stays.
    void SlcNext(InputField& from) { Move(from, 1); }
    void SlcPrevious(InputField& from) { Move(from, -1); }

protected:
    void OnCreate() override;
    void OnEnable() override;

    virtual void OnEnterInLastField(InputField& field) { field.Focus(); }

private:
    Routine SelectFirst();
    void Move(InputField& from, int direction);

    std::vector<InputField*> _fields;
};

/// The same, with a button that Enter in the last field presses; the attribute `confirm` names it.
class ChangeInput2 : public ChangeInput {
public:
    void BtnConfirm();

protected:
    void Configure(const Element& element) override;
    void OnEnterInLastField(InputField&) override { BtnConfirm(); }

private:
    std::string confirm;
};

} // namespace solvarin
