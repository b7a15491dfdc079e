/*
 * Runs the world boss tabs and their state pages on one small table, WorldBosses, which gives each
 * mode its portrait and its join request. A state page copies its mode when shown, sends a request
 * for the state and fills its labels once Setup receives the answer. The tabs differ only in what
 * their constructors pass to WorldBossTab: the mode, the rows of the info and board pages, and the
 * boards, each of which becomes a sub-tab.
 */
#include "battlemodes/bosses/BossTg.hpp"

#include "core/bundles/Animations.hpp"
#include "engine/templates/Element.hpp"
#include "net/SendMsgUtils.hpp"

#include <array>

namespace solvarin {
namespace {

using enum TypeBattle;

/// The states of a world boss that the page tells apart; the others change only the time and the names.
constexpr std::int32_t NotAppeared = 0;
constexpr std::int32_t Appeared = 4;
constexpr std::int64_t MsPerSecond = 1000;

struct WorldBoss {
    TypeBattle mode;
    std::int32_t portraitSkin; ///< 0 for a page without one
    void (*join)();
};

// The lambdas capture nothing, so they convert to the plain function pointer in `join`. A mode
// without a row here gets neither a portrait nor a join request.
const std::array<WorldBoss, 3> WorldBosses{{
    {SAN_BOSS_OMEGA, 0, [] { SendMsgUtils::JoinSanBossOmega(); }},
    {BOSS_TG_HAKIEU, 515, [] { SendMsgUtils::JoinSanBossHakieu(); }},
    {BOSS_TG_COGIAP, 517, [] { SendMsgUtils::JoinSanBossCGP(); }},
}};

// The pointer leads into the constant table, so it stays valid as long as the program runs; null
// means that the mode is no world boss.
const WorldBoss* FindBoss(TypeBattle mode) {
    for (const WorldBoss& boss : WorldBosses) {
        if (boss.mode == mode) {
            return &boss;
        }
    }
    return nullptr;
}

std::string OrUnknown(const std::string& name) {
    return name.empty() ? std::string("?") : name;
}

} // namespace

// Must run before Init, which deals these ids out to the slots.
void BossTgThongTin::Configure(const Element& element) {
    PhoBanInfoPage::Configure(element);
    for (const int id : element.Ints("gifts")) {
        gifId.push_back(id);
    }
}

void BossTgThongTin::Init(UiManager& ui) {
    PhoBanInfoPage::Init(ui);
    for (int slot = 0; slot < itemSlotUI.Count(); ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        // With three gifts and five slots, slots 0 to 2 are filled and 3 and 4 disposed of; gifts
        // beyond the last slot are not shown.
        if (index < gifId.size()) {
            itemSlotUI[slot].InitShowSmallInfo(gifId[index], 0);
        } else {
            itemSlotUI[slot].Dispose();
        }
    }
    btnJoin->Clicked.Add(this, &BossTgThongTin::Onclick_JoinSanBoss);
    btnJoin->Clicked.Add(this, &BossTgThongTin::CloseHub);
    txtTimeRemain->Ended.Add(this, [this] { txtTimeRemain->GetNode().SetActive(false); });
}

void BossTgThongTin::Show() {
    PhoBanInfoPage::Show();
    GetNode().SetLocalPosition({});
    txtTimeRemain->GetNode().SetActive(false);
    btnJoin->SetVisible(false);
    // Set before the portrait is chosen, as ShowPortrait and the join button both look the boss up
    // by this copy.
    curentPhoBanActionState = Mode();
    SendMsgUtils::GetInfoPhoBan(curentPhoBanActionState);
    ShowPortrait();
}

void BossTgThongTin::ShowPortrait() {
    const WorldBoss* boss = FindBoss(curentPhoBanActionState);
    // The Omega row has skin 0, so its page ends here even if its template holds a portrait.
    if (!portrait || !boss || boss->portraitSkin == 0) {
        return;
    }
    UtilityCode::SetAssetDataSpineEnemyInstance_Bundle(*portrait, boss->portraitSkin);
    UtilityCode::SetAnimationSpine(*portrait, "idle", true);
}

// Only two states set the status, the button and the visibility of the time; any other leaves them
// as they were, while the countdown and both names are still renewed.
void BossTgThongTin::Setup(const InfoPhoBanPB& info) {
    // Whole seconds, as the server's milliseconds are cut.
    txtTimeRemain->Start(info.timeRemain / MsPerSecond * MsPerSecond);
    if (info.State == Appeared) {
        txtStatus->SetText("Đã xuất hiện");
        btnJoin->SetVisible(true);
        // With 999 ms left the count above starts from 0, so the label stays hidden; from 1000 ms
        // on it shows.
        txtTimeRemain->GetNode().SetActive(info.timeRemain >= MsPerSecond);
    } else if (info.State == NotAppeared) {
        txtStatus->SetText("Chưa xuất hiện");
        btnJoin->SetVisible(false);
        txtTimeRemain->GetNode().SetActive(false);
    }
    txtLastKill->SetPlainText(OrUnknown(info.killerPre));
    txtTopDamage->SetPlainText(OrUnknown(info.top1Damge));
}

void BossTgThongTin::Onclick_JoinSanBoss() {
    if (const WorldBoss* boss = FindBoss(curentPhoBanActionState)) {
        boss->join();
    }
}

WorldBossTab::WorldBossTab(TypeBattle battle, PopupRow info, PopupRow boards, std::vector<Board> shown)
    : infoRow(info), boardRow(boards), boardsShown(std::move(shown)) {
    // `mode` belongs to the base class, so it can't stand in the initializer list.
    mode = battle;
}

void WorldBossTab::Dispose() {
    Pages().CloseAll();
}

std::vector<TabPage> WorldBossTab::SubTabs() {
    std::vector<TabPage> tabs{
        {.caption = "Thông tin", .page = infoRow},
        {.caption = "Hướng dẫn", .page = PhoBanGuide::Row},
    };
    for (const Board& board : boardsShown) {
        // A board's sub-tab names no page and leaves the opening to ShowBoard. The kind is
        // captured by value, as the loop's reference ends before the callback runs.
        tabs.push_back({.caption = board.caption, .then = {this, [this, kind = board.board] { ShowBoard(kind); }}});
    }
    return tabs;
}

void WorldBossTab::ShowBoard(RankingState board) {
    // All boards of a boss share one page, which is told which board to show. The cast also yields
    // null when there is no page, and the note is shown then.
    if (auto* page = dynamic_cast<PhoBanRankingPage*>(Pages().Get(boardRow))) {
        page->ShowBoard(board);
    } else {
        Pages().ShowNote();
    }
}

BossTg::BossTg()
    : WorldBossTab(SAN_BOSS_OMEGA, BossTgThongTin::Row, BossTgXh::Row,
                   {{"Bảng xếp hạng", RankingState::SAN_BOSS_OMEGA}}) {}

void BossTg::Show(TypeBattle battle) {
    curentPbState = battle;
    WorldBossTab::Show(battle);
}

// Three boards after the two fixed sub-tabs make five in all.
BossTgHakieu::BossTgHakieu()
    : WorldBossTab(BOSS_TG_HAKIEU, BossTgHakieuThongTin::Row, BossTgHakieuXh::Row,
                   {{"Hình thái 1", RankingState::TOP_DAMGE_HAKIEU_1},
                    {"Hình thái 2", RankingState::TOP_DAMGE_HAKIEU_2},
                    {"Hình thái 3", RankingState::TOP_DAMGE_HAKIEU_3}}) {}

BossTgCgp::BossTgCgp()
    : WorldBossTab(BOSS_TG_COGIAP, BossTgCgpThongTin::Row, BossTgCgpXh::Row,
                   {{"Số 19", RankingState::TOP_DAMGE_COGIAP_19}, {"Số 20", RankingState::TOP_DAMGE_COGIAP_20}}) {}

} // namespace solvarin
