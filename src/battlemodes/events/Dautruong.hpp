#pragma once

#include "battlemodes/events/RegistrationEvent.hpp"
#include "battlemodes/hub/PhoBanTab.hpp"
#include "battlemodes/hub/PhoBanTabRows.hpp"
#include "battlemodes/ranking/PhoBanRankingPage.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/widgets/CountdownLabel.hpp"
#include "ui/widgets/items/RewardStrip.hpp"

namespace solvarin {

/// The tab of an event that is registered for before it starts: its info page, its guide, and its weekly and
/// monthly boards (the squad war has one daily board). The five events differ only in their `RegistrationEvent`.
class RegistrationTab : public PhoBanTab {
public:
    void Init(UiManager& ui) override;

    const RegistrationEvent& Event() const { return event; }

    /// The event of the tab that holds `page`.
    static const RegistrationEvent& EventOf(const Component& page);

protected:
    explicit RegistrationTab(const RegistrationEvent& member) : event(member) {}

    std::vector<TabPage> SubTabs() override;

private:
    void ShowBoard(RankingState board);

    const RegistrationEvent& event;
};

class Dautruong final : public RegistrationTab {
public:
    static constexpr PopupRow Row = PhoBanTabRows::Dautruong;
    Dautruong() : RegistrationTab(RegistrationEvents::Arena) {}
};

class DhvtNhiDong final : public RegistrationTab {
public:
    static constexpr PopupRow Row = PhoBanTabRows::DhvtNhiDong;
    DhvtNhiDong() : RegistrationTab(RegistrationEvents::JuniorTournament) {}
};

class DhvtNgoaiHang final : public RegistrationTab {
public:
    static constexpr PopupRow Row = PhoBanTabRows::DhvtNgoaiHang;
    DhvtNgoaiHang() : RegistrationTab(RegistrationEvents::PremierTournament) {}
};

class GiaTocChien final : public RegistrationTab {
public:
    static constexpr PopupRow Row = PhoBanTabRows::GiaTocChien;
    GiaTocChien() : RegistrationTab(RegistrationEvents::ClanWar) {}
};

class TieuDoiChien final : public RegistrationTab {
public:
    static constexpr PopupRow Row = PhoBanTabRows::TieuDoiChien;
    TieuDoiChien() : RegistrationTab(RegistrationEvents::SquadWar) {}
};

/// An event's state: closed, open for registration, registered, or under way, with the time left, the points, the
/// number of those registered, and the button that registers. Registering closes the hub.
class DauTruongThongTin final : public PhoBanInfoPage {
public:
    static constexpr PopupRow Row{"DauTruongThongTin", "UI/Popup/PhoBan/DauTruongThongTin", PopupLayer::Page};

    void Init(UiManager& ui) override;
    /// Hides the button and the time until the state arrives, and asks for it.
    void Show() override;
    void Setup(const InfoPhoBanPB& info) override;
    /// The number of players, or of clans, registered; heard only after the state.
    void UpdateNumberDk(const PBInt& record);

protected:
    void OnOpen() override;

private:
    Bound<Label> txtTitle{this, "txtTitle"};
    Bound<Label> txtAbout{this, "txtAbout"};
    Bound<RewardStrip> itemSlotUI{this, "itemSlotUI"};
    Bound<Label> txtBaoDanh{this, "txtBaoDanh"};
    Bound<Label> txtDiem{this, "txtDiem"};
    Bound<CountdownLabel> txtTime{this, "txtTime"};
    Bound<Button> btnJoin{this, "btnJoin"};
    Bound<Label> txtbtn{this, "txtbtn"};
    bool heardState = false;
};

/// An event's boards, weekly and monthly or the squad war's daily one, under their titles; each shows no more
/// positions than it has rows of rewards.
class DauTruongBxh final : public PhoBanRankingPage {
public:
    static constexpr PopupRow Row{"DauTruongBxh", "UI/Popup/PhoBan/DauTruongBxh", PopupLayer::Page};

    DauTruongBxh() : PhoBanRankingPage({.trimsToRewards = true}) {}

    using PhoBanRankingPage::Show;
    /// One of the event's boards; any other changes nothing.
    void Show(RankingState board);

private:
    Bound<Label> TextTitle{this, "TextTitle"};
};

} // namespace solvarin
