#pragma once

#include "battlemodes/hub/PhoBanTab.hpp"
#include "battlemodes/hub/PhoBanTabRows.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/widgets/CountdownLabel.hpp"

namespace solvarin {

/// The mountain PK's info page: whether the fight is open, how long it lasts, and the button that enters it. The hub
/// stays open: the server's answer is the journey to the mountain.
class SonThuyThongTin final : public PhoBanInfoPage {
public:
    static constexpr PopupRow Row{"SonThuyThongTin", "UI/Popup/PhoBan/SonThuyThongTin", PopupLayer::Page};

    void Init(UiManager& ui) override;
    /// Hides the button and the time until the state arrives, and asks for it.
    void Show() override;
    void Setup(const InfoPhoBanPB& info) override;

private:
    Bound<Label> txtStatus{this, "txtStatus"};
    Bound<CountdownLabel> txtTime{this, "txtTime"};
    Bound<Button> btnJoin{this, "btnJoin"};
};

/// The mountain PK, a fight between players: its info page and its guide.
class SonThuyPK final : public PhoBanTab {
public:
    static constexpr PopupRow Row = PhoBanTabRows::SonThuyPK;

    void Init(UiManager& ui) override;

protected:
    std::vector<TabPage> SubTabs() override;
};

} // namespace solvarin
