#pragma once

#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/Panelbase.hpp"

namespace solvarin {

struct Struct_UpdateMoney;

/// The one currency bar. It moves to whichever popup last asked for it, and listens while that is open. The HUD's
/// menu, which it would cover, steps out of sight meanwhile.
class PanelMoney final : public Panelbase {
public:
    void Init() override;
    void Show(Node& master);
    void SetupPanel(Node& master);
    void Close();
    void UpdateMoney(const Struct_UpdateMoney& data);
    void Onclick_BtnPlus();

private:
    void OnDisable() override { Close(); }
    void HideMenu(bool hidden);

    Bound<Label> txtGold{this, "txtGold"};
    Bound<Label> txtSilver{this, "txtSilver"};
    Bound<Label> txtDiamond{this, "txtDiamond"};
    Bound<Label> txtHoatDong{this, "txtHoatDong"};
    Bound<Label> txtNgoc{this, "txtNgoc"};
    Bound<Button> btnPlus{this, "btnPlus"};
};

} // namespace solvarin
