/*
 * Declares a settings page whose controls each have a change handler. Init loads the stored values
 * and attaches the handlers, while Show refreshes just the full-screen toggle and the size list
 * from the window's present state.
 */
#pragma once

#include "engine/widgets/controls/Dropdown.hpp"
#include "engine/widgets/controls/Slider.hpp"
#include "engine/widgets/controls/Toggle.hpp"
#include "ui/PopupBase.hpp"

namespace solvarin {

/// The settings page. Every change takes effect at once and is saved.
class UiCaiDat : public PopupBase {
public:
    static constexpr PopupRow Row{"UiCaiDat", "UI/Popup/PopupCharacter/TabTinhNang/CatDat/CaiDat", PopupLayer::Page};

    void Init(UiManager& ui) override;
    void Show() override;

    void On_ChangeValueMusic(float volume);
    void On_ChangeValueSound(float volume);
    void OnChangeHienThiPet(bool shown);
    void OnChangeHienThiBieuTuongGiaToc(bool shown);
    void OnChangeHienThiBangten(bool shown);
    void OnChangeHienThiAura(bool shown);

    /// By its place in the drop-down.
    void SetScreenRatio(int choice);

private:
    // Keeps the selected size and applies it again in the new mode, by way of SetScreenRatio.
    void SetFullScreen(bool on);

    Bound<Slider> sliderMusic{this, "sliderMusic"};
    Bound<Slider> sliderdSound{this, "sliderdSound"};
    Bound<Toggle> _hienThiPet{this, "_hienThiPet"};
    Bound<Toggle> _hienThiBieuTuongGiaToc{this, "_hienThiBieuTuongGiaToc"};
    Bound<Toggle> _hienThiBangTen{this, "_hienThiBangTen"};
    Bound<Toggle> _hienThiAura{this, "_hienThiAura"};
    // Init fills it from `ScreenSizes::Offered`, so a position in it is also an index into that
    // list.
    Bound<Dropdown> _screenRatio{this, "_screenRatio"};
    Bound<Toggle> _toggleFullscreen{this, "_toggleFullscreen"};
};

} // namespace solvarin
