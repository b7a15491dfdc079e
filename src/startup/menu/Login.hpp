#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/controls/InputField.hpp"
#include "engine/widgets/controls/Toggle.hpp"

namespace solvarin {

/// The start menu's login panel.
class Login : public Component {
public:
    /// The service has refused: the player may try again at once.
    void LoginFail();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnClickLogin();
    Routine DeactiveInput();
    void SetInteractable(bool interactable);

    Bound<InputField> userLogin{this, "userLogin"};
    Bound<InputField> passLogin{this, "passLogin"};
    Bound<Button> btnLogin{this, "btnLogin"};
    Bound<Button> btnHome{this, "btnHome"};
    Bound<Toggle> _toggleSaveAccount{this, "_toggleSaveAccount"};
};

} // namespace solvarin
