#include "battlemodes/hub/PopupPhoBan.hpp"
#include "battlemodes/tower/ThapVoTan.hpp"
#include "battlemodes/war/DaiChien.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/world/Fighter.hpp"
#include "sandbox/world/Vitals.hpp"
#include "social/npc/PopupNpcChat1.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/model/MissionData.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/LocalCharacter.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using namespace std::string_literals;
using namespace std::chrono_literals;

/// The battle modes' tabs of the hub, from the HUD's button, against the sandbox's modes.
class BattleTabsJourney : public Journey {
protected:
    void SetUp() override { EnterWorld("PhoBan", 1); }

    static std::int64_t Me() { return Game().Me().GetMyProperties().GetPlayerID(); }

    template <class Action>
    auto OnServer(Action action) {
        const std::int64_t me = Me();
        return Server().Run([&](sandbox::Game& game) { return action(game, *game.FindPlayer(me)); });
    }

    void RaiseTo(std::int32_t level) {
        OnServer([level](sandbox::Game& game, sandbox::Session& session) {
            sandbox::RaiseToLevel(game, session.Me(), level);
        });
        Wait(3 * FrameTime);
    }

    /// A battle folds the HUD's menu away; back home it is unfolded by its button.
    void OpenHub() {
        if (!Shows(Text("Phó bản"))) {
            Tap("PanelBtnFunction/btnClose");
        }
        Tap(Text("Phó bản"));
        WaitFor("PopupPhoBan");
    }

    /// The headers beyond the screenful shown are reached by scrolling the column, down or back up.
    void OpenHeader(const std::string& caption) {
        for (const float dy : {700.0f, -1400.0f}) {
            if (!Shows(Text(caption))) {
                Drag("headerBar", {0, dy});
                Wait(500ms);
            }
        }
        Tap(Text(caption));
    }

    /// Takes this much health from the boss of the player's room, as if the player had struck it.
    void StrikeTheBoss(std::int64_t damage) {
        OnServer([damage](sandbox::Game& game, sandbox::Session& session) {
            for (sandbox::Fighter& unit : sandbox::FightersIn(game, *session.room)) {
                if (unit.monster && !unit.IsDead()) {
                    unit.monster->foe = session.Id();
                    unit.monster->calmAt = game.Now() + 10'000;
                    sandbox::Wound(game, unit, std::min(damage, unit.stats.at(sandbox::Stat::Hp)));
                }
            }
        });
    }

    /// The bodies of the requests under a pair, oldest first, as bytes on the wire.
    std::vector<std::string> Sent(RequestPair request) { return Server().RequestBodies(request); }

    static std::int32_t MapHere() { return Game().Map().idMapCurrent; }

    /// Fells every monster of the player's room, as if the player had.
    void FellEverything() {
        OnServer([](sandbox::Game& game, sandbox::Session& session) {
            for (sandbox::Fighter& unit : sandbox::FightersIn(game, *session.room)) {
                if (unit.monster && !unit.IsDead()) {
                    unit.monster->foe = session.Id();
                    sandbox::Wound(game, unit, unit.stats.at(sandbox::Stat::Hp));
                }
            }
        });
    }
};

