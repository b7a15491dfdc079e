#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"

namespace solvarin {

/// What is wrong with a new e-mail address and password, in words; empty when nothing is.
std::string_view CheckRegistration(std::string_view email, std::string_view password, std::string_view repetition);

/// An e-mail address and a password typed twice, for registering and for linking. It is empty whenever it is shown.
class RegistrationForm : public Component {
public:
    /// The address and the password have passed the rules. The form is locked for a moment.
    Event<std::string, std::string> Accepted;
    Event<> Unlocked;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnClickReg();
    Routine DeactiveInput();
    void SetInteractable(bool interactable);

    Bound<Label> _txtStatus{this, "_txtStatus"};
    Bound<InputField> userReg{this, "userReg"};
    Bound<InputField> passReg{this, "passReg"};
    Bound<InputField> passReg2{this, "passReg2"};
    Bound<Button> btnReg{this, "btnReg"};
};

} // namespace solvarin
