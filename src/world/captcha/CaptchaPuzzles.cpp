/*
 * Turns the player's choice or typing into one integer and hands it to the manager, without
 * judging it. Init must come before any answer, because it stores the manager that Confirm calls;
 * it also lets the concrete puzzle reset itself. A picture button finds its puzzle by searching up
 * the tree, so it must lie beneath one.
 */
#include "world/captcha/CaptchaPuzzles.hpp"

#include "engine/base/Random.hpp"
#include "engine/templates/Element.hpp"
#include "world/captcha/CaptchaManager.hpp"

#include <charconv>

namespace solvarin {

void CaptchaPuzzle::Init(CaptchaManager& manager, std::string_view text) {
    _captchaManager = manager;
    info->SetText(text);
    Reset();
}

void CaptchaPuzzle::Confirm(std::int32_t answer) {
    _captchaManager->CaptchaSuccess(answer);
}

void CaptchaCorrectImageButton::Configure(const Element& element) {
    index = element.Int("index");
}

void CaptchaCorrectImageButton::OnCreate() {
    GetNode().GetComponent<Button>()->Clicked.Add(this, &CaptchaCorrectImageButton::Choose);
}

void CaptchaCorrectImageButton::Choose() {
    GetNode().GetComponentInParent<CaptchaPuzzle>()->Confirm(index);
}

void CaptchaCorrectImage::Reset() {
    constexpr int Shuffles = 50;
    for (int shuffle = 0; shuffle < Shuffles; ++shuffle) {
        // Moves a random picture to the end of the row: from A B C, picking A gives B C A. Only
        // the order on screen changes, and each button keeps its index, so the shuffle cannot
        // alter an answer.
        listSellect[Random::Range(0, listSellect.Count())].GetNode().SetAsLastSibling();
    }
}

void CaptchaSimpleCode::OnCreate() {
    btnConfirm->Clicked.Add(this, &CaptchaSimpleCode::Check);
    inputField->Submitted.Add(this, &CaptchaSimpleCode::Check);
}

void CaptchaSimpleCode::Reset() {
    inputField->SetText({});
    inputField->Focus();
}

void CaptchaSimpleCode::Check() {
    // The field takes nothing but digits and a sign, so there is nothing to trim.
    const std::string_view typed = inputField->Text();
    std::int32_t answer = 0;
    const auto [end, error] = std::from_chars(typed.begin(), typed.end(), answer);
    // Parsing stops at the first character that does not fit, so "12-3" yields 12 with text left
    // over and is refused. Empty text and numbers beyond 32 bits set the error.
    if (error == std::errc() && end == typed.end()) {
        Confirm(answer);
    }
}

} // namespace solvarin
