#include "battlemodes/events/Dautruong.hpp"
#include "battlemodes/hub/PopupPhoBan.hpp"
#include "tests/support/Journey.hpp"
#include "tools/drive/Routes.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/CurrentMap.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using testing::HasSubstr;

/// The battle-mode hub from the HUD's button, against the sandbox's clock: at the start the arena and the junior
/// tournament take names, the clan war is shut, the squad war and the premier tournament are under way, and the
/// mountain is open.
class BattleHubJourney : public Journey {
protected:
    void SetUp() override { EnterWorld("PhoBan", 1); }

    void OpenHub() {
        Tap(Text("Phó bản"));
        WaitFor("PopupPhoBan");
    }

    void Header(std::string_view caption, std::string_view tab) {
        Tap(Text(std::string(caption)));
        WaitFor(fmt::format("{}/thongTin", tab));
    }

    void AwaitMode(TypeBattle mode) {
        WaitUntil([mode] { return Game().Map().TypeMapCurrent() == mode; }, "the map of the mode");
        AwaitMap(*this);
    }

    void WaitForStatus(std::string_view tab, std::string_view status) {
        const std::string path = fmt::format("{}/txtBaoDanh", tab);
        WaitUntil([&] { return Shows(path) && TextOf(path) == status; }, status);
    }
};

TEST_F(BattleHubJourney, TheArenaIsRegisteredForByTapsAndItsBoardsShowTheirRewards) {
    OpenHub();
    Header("Đấu Trường", "Dautruong");
    // The state, then the players registered so far.
    WaitForStatus("Dautruong", "12 Người chơi tham gia");
    EXPECT_THAT(TextOf("Dautruong/txtTime"), HasSubstr("Thời gian còn: 3 Phút"));
    Tap("Dautruong/btnJoin");
    WaitUntilGone("PopupPhoBan");

    OpenHub();
    Header("Đấu Trường", "Dautruong");
    WaitForStatus("Dautruong", "13 Người chơi tham gia");
    EXPECT_EQ(TextOf("Dautruong/txtbtn"), "Đã báo danh");
    EXPECT_FALSE(Shows("Dautruong/btnJoin"));

    Tap(Text("BXH Tuần"));
    WaitFor("Dautruong/Cell 0");
    EXPECT_EQ(TextOf("Dautruong/TextTitle"), "Phần thưởng Tuần");
    // As many positions as the board has rows of rewards, each with its own.
    const auto* board = Ui().Popups().GetPopupPhoban()->GetDauTruong()->Pages().Find<DauTruongBxh>();
    EXPECT_EQ(board->GetNumberOfCells(), 5u);
    EXPECT_TRUE(Shows("Dautruong/Cell 0/GifSlot"));
    Tap(Text("BXH Tháng"));
    WaitUntil([this] { return TextOf("Dautruong/TextTitle") == "Phần thưởng Tháng"; }, "the monthly board");
    WaitFor("Dautruong/Cell 0");
    Tap(Text("Hướng dẫn"));
    WaitFor("Dautruong/huongDan");
    EXPECT_FALSE(Shows("Dautruong/Cell 0"));
    Tap("PopupPhoBan/btnClose");

    // When the round is fought, the player is taken to the arena with its time on the HUD, and brought back after.
    Server().Advance(4min);
    AwaitMode(TypeBattle::DAI_HOI_VO_THUAT);
    WaitFor("phoBanTimeCountUI");
    Server().Advance(4min);
    WaitFor(Text("Đấu Trường kết thúc: +10 điểm"));
    AwaitMode(TypeBattle::NORMAL);
}

TEST_F(BattleHubJourney, EveryRegistrationEventShowsItsStateAndTheMountainLeadsInAndBack) {
    OpenHub();
    struct Visit {
        std::string_view caption;
        std::string_view tab;
        std::string_view status;
    } visits[] = {
        {"Bang Hội Chiến", "GiaTocChien", "Chưa mở"},
        {"Tiểu Đội Chiến", "TieuDoiChien", "Đang diễn ra"},
        {"ĐHVT Nhi Đồng", "DhvtNhiDong", "12 Người chơi tham gia"},
        {"ĐHVT Ngoại Hạng", "DhvtNgoaiHang", "Đang diễn ra"},
    };
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.caption);
        Header(visit.caption, visit.tab);
        WaitForStatus(visit.tab, visit.status);
        EXPECT_FALSE(Shows(fmt::format("{}/btnJoin", visit.tab)) && visit.status != "12 Người chơi tham gia");
    }

    Tap(Text("Sơn Thủy PK"));
    WaitUntil([this] { return Shows("SonThuyPK/txtStatus") && TextOf("SonThuyPK/txtStatus") == "Đã mở"; }, "open");
    Tap("SonThuyPK/btnJoin");
    AwaitMode(TypeBattle::SON_THUY_PK);
    // The hub stays open over the mountain.
    EXPECT_TRUE(Shows("PopupPhoBan"));
    Tap("PopupPhoBan/btnClose");
    Tap("btnThoatPhoBan");
    AwaitMode(TypeBattle::NORMAL);
}

} // namespace
} // namespace solvarin
