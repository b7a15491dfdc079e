/*
 * Shows one puzzle at a time and passes its answer to the server. ShowRandomCaptcha picks the
 * puzzle, the puzzle calls back into CaptchaSuccess, and hiding the node there gives the player's
 * input back through OnDisable. Each puzzle is built on its first showing and then kept.
 */
#include "world/captcha/CaptchaManager.hpp"

#include "engine/templates/Templates.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/captcha/CaptchaPuzzles.hpp"

namespace solvarin {

CaptchaManager& UiManager::GetCaptChaManager() {
    return *Ref<CaptchaManager>(GetNode().GetComponentInChildren<CaptchaManager>());
}

void CaptchaManager::Configure(const Element& element) {
    success = element.Bool("success");
}

void CaptchaManager::OnEnable() {
    Game().Call_Plus_OpenPopupUI();
}

void CaptchaManager::OnDisable() {
    // Takes back the count added by OnEnable. The scene may already be going down, when Game()
    // would throw, so the instance is tested instead.
    if (GameManager* game = GameManager::Instance()) {
        game->Call_Sub_IsOpenPopupUI();
    }
}

void CaptchaManager::ShowRandomCaptcha(std::int32_t kind, std::string_view text) {
    for (const auto& puzzle : parent->Children()) {
        puzzle->SetActive(false);
    }
    GetNode().SetActive(true);

    const auto show = [&](Ref<CaptchaPuzzle>& puzzle, std::string_view path) {
        if (!puzzle) {
            puzzle = Templates::Instantiate<CaptchaPuzzle>(path, parent.Get());
        }
        puzzle->GetNode().SetActive(true);
        // Runs on every showing, not just the first, so a kept puzzle gets the new text and loses
        // its old input.
        puzzle->Init(*this, text);
    };
    if (kind == 0) {
        show(_cacheCaptchaCorrectImage, "Captcha/PuzzleCorrectImage");
    } else if (kind == 1) {
        show(_captchaSimpleCode, "Captcha/CaptchaSimpleCode");
    } else {
        show(_captchaMath, "Captcha/CaptchaMath");
    }
}

// Any answer a puzzle confirms arrives here, right or wrong. It is sent ahead of the request to
// join the map.
void CaptchaManager::CaptchaSuccess(std::int32_t answer) {
    GetNode().SetActive(false);
    SendMsgUtils::SendCaptchaSuccess(answer);
    if (success) {
        SendMsgUtils::SendJoinRoomCaptchaSuccess(-1, 0, 0);
    }
}

} // namespace solvarin
