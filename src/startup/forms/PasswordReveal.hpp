#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"

namespace solvarin {

/// The eye in a `<PasswordInput>`, which shows the password in clear until it is pressed again or the form closes.
class PasswordReveal : public Component {
public:
    void ShowPass() { SetShown(!_showPass); }

protected:
    void OnCreate() override { _hidePass->Clicked.Add(this, &PasswordReveal::ShowPass); }
    void OnEnable() override { SetShown(false); }

private:
    void SetShown(bool shown) {
        _showPass = shown;
        GetNode().GetComponent<InputField>()->SetKind(shown ? InputKind::Text : InputKind::Password);
        _imgShowPass->SetActive(shown);
    }

    Bound<Button> _hidePass{this, "_hidePass"};
    Bound<Node> _imgShowPass{this, "_imgShowPass"};
    bool _showPass = false;
};

} // namespace solvarin