TEST_F(BattleTabsJourney, EveryHeaderShowsItsTabAsksForItsStateAndHasAGuide) {
    std::size_t states = Sent(Request::GetInfoPhoBan).size();
    OpenHub();
    PopupPhoBan& hub = *Ui().Popups().GetPopupPhoban();
    const auto headers = PopupPhoBan::Headers();
    for (int header = 0; header < std::ssize(headers); ++header) {
        const PopupPhoBan::Header& row = headers[static_cast<std::size_t>(header)];
        SCOPED_TRACE(std::string(row.caption));
        const std::size_t bosses = Sent(Request::SenInfoBoss).size();
        // The hub opens on the first header, which has asked already.
        if (header != PopupPhoBan::FirstHeader) {
            states = Sent(Request::GetInfoPhoBan).size();
            OpenHeader(std::string(row.caption));
        }
        WaitUntil([&] { return hub.GetTab(header) && hub.GetTab(header)->IsShown(); }, "the header's tab");
        if (row.mode) {
            const std::string body{'\x08', static_cast<char>(*row.mode)};
            WaitUntil([&] { return Sent(Request::GetInfoPhoBan).size() > states; }, "the state asked for");
            EXPECT_EQ(Sent(Request::GetInfoPhoBan).back(), body);
        } else {
            WaitUntil([&] { return Sent(Request::SenInfoBoss).size() > bosses; }, "the boss's state asked for");
        }
        // Every tab with a guide page shows its text; the camps and the hunts carry theirs on the page itself.
        PhoBanTab& tab = *hub.GetTab(header);
        if (tab.GetNode().FindByName("huongDan")) {
            tab.Pages().Open("Hướng dẫn");
            WaitUntil([&] { return tab.Pages().Find<PhoBanGuide>() && tab.Pages().Find<PhoBanGuide>()->IsShown(); },
                      "the guide");
            EXPECT_FALSE(tab.Pages().Find<PhoBanGuide>()->GetNode().GetComponentsInChildren<Label>().empty());
        }
    }
}

TEST_F(BattleTabsJourney, TheTimeTowerIsReadClimbedFloorByFloorAndLeft) {
    RaiseTo(12);
    Server().ForgetRequests();
    OpenHub();
    // The hub lands on the tower, which asks for the state of mode 11.
    WaitFor(Text("Phòng Thời gian"));
    WaitFor(Text("6:00-22:00"));
    EXPECT_THAT(Sent(Request::GetInfoPhoBan), testing::Contains("\x08\x0b"s));
    WaitFor(Text("Tham gia"));
    EXPECT_EQ(TextOf("txtSolanThamGia"), "0");

    // The daily board asks for board 9, holding no version yet, and shows as many positions as its rewards go.
    Tap(Text("Thưởng ngày"));
    WaitFor(Text("Tầng: "));
    EXPECT_EQ(Sent(Request::GetRankInfo).back(), "\x08\x09"s);
    auto* board = Ui().GetPopupLayer().GetComponentInChildren<ThapVoTanPhanThuongNgay>();
    ASSERT_NE(board, nullptr);
    EXPECT_GT(board->GetNumberOfCells(), 0u);
    EXPECT_LE(board->GetNumberOfCells(), Ui().Catalogues().GetListGifRank(RankingState::ThapVoCuc).size());

    Tap(Text("Thông tin"));
    Tap(Text("Tham gia"));
    EXPECT_EQ(Sent(Request::JoinMapThuThach).back(), ""s); // area 0, the default, is not written
    WaitUntil([] { return MapHere() == 3000; }, "the tower's first floor");
    EXPECT_FALSE(Shows("PopupPhoBan"));
    WaitFor(Text("Tầng: 1"));

    // Each floor pays its silver as it is cleared.
    FellEverything();
    WaitFor("PopupReward");
    Tap("PopupReward/btnClose1");
    WaitUntil([] { return MapHere() == 3001; }, "the second floor");
    WaitFor(Text("Tầng: 2"));

    Tap("btnThoatPhoBan");
    WaitUntil([] { return TypeBattle{Game().Map().TypeMapCurrent()} == TypeBattle::NORMAL; }, "the way home");

    // Back in the hub, the run counts and the first floor stands as the best of the day.
    OpenHub();
    WaitUntil([this] { return TextOf("txtSolanThamGia") == "1"; }, "the run counted");
    EXPECT_EQ(TextOf("txtTang"), "1");
}

