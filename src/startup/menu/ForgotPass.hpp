#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"

namespace solvarin {

/// Asks the account service to help with a forgotten password, and shows what it answers.
class ForgotPass : public Component {
public:
    /// The service's answer, which is plain text, as it stands.
    void Result(const std::string& response);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnClickAccept();
    Routine DeactiveInput();
    void SetInteractable(bool interactable);

    Bound<InputField> if_Email{this, "if_Email"};
    Bound<Button> btnAccept{this, "btnAccept"};
    Bound<Button> btnHome{this, "btnHome"};
};

} // namespace solvarin
