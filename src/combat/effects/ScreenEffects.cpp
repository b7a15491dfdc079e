/*
 * Fades coloured overlays over the screen and passes shakes and zooms on to the camera. Each
 * overlay sits in a Veil together with the routine that is colouring it. Start clears whatever the
 * veil was doing, then Show switches the overlay on, waits for the colouring routine and switches
 * it off again. Calls that share a veil therefore replace each other instead of mixing.
 */
#include "combat/effects/ScreenEffects.hpp"

#include "core/bundles/Resources.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tweens/Tweens.hpp"
#include "world/GameManager.hpp"
#include "world/map/CameraFollow.hpp"

namespace solvarin {

namespace {

// The same tint as ColorDark with no opacity, so fading between the two changes nothing but the
// alpha. ColorHide does the same for white.
constexpr Color ColorNor = Color::Hex(0x141030, 0);
constexpr Color ColorDark = Color::Hex(0x141030, 0.82f);
constexpr Color ColorWhite = Colors::White;
constexpr Color ColorHide = Colors::White.WithAlpha(0);

constexpr float FadeSeconds = 0.3f;
constexpr float BlinkFadeSeconds = 0.1f;
constexpr float FlashSeconds = 0.5f;
constexpr std::int32_t PictureFadeSteps = 25;
constexpr float PictureFadeSeconds = 0.5f;

// Each result is dereferenced, so the screenEffects node and the named overlays must exist before
// this part is built.
ScreenOverlay* FindOverlay(const GameManager& game, std::string_view name) {
    return game.GetNode().Find("screenEffects")->Find(name)->GetComponent<ScreenOverlay>();
}

} // namespace

ScreenEffects& GameManager::ScreenEfx() {
    return Part<ScreenEffects>();
}

ScreenEffects::ScreenEffects(GameManager& game) : WorldPart(game) {
    _efxDarkSky.overlay = FindOverlay(game, "efxDarkSky");
    _efxDarkSky2.overlay = FindOverlay(game, "efxDarkSky2");
    _efxFlashBlind.overlay = FindOverlay(game, "efxFlashBlind");
    _efxSpecialBG.overlay = FindOverlay(game, "efxSpecialBG");
}

void ScreenEffects::Efx_ShakeCamera(float strength, float duration, float delay) {
    _game.CameraMain().ShakeCamera(strength, duration, delay);
}

void ScreenEffects::ZoomCamera(float size, float duration) {
    _game.CameraMain().ZoomCamera(size, duration);
}

void ScreenEffects::Efx_DarkSky(bool set, float timeDelay) {
    Pulse(_efxDarkSky, set, ColorDark, timeDelay);
}

void ScreenEffects::Efx_DarkSkyBichlam(bool set, float timeDelay) {
    Pulse(_efxDarkSky2, set, ColorDark, timeDelay);
}

void ScreenEffects::Efx_FlashBlind(bool set, float timeDelay) {
    Pulse(_efxFlashBlind, set, ColorWhite, timeDelay);
}

void ScreenEffects::Run_Efx_DarkSky(float duration, float interval) {
    // Shares its veil with Efx_DarkSkyBichlam, so starting either one ends the other.
    Start(_efxDarkSky2, Blink_Efx_DarkSky(duration, interval));
}

void ScreenEffects::EfxSpecial_BG(std::string_view path, std::int32_t steps) {
    _efxSpecialBG.overlay->SetSprite(UtilityCode::GetSpriteInResource(path));
    Start(_efxSpecialBG, ShowPicture(steps));
}

void ScreenEffects::Start(Veil& veil, Routine routine) {
    Stop(veil);
    veil.routine = StartTask(this, Show(veil.overlay, std::move(routine)));
}

void ScreenEffects::Stop(Veil& veil) {
    // The routine goes first so that it cannot start another fade. Stopping it also skips the end
    // of Show, which is why the overlay is switched off here.
    veil.routine.Stop();
    Tweens::KillAll(veil.overlay.Get());
    veil.overlay->GetNode().SetActive(false);
}

void ScreenEffects::Pulse(Veil& veil, bool set, Color color, float hold) {
    if (set) {
        Start(veil, FadeInAndOut(veil.overlay, color, hold));
    } else {
        Stop(veil);
        // The killed fade may have left a half-way colour, and the next fade starts from whatever
        // colour is set.
        veil.overlay->SetColor(ColorNor);
    }
}

void ScreenEffects::Fade(ScreenOverlay& overlay, Color to, float seconds) {
    // Two tweens on one overlay would both write its colour, so the old one has to end first.
    Tweens::KillAll(&overlay);
    Tweens::Property(this, overlay, &ScreenOverlay::GetColor, &ScreenOverlay::SetColor, to, seconds);
}

// An overlay at rest is switched off: even a clear one would be painted over the whole screen.
Routine ScreenEffects::Show(Ref<ScreenOverlay> overlay, Routine colouring) {
    overlay->GetNode().SetActive(true);
    co_await colouring;
    overlay->GetNode().SetActive(false);
}

Routine ScreenEffects::FadeInAndOut(Ref<ScreenOverlay> overlay, Color color, float hold) {
    Fade(*overlay, color, FadeSeconds);
    // The hold includes the fade in: with 1 s the colour is full after 0.3 s, stays for 0.7 s, and
    // the overlay is off at 1.3 s. A hold under 0.3 s turns back from a partial colour.
    co_await WaitSeconds(hold);
    Fade(*overlay, ColorNor, FadeSeconds);
    // Show switches the overlay off as soon as this routine ends, so it must outlast the fade.
    co_await WaitSeconds(FadeSeconds);
}

Routine ScreenEffects::Blink_Efx_DarkSky(float duration, float interval) {
    const Ref<ScreenOverlay> sky = _efxDarkSky2.overlay;
    Fade(*sky, ColorWhite, BlinkFadeSeconds);
    co_await WaitSeconds(FlashSeconds);
    // One round is a white and a dark half, each one interval long. A duration of 2.5 with an
    // interval of 0.25 gives 2 / 0.5 = 4 rounds. A part round is rounded up, a duration under 0.5
    // gives none, and the test keeps an interval of 0 out of the division.
    const int rounds = interval > 0 ? Truncate(std::ceil((duration - FlashSeconds) / (2 * interval))) : 0;
    for (int round = 0; round < rounds; ++round) {
        for (const Color color : {ColorWhite, ColorDark}) {
            Fade(*sky, color, BlinkFadeSeconds);
            co_await WaitSeconds(interval);
        }
    }
    Fade(*sky, ColorNor, BlinkFadeSeconds);
    co_await WaitSeconds(BlinkFadeSeconds);
}

Routine ScreenEffects::ShowPicture(std::int32_t steps) {
    _efxSpecialBG.overlay->SetColor(ColorWhite);
    // The last 25 steps are left to the fade: with 60 steps the picture stands for 35 fixed steps
    // first, and with 25 or fewer it fades at once.
    for (; steps > PictureFadeSteps; --steps) {
        co_await NextFixedStep();
    }
    Fade(*_efxSpecialBG.overlay, ColorHide, PictureFadeSeconds);
    co_await WaitSeconds(PictureFadeSeconds);
}

} // namespace solvarin
