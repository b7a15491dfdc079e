#pragma once

#include "battlemodes/hub/PhoBanTab.hpp"
#include "battlemodes/hub/PhoBanTabRows.hpp"
#include "battlemodes/ranking/PhoBanRankingPage.hpp"
#include "engine/animation/RigWidget.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/widgets/CountdownLabel.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <vector>

namespace solvarin {

/// A world boss's state: whether it has appeared and for how long, who felled it last and who dealt the most, its
/// rewards and the way to its lair, which closes the hub. Attribute `gifts`: the item ids of the rewards shown.
class BossTgThongTin : public PhoBanInfoPage {
public:
    static constexpr PopupRow Row{"BossTgThongTin", "UI/Popup/PhoBan/BossTgThongTin", PopupLayer::Page};

    void Init(UiManager& ui) override;
    /// Hides the way in and the time until the state arrives, and asks for it.
    void Show() override;
    void Setup(const InfoPhoBanPB& info) override;

    void Onclick_JoinSanBoss();

protected:
    void Configure(const Element& element) override;

private:
    void ShowPortrait();

    std::vector<std::int32_t> gifId;
    BoundList<ItemSlotUI> itemSlotUI{this, "itemSlotUI"};
    Bound<Label> txtStatus{this, "txtStatus"};
    Bound<Label> txtLastKill{this, "txtLastKill"};
    Bound<Label> txtTopDamage{this, "txtTopDamage"};
    Bound<CountdownLabel> txtTimeRemain{this, "txtTimeRemain"};
    Bound<Button> btnJoin{this, "btnJoin"};
    Bound<RigWidget> portrait{this, "portrait", Presence::Optional};
    TypeBattle curentPhoBanActionState = TypeBattle::SAN_BOSS_OMEGA;
};

/// The Hakieu boss's state, with its portrait.
class BossTgHakieuThongTin final : public BossTgThongTin {
public:
    static constexpr PopupRow Row{"BossTgHakieuThongTin", "UI/Popup/PhoBan/BossTgHakieuThongTin", PopupLayer::Page};
};

/// The Cogiap bosses' state, with the portrait of the first.
class BossTgCgpThongTin final : public BossTgThongTin {
public:
    static constexpr PopupRow Row{"BossTgCgpThongTin", "UI/Popup/PhoBan/BossTgCgpThongTin", PopupLayer::Page};
};

/// The Omega boss's damage board. An empty answer leaves it as it was; a position is paid by the last reward row whose
/// rank it has reached.
class BossTgXh final : public PhoBanRankingPage {
public:
    static constexpr PopupRow Row{"BossTgXh", "UI/Popup/PhoBan/BossTgXh", PopupLayer::Page};

    BossTgXh() : PhoBanRankingPage({.rewards = Rewards::FromRank, .keepsOnEmpty = true}) {}
};

/// The Hakieu boss's three damage boards, all paid by the catalogue of the first.
class BossTgHakieuXh final : public PhoBanRankingPage {
public:
    static constexpr PopupRow Row{"BossTgHakieuXh", "UI/Popup/PhoBan/BossTgHakieuXh", PopupLayer::Page};

    BossTgHakieuXh()
        : PhoBanRankingPage({.rewards = Rewards::FromRank, .rewardBoard = RankingState::TOP_DAMGE_HAKIEU_1}) {}
};

/// The two Cogiap bosses' damage boards, both paid by the catalogue of the first.
class BossTgCgpXh final : public PhoBanRankingPage {
public:
    static constexpr PopupRow Row{"BossTgCgpXh", "UI/Popup/PhoBan/BossTgCgpXh", PopupLayer::Page};

    BossTgCgpXh()
        : PhoBanRankingPage({.rewards = Rewards::FromRank, .rewardBoard = RankingState::TOP_DAMGE_COGIAP_19}) {}
};

/// A world boss's tab: its state, its guide and its damage boards, one sub-tab for each.
class WorldBossTab : public PhoBanTab {
public:
    struct Board {
        std::string_view caption;
        RankingState board;
    };

    /// Every page that the tab opened closes with it, and hears nothing more.
    void Dispose() override;

protected:
    WorldBossTab(TypeBattle battle, PopupRow info, PopupRow boards, std::vector<Board> shown);

    std::vector<TabPage> SubTabs() override;

private:
    void ShowBoard(RankingState board);

    PopupRow infoRow;
    PopupRow boardRow;
    std::vector<Board> boardsShown;
};

/// The Omega boss. The hub names the mode, which the tab keeps.
class BossTg final : public WorldBossTab {
public:
    static constexpr PopupRow Row = PhoBanTabRows::BossTg;

    BossTg();
    void Show(TypeBattle battle) override;

    TypeBattle curentPbState = TypeBattle::SAN_BOSS_OMEGA;
};

class BossTgHakieu final : public WorldBossTab {
public:
    static constexpr PopupRow Row = PhoBanTabRows::BossTgHakieu;

    BossTgHakieu();
};

class BossTgCgp final : public WorldBossTab {
public:
    static constexpr PopupRow Row = PhoBanTabRows::BossTgCgp;

    BossTgCgp();
};

} // namespace solvarin
