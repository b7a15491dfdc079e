#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/scene/Component.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"

#include <cstdint>
#include <string_view>

namespace solvarin {

class CaptchaManager;

/// One of the gate's puzzles, under the server's text.
class CaptchaPuzzle : public Component {
public:
    void Init(CaptchaManager& manager, std::string_view text);
    void Confirm(std::int32_t answer);

private:
    /// Forgets the last showing.
    virtual void Reset() = 0;

    Bound<Label> info{this, "info"};
    LastingRef<CaptchaManager> _captchaManager;
};

/// A picture to choose. Attribute: `index`, the answer that it stands for.
class CaptchaCorrectImageButton final : public Component {
private:
    void Configure(const Element& element) override;
    void OnCreate() override;
    void Choose();

    std::int32_t index = 0;
};

/// The text names one of the pictures, which come in a new order each time.
class CaptchaCorrectImage final : public CaptchaPuzzle {
private:
    void Reset() override;

    BoundList<CaptchaCorrectImageButton> listSellect{this, "listSellect"};
};

/// The answer is a whole number: the code to copy, or, as "CaptchaMath", the result of the sum.
class CaptchaSimpleCode final : public CaptchaPuzzle {
public:
    /// Anything but a whole number leaves the puzzle open.
    void Check();

private:
    void OnCreate() override;
    void Reset() override;

    Bound<InputField> inputField{this, "inputField"};
    Bound<Button> btnConfirm{this, "btnConfirm"};
};

} // namespace solvarin
