#pragma once

#include "startup/forms/RegistrationForm.hpp"
#include "ui/PopupBase.hpp"

namespace solvarin {

/// Links a quick-play account to an e-mail address.
class Register : public PopupBase {
public:
    static constexpr PopupRow Row{"Register", "UI/Popup/Register"};

    void Init(UiManager& ui) override;
    void Show() override;

private:
    void Send(const std::string& email, const std::string& password);

    Bound<RegistrationForm> form{this, "form"};
    Bound<Button> btnHome{this, "btnHome"};
};

} // namespace solvarin
