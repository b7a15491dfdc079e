#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/scene/Component.hpp"

#include <cstdint>
#include <string_view>

namespace solvarin {

class CaptchaPuzzle;

/// The check for a human that the server may put before a map; reached as `Ui().GetCaptChaManager()`. The server judges
/// the answer. While it is on show the character takes no input. Attribute: `success`, to ask for the map again.
class CaptchaManager final : public Component {
public:
    /// Kind 0 is a choice of pictures, 1 a code to copy, and any other a sum.
    void ShowRandomCaptcha(std::int32_t kind, std::string_view text);

    /// The one way out of every puzzle.
    void CaptchaSuccess(std::int32_t answer);

private:
    void Configure(const Element& element) override;
    void OnEnable() override;
    void OnDisable() override;

    Bound<Node> parent{this, "parent"};
    Ref<CaptchaPuzzle> _cacheCaptchaCorrectImage;
    Ref<CaptchaPuzzle> _captchaSimpleCode;
    Ref<CaptchaPuzzle> _captchaMath;
    bool success = false;
};

} // namespace solvarin
