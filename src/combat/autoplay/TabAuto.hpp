/*
 * Declares a popup panel whose controls are bound members and whose private handlers take a
 * control's new value. Sliders give a float, toggles a bool and dropdowns the position of the
 * chosen option. The map dropdown also leans on shared state, since its position turns into a map
 * id through _listIdSelectMap.
 */
#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Dropdown.hpp"
#include "engine/widgets/controls/Slider.hpp"
#include "engine/widgets/controls/Toggle.hpp"
#include "ui/PopupBase.hpp"

namespace solvarin {

/// Sets auto-play up and starts it. Each change goes straight into the settings.
class TabAuto final : public PopupBase {
public:
    // A compile-time constant, so the popup's name and path can be read without creating the
    // popup.
    static constexpr PopupRow Row{"TabAuto", "UI/Popup/PopupCharacter/TabTinhNang/Auto/AutoPopup"};

    void Init(UiManager& ui) override;
    void Show() override;
    void Dispose() override;

private:
    void FillLists();
    void ReloadAuto();
    void ShowThresholds();
    void Launch();
    void Cancel();

    void SetSliderAutoUse(float value);
    void SetSliderUeThoAutoUse(float value);
    void SetAutoHoiSinh(bool on);
    void SetAutoDanhTra(bool on);
    /// The disciple's revival has no control here.
    void SetAutoHoiSinhUeTho(bool on);
    void SetAutoLogin(bool on);
    void EventPick(int index);
    void EventPotions(int index);
    void EventPotionsUeTho(int index);
    // The index is a position in the dropdown and not a map id, so _listIdSelectMap has to keep
    // the same order and length as the options shown.
    void EventChangeMap(int index);
    void EventChangeChannelMap(int index);

    // The binding is given the string, not the member's name, so renaming one leaves the other as
    // it was.
    Bound<Label> _textAutoUse{this, "textAutoUse"};
    Bound<Slider> _sliderAutoUse{this, "sliderAutoUse"};
    Bound<Dropdown> _autoPotion{this, "autoPotion"};
    Bound<Label> _textUeThoAutoUse{this, "textUeThoAutoUse"};
    Bound<Slider> _sliderUeThoAutoUse{this, "sliderUeThoAutoUse"};
    Bound<Dropdown> _autoPotionUeTho{this, "autoPotionUeTho"};
    Bound<Dropdown> _autoPickup{this, "autoPickup"};
    Bound<Toggle> _toggleHoiSinh{this, "toggleHoiSinh"};
    Bound<Toggle> _toggleDanhTra{this, "toggleDanhTra"};
    Bound<Toggle> _toggleLogin{this, "toggleLogin"};
    Bound<Dropdown> _selectMap{this, "selectMap"};
    Bound<Node> _objSelectChannel{this, "objSelectChannel"};
    Bound<Dropdown> _selectChannel{this, "selectChannel"};
    Bound<Button> btnAuto{this, "btnAuto"};
    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose1{this, "btnClose1"};
    /// The map of each option.
    std::vector<std::int32_t> _listIdSelectMap;
};

} // namespace solvarin
