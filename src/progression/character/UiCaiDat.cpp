/*
 * Connects the settings page's sliders, toggles and size list to the audio manager, the display
 * settings and the window. Init copies the stored settings into the controls and attaches the
 * handlers, which pass later changes on. Show rereads the full-screen state and the size from the
 * system each time, since they may have changed while the page was closed. Size and full-screen
 * changes share one path through SetScreenRatio.
 */
#include "progression/character/UiCaiDat.hpp"

#include "core/ScreenSizes.hpp"
#include "core/SettingManager.hpp"
#include "core/sound/AudioManager.hpp"
#include "engine/Engine.hpp"
#include "engine/platform/Window.hpp"
#include "world/GameManager.hpp"
#include "world/map/CameraFollow.hpp"
#include "world/state/DisplaySettings.hpp"

#include <fmt/core.h>

namespace solvarin {

void UiCaiDat::Init(UiManager& ui) {
    PopupBase::Init(ui);
    const SettingManager& settings = Game().Settings().GetSetting();

    // Values are set silently and before the handler is attached, so loading a stored setting does
    // not count as a change by the player.
    sliderMusic->SetValueSilently(settings.MusicVolume);
    sliderMusic->ValueChanged.Add(this, &UiCaiDat::On_ChangeValueMusic);
    sliderdSound->SetValueSilently(settings.GlobalSoundVolume);
    sliderdSound->ValueChanged.Add(this, &UiCaiDat::On_ChangeValueSound);

    const auto bind = [this](Toggle& toggle, bool on, void (UiCaiDat::*onChange)(bool)) {
        toggle.SetOnSilently(on);
        toggle.ValueChanged.Add(this, onChange);
    };
    bind(*_hienThiPet, settings.ShowPet, &UiCaiDat::OnChangeHienThiPet);
    bind(*_hienThiBieuTuongGiaToc, settings.ShowBieuTuongGiaToc, &UiCaiDat::OnChangeHienThiBieuTuongGiaToc);
    bind(*_hienThiBangTen, settings.ShowBangTen, &UiCaiDat::OnChangeHienThiBangten);
    bind(*_hienThiAura, settings.ShowAura, &UiCaiDat::OnChangeHienThiAura);
    bind(*_toggleFullscreen, settings.SetFullScreen, &UiCaiDat::SetFullScreen);

    std::vector<std::string> sizes;
    // The options keep the order of `Offered`, because SetScreenRatio passes on the chosen
    // position and not the text.
    for (const auto& [width, height] : ScreenSizes::Offered) {
        sizes.push_back(fmt::format("{}x{}", width, height));
    }
    _screenRatio->SetOptions(std::move(sizes));
    _screenRatio->ValueChanged.Add(this, &UiCaiDat::SetScreenRatio);

    // The silent sets above told the audio manager nothing, so the loaded volumes are applied here
    // by calling the handlers directly.
    On_ChangeValueMusic(sliderMusic->Value());
    On_ChangeValueSound(sliderdSound->Value());
}

void UiCaiDat::Show() {
    PopupBase::Show();
    const bool isFullScreen = Service<Window>().IsFullScreen();
    // The window's real state overrides the stored flag, which SetScreenRatio reads when a size is
    // next chosen.
    Game().Settings().GetSetting().SetFullScreen = isFullScreen;
    _toggleFullscreen->SetOnSilently(isFullScreen);
    _screenRatio->SetValueSilently(ScreenSizes::Nearest());
}

void UiCaiDat::On_ChangeValueMusic(float volume) {
    AudioManager::Instance()->SetupVolumeMusic(volume);
}

void UiCaiDat::On_ChangeValueSound(float volume) {
    AudioManager::Instance()->SetupVolumeSound(volume);
}

void UiCaiDat::OnChangeHienThiPet(bool shown) {
    Game().Settings().CallSub_ShowPetGlobal(shown);
}

void UiCaiDat::OnChangeHienThiBieuTuongGiaToc(bool shown) {
    Game().Settings().CallSub_ShowBieuTuongGiaToc(shown);
}

void UiCaiDat::OnChangeHienThiBangten(bool shown) {
    Game().Settings().CallSub_ShowBangTen(shown);
}

void UiCaiDat::OnChangeHienThiAura(bool shown) {
    Game().Settings().CallSub_ShowAura(shown);
}

void UiCaiDat::SetScreenRatio(int choice) {
    // The size is applied before the camera is told, so that the camera adapts to the new
    // resolution.
    ScreenSizes::Choose(choice, Game().Settings().GetSetting().SetFullScreen);
    Game().CameraMain().ChangeResolution();
}

void UiCaiDat::SetFullScreen(bool on) {
    // The flag must be stored first: SetScreenRatio takes no mode of its own but reads it from the
    // settings, and then reapplies the size already selected.
    Game().Settings().GetSetting().SetFullScreen = on;
    SetScreenRatio(_screenRatio->Value());
}

} // namespace solvarin
