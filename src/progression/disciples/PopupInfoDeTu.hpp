#pragma once

#include "characters/disciples/DeTuData.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"

namespace solvarin {

/// The active disciple's four numbers and the five commands that the HUD's disciple panel offers: attack, defend,
/// follow, merge with the master and go home. Each command tells the server, sets the panel's markers and closes.
class PopupInfoDeTu : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupInfoDeTu", "UI/Popup/PopupInfoDeTu"};

    void Init(UiManager& ui) override;

    /// Shows the disciple's numbers as they are now; nothing updates them while it is open.
    void ShowInfo(const DeTuData& data);
    void Show(const DeTuData& data) { ShowInfo(data); }
    using PopupBase::Show;

    void Onclick_SetUeThoAtk();
    void Onclick_SetUeThoDef();
    void Onclick_SetUeThoFollow();
    void Onclick_SetUeThoHopThe();
    void Onclick_SetUeThoVeNha();

private:
    void SetupDataUeTho();

    DeTuData currentDetuData;
    Bound<Label> txtSucManh{this, "txtSucManh"};
    Bound<Label> txtAtk{this, "txtAtk"};
    Bound<Label> txtHP{this, "txtHP"};
    Bound<Label> txtKI{this, "txtKI"};
    Bound<Button> btnTancong{this, "btnTancong"};
    Bound<Button> btnBaove{this, "btnBaove"};
    Bound<Button> btnDitheo{this, "btnDitheo"};
    Bound<Button> btnHopthe{this, "btnHopthe"};
    Bound<Button> btnVenha{this, "btnVenha"};
    Bound<Button> btnClose{this, "btnClose"};
};

} // namespace solvarin
