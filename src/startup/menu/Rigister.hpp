/*
 * Declares a panel that wraps a RegistrationForm and adds a way back and a toggle that picks the
 * type of registration.
 */
#pragma once

#include "engine/widgets/controls/Toggle.hpp"
#include "startup/forms/RegistrationForm.hpp"

namespace solvarin {

/// The start menu's registration panel.
class Rigister : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Send(const std::string& email, const std::string& password);

    Bound<RegistrationForm> form{this, "form"};
    Bound<Button> btnHome{this, "btnHome"};
    // Optional, so it must be tested before each use.
    Bound<Toggle> checkSever2{this, "checkSever2", Presence::Optional};
};

} // namespace solvarin