TEST_F(BattleTabsJourney, TheEventMapIsASecondTowerWhoseMonstersLeaveIngredients) {
    RaiseTo(12);
    OpenHub();
    Tap(Text("Tháp Sự Kiện"));
    WaitFor(Text("Map Sự Kiện"));
    WaitFor(Text("6:00-22:30"));
    Tap(Text("Tham gia"));
    WaitUntil([] { return MapHere() == 8000; }, "the event's field");
    EXPECT_EQ(Game().Map().TypeMapCurrent(), TypeBattle::THAP_SU_KIEN);
    FellEverything();
    WaitUntil(
        [] {
            std::int64_t held = 0;
            for (const std::int32_t item : {15001, 15002, 15003, 15004}) {
                held += Game().Inventory().LaySoLuongVatPham(item);
            }
            return held == 6;
        },
        "six ingredients");
}

TEST_F(BattleTabsJourney, ACampaignMarksTheLevelBracketAndIsFoughtMapByMap) {
    RaiseTo(35);
    OpenHub();
    Tap(Text("Chiến Dịch"));
    WaitFor(Text("Mười cứ điểm"));
    EXPECT_THAT(Sent(Request::GetInfoPhoBan), testing::Contains("\x08\x04"s));
    Tap(Text("Tham gia"));
    WaitUntil([] { return Game().Map().TypeMapCurrent() == TypeBattle::DOANH_TRAI; }, "the camp");
    EXPECT_EQ(MapHere(), 1001);
    WaitFor(Text("Mốc:"));

    FellEverything();
    WaitUntil([] { return MapHere() == 1002; }, "the camp's second map");
    Tap("btnThoatPhoBan");
    WaitUntil([] { return TypeBattle{Game().Map().TypeMapCurrent()} == TypeBattle::NORMAL; }, "the way home");
    OpenHub();
    Tap(Text("Chiến Dịch"));
    WaitUntil([this] { return TextOf("txtSolanThamGia") == "1"; }, "the run counted");
}

TEST_F(BattleTabsJourney, TheGreatWarIsJoinedInAnAreaChosenByItsCrowdAndBonus) {
    OpenHub();
    Tap(Text("Đại Chiến"));
    WaitFor(Text("Đã mở"));
    EXPECT_THAT(Sent(Request::GetInfoPhoBan), testing::Contains("\x08\x05"s));
    Tap(Text("Tham gia"));
    WaitFor("PopupKhuVucDaiChien");
    WaitFor(Text("gốc)"));
    EXPECT_EQ(Ui().Popups().GetPopupKhuVucDaiChien<PopupKhuVucDaiChien>()->GetNumberOfCells(), 7u);
    Tap(Text("9/20"));
    EXPECT_EQ(Sent(Request::JoinDaiChienMorvath).back(), "\x08\x02"s);
    WaitUntil([] { return Game().Map().TypeMapCurrent() == TypeBattle::DAI_CHIEN_MORVATH; }, "the battlefield");
    EXPECT_EQ(MapHere(), 2000);
    EXPECT_FALSE(Shows("PopupPhoBan"));
    EXPECT_FALSE(Shows("PopupKhuVucDaiChien"));
    WaitFor(Text("Khu 2"));

    const std::int64_t bags = Game().Inventory().LaySoLuongVatPham(434);
    FellEverything();
    WaitUntil([bags] { return Game().Inventory().LaySoLuongVatPham(434) == bags + 4; }, "a bag for each guard");
    Tap("btnThoatPhoBan");
    WaitUntil([] { return TypeBattle{Game().Map().TypeMapCurrent()} == TypeBattle::NORMAL; }, "the way home");

    // The black star's blessing, from a village master's services.
    Ui().Popups().ShowNpcChat1(3, QuestButton::Hidden, nullptr);
    Tap(Text("Chọn Phù Phép"));
    WaitFor("PopupPhuPhepSaoDen");
    Tap("btnPPKi");
    WaitFor(Text("Đã nhận phù phép sao đen: KI"));
    EXPECT_EQ(Sent(Request::ChonPhuPhepSaoDen).back(), "\x08\x02"s);
    EXPECT_FALSE(Shows("PopupPhuPhepSaoDen"));
}

TEST_F(BattleTabsJourney, AHuntedBossIsChosenJoinedFelledAndThenWaitsForItsRenewal) {
    OpenHub();
    Tap(Text("Săn Boss"));
    WaitFor(Text("Hỏa Ma Vương"));
    WaitFor("btnJoinMapBoss");
    // Asked for by its skin, 520.
    EXPECT_EQ(Sent(Request::SenInfoBoss).back(), "\x08\x88\x04"s);
    Tap("btnJoinMapBoss");
    EXPECT_EQ(Sent(Request::PlayerJoinSpecialByIdBoss).back(), "\x08\x01"s);
    WaitUntil([] { return Game().Map().TypeMapCurrent() == TypeBattle::SAN_BOSS; }, "the boss's lair");
    // Hang Cự Thú, the lair that its panel names.
    EXPECT_EQ(MapHere(), 5000);
    // The hunt leaves the hub open over the lair.
    Tap("PopupPhoBan/btnClose");

    const auto held = [] {
        std::int64_t count = 0;
        for (const std::int32_t item : {206, 2, 5}) {
            count += Game().Inventory().LaySoLuongVatPham(item);
        }
        return count;
    };
    const std::int64_t before = held();
    FellEverything();
    WaitUntil([&] { return held() > before; }, "one of the boss's drops");
    WaitUntil([] { return TypeBattle{Game().Map().TypeMapCurrent()} == TypeBattle::NORMAL; }, "the way home", 10s);

    OpenHub();
    Tap(Text("Săn Boss"));
    WaitUntil([this] { return TextOf("txtLastKill") == "PhoBan"; }, "the last killer");
    WaitFor(Text("Thời gian làm mới 00:0"));
    EXPECT_FALSE(Shows("btnJoinMapBoss"));
}

TEST_F(BattleTabsJourney, AWorldBossIsFoughtInItsLairWithItsDamageBoardAndPaysItsKiller) {
    OpenHub();
    OpenHeader("Boss Omega");
    WaitFor(Text("Đã xuất hiện"));
    EXPECT_THAT(Sent(Request::GetInfoPhoBan), testing::Contains("\x08\x13"s));
    Tap(Text("Bảng xếp hạng"));
    WaitFor(Text("Điểm: "));
    Tap(Text("Thông tin"));
    Tap(Text("Tham gia"));
    WaitUntil([] { return Game().Map().TypeMapCurrent() == TypeBattle::SAN_BOSS_OMEGA; }, "the Omega's lair");
    EXPECT_EQ(MapHere(), 5000);
    EXPECT_FALSE(Shows("PopupPhoBan"));

    // A second player joins the fight; the damage board ranks both, the player's own line last.
    sandbox::Bot other{Server(), "DongDoi", 2};
    other.Send(Request::SendJoinRoom, {0, 0, 1});
    other.Send(Request::JoinSanBossOmega);
    StrikeTheBoss(50'000);
    WaitFor("PanelPbBoss");
    WaitUntil([this] { return TextOf("PanelPbBoss/myXh").find("1") != std::string::npos; }, "first on the board");
    EXPECT_THAT(TextOf("PanelPbBoss"), testing::HasSubstr("PhoBan"));

    const std::int64_t chests = Game().Inventory().LaySoLuongVatPham(867);
    StrikeTheBoss(10'000'000);
    WaitUntil([chests] { return Game().Inventory().LaySoLuongVatPham(867) == chests + 1; }, "the killer's chest");
    Tap("PopupReward/btnClose1");
    WaitUntil([] { return TypeBattle{Game().Map().TypeMapCurrent()} == TypeBattle::NORMAL; }, "the way home", 10s);

    // The page names the killer and the top damage now, and the boss is gone until its next round.
    OpenHub();
    OpenHeader("Boss Omega");
    WaitFor(Text("Chưa xuất hiện"));
    EXPECT_EQ(TextOf("txtLastKill"), "PhoBan");
    EXPECT_EQ(TextOf("txtTopDamage"), "PhoBan");
}

} // namespace
} // namespace solvarin
