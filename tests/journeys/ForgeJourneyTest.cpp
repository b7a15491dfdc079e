#include "core/text/NumberFormat.hpp"
#include "progression/forge/PopupCuongHoa.hpp"
#include "progression/forge/TabCuongHoa.hpp"
#include "protocol/Records.hpp"
#include "sandbox/world/Bag.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/model/MyInventory.hpp"
#include "world/state/InventoryState.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using testing::HasSubstr;

constexpr std::int32_t Sword = 1001, TrainingHat = 2001, Trousers = 3001, Armour = 4001, Shoes = 5001, Ring = 6001;
constexpr std::int32_t Gloves = 7001, Jewel = 8001, Cape = 9001, Mount = 12001;
constexpr std::int32_t Crystal = 9, EnhancementStone = 11, DivineStone = 12, ProtectionB = 67, ProtectionA = 68;
constexpr std::int32_t Clover = 70, BasicTicket = 241, TicketA = 64, Ruby = 14001, Book = 502, OtherBook = 504;
constexpr std::int32_t OneStarOrb = 259, TwoStarOrb = 260, ThreeStarOrb = 261;

/// The forge, played by taps against the sandbox's rules.
class ForgeJourney : public Journey {
protected:
    void SetUp() override {
        EnterWorld("ThoRen", 1);
        if (Shows(Text("Bỏ qua"))) {
            Tap(Text("Bỏ qua"));
        }
        Tap(Text("Lò rèn"));
        WaitFor("PopupCuongHoa/contentBag");
        Wait(100ms);
    }

    static PopupCuongHoa& Forge() { return *Ui().Popups().Get<PopupCuongHoa>(); }
    static const MyInventory& Inventory() { return Game().Inventory().GetMyInventory(); }

    /// The first piece or stack of the bag with this catalogue id.
    static const Struct_InfoItemSlot& InBag(std::int32_t infoId) {
        for (const Struct_InfoItemSlot& item : Inventory().Slots()[ItemState::TUI_DO]) {
            if (item.IdInfo() == infoId) {
                return item;
            }
        }
        throw std::runtime_error("not in the bag");
    }

    /// The grid's cell on show of this catalogue id, or null.
    static ItemSlotUI* Cell(std::int32_t infoId) {
        for (ItemSlotUI* cell : Forge().Cells()) {
            if (cell->IdItem != 0 && cell->idInfoItem == infoId && cell->GetNode().IsActiveInHierarchy()) {
                return cell;
            }
        }
        return nullptr;
    }

    /// Of every cell on show.
    static std::int64_t GridCount(std::int32_t infoId) {
        std::int64_t count = 0;
        for (const ItemSlotUI* cell : Forge().Cells()) {
            if (cell->IdItem != 0 && cell->idInfoItem == infoId && cell->GetNode().IsActiveInHierarchy()) {
                count += cell->valueCount;
            }
        }
        return count;
    }

    /// The tab's slot that holds this catalogue id, or null.
    static ItemSlotUI* Held(std::int32_t infoId) {
        ForgeTab* tab = Forge().CurrentTab();
        for (ItemSlotUI* slot : tab->GetNode().GetComponentsInChildren<ItemSlotUI>(Search::ActiveOnly)) {
            if (slot->IdItem != 0 && slot->idInfoItem == infoId && slot->GetState() == ItemState::Slot_CUONGHOA) {
                return slot;
            }
        }
        return nullptr;
    }

    void TapSlot(ItemSlotUI& slot) {
        Node& node = slot.GetNode();
        const std::string name(node.Name());
        node.SetName("wanted");
        Tap("wanted/thisBtn");
        node.SetName(name);
    }

    /// Through the item's popup; `count` answers the tab's question of how many.
    void PutIn(std::int32_t infoId, const char* count = nullptr) {
        WaitUntil([=] { return Cell(infoId) != nullptr; }, "the item in the grid");
        TapSlot(*Cell(infoId));
        Tap(Text("Đặt Vào"));
        if (count) {
            Type("inputFieldYesNo", count);
            Tap("InputFieldyesBtn");
        }
        Wait(100ms);
    }

    void TakeOut(std::int32_t infoId) {
        TapSlot(*Held(infoId));
        Tap(Text("Bỏ Ra"));
        Wait(100ms);
    }

    /// Runs in the sandbox on the one player's session.
    template <class Action>
    void OnServer(Action action) {
        Server().Run([&](sandbox::Game& game) { action(*game.Players().front()); });
        Wait(200ms);
    }

    void DismissToast(std::string_view text) { WaitFor(Text(std::string(text))); }
};

/// What each tab takes and refuses, for the cases that every tab shares.
struct BenchRow {
    std::string_view caption;
    std::int32_t takes;   ///< A catalogue id that the tab accepts alone.
    std::int32_t refuses; ///< One that it offers and refuses.
    std::string_view refusal;
    const char* action;          ///< The button that sends.
    std::int32_t another;        ///< A second piece that the tab takes alone; 0 for none.
    const char* count = nullptr; ///< What to answer when the tab asks how many.
};

// Each row's first piece leaves the bag on the way, so no later row uses it.
const BenchRow Benches[] = {
    {"Cường hóa", TrainingHat, Jewel, "Trang bị đã đạt cấp tối đa", "btnUpgrade", Gloves},
    {"Nâng sao", Trousers, Clover, "Bạn cần đặt trang bị nâng cấp vào trước", "btnUpgrade", Shoes},
    {"Chuyển hóa", Sword, Gloves, "Trang bị cần có cấp độ cường hoá cao hơn +7", "btnUpgrade", Ring},
    {"Khảm ngọc", Ring, Ruby, "Chưa có trang bị nào được đặt vào", "btnKham", Jewel},
    {"Đột phá", Jewel, 0, "", "btnUpgrade", 0},
    {"Tái chế", Book, 0, "", "btnTaiChe", OtherBook},
    {"Ghép Solvarin", TwoStarOrb, OneStarOrb, "Không thể thực hiện với Solvarin 1 sao!", "btnTaiChe", 0, "7"},
    {"Nâng cấp", Cape, Clover, "Bạn cần đặt trang bị nâng cấp vào trước", "btnUpgrade", Mount},
    {"Nâng ngọc", Ruby, Clover, "Bạn cần đặt đủ ngọc khảm vào trước", "_btnConfirm", 0},
};

TEST_F(ForgeJourney, EveryTabPutsInTakesOutFollowsTheBagRefusesAndRests) {
    for (const BenchRow& bench : Benches) {
        SCOPED_TRACE(std::string(bench.caption));
        Tap(Text(std::string(bench.caption)));
        Wait(100ms);
        ForgeTab& tab = *Forge().CurrentTab();

        // Resting: the action button wakes a second after the tab shows, and rests again after each use.
        const auto resting = [&] { return !WaitFor(bench.action).GetComponent<Button>()->IsInteractable(); };
        EXPECT_TRUE(resting());
        Wait(1100ms);
        EXPECT_FALSE(resting());
        Tap(bench.action);
        EXPECT_TRUE(resting());
        Wait(1100ms);
        EXPECT_FALSE(resting());

        // Put in: what the tab holds leaves the grid.
        const std::int64_t id = InBag(bench.takes).Id();
        const std::int64_t before = GridCount(bench.takes);
        PutIn(bench.takes, bench.count);
        ASSERT_NE(Held(bench.takes), nullptr);
        EXPECT_EQ(tab.GetEquipSlotId(), id);
        EXPECT_EQ(GridCount(bench.takes), before - Held(bench.takes)->valueCount);

        // Take out: back to the grid.
        TakeOut(bench.takes);
        EXPECT_EQ(tab.GetEquipSlotId(), 0);
        EXPECT_EQ(GridCount(bench.takes), before);

        // Refusal: a toast, and nothing moves.
        if (bench.refuses != 0) {
            PutIn(bench.refuses);
            DismissToast(bench.refusal);
            EXPECT_EQ(tab.GetEquipSlotId(), 0);
            EXPECT_NE(Cell(bench.refuses), nullptr);
        }

        // Update: a piece that leaves the bag leaves the tab; the next one stays through later updates.
        PutIn(bench.takes, bench.count);
        const bool piece = InBag(bench.takes).EquipData != nullptr;
        OnServer([&](sandbox::Session& me) {
            if (piece) {
                sandbox::Bag::RemoveEquipment(me, id);
            } else {
                sandbox::Bag::Take(me.game, me.Me(), bench.takes, sandbox::Bag::Count(me.Me(), bench.takes));
            }
        });
        EXPECT_EQ(tab.GetEquipSlotId(), 0);
        EXPECT_EQ(GridCount(bench.takes), piece ? before - 1 : 0);
        if (bench.another != 0) {
            PutIn(bench.another);
            OnServer([](sandbox::Session& me) { sandbox::Bag::Give(me.game, me.Me(), {{Crystal, 1}}, {}); });
            EXPECT_EQ(tab.GetEquipSlotId(), InBag(bench.another).Id());
            TakeOut(bench.another);
        }
    }
}

TEST_F(ForgeJourney, EnhancesWithAStoneAndACloverAndShowsTheNewLevel) {
    const std::int64_t hat = InBag(TrainingHat).Id();
    ASSERT_EQ(hat, (std::int64_t{1} << 32) + 100'004)
        << "the request below is written for this id, which 32 bits cannot hold";
    const std::int64_t stones = Inventory().LaySoLuongVatPham(EnhancementStone);
    const std::int64_t crystals = Inventory().LaySoLuongVatPham(Crystal);
    const std::int64_t clovers = Inventory().LaySoLuongVatPham(Clover);

    // Stones and clovers wait for their piece.
    PutIn(Clover);
    DismissToast("Bạn cần đặt trang bị nâng cấp vào trước");
    PutIn(TrainingHat);
    EXPECT_EQ(TextOf("EquipLevelTitle"), "Cấp cường hoá: +0");
    EXPECT_EQ(TextOf("rate"), "100%");
    EXPECT_EQ(TextOf("kimlangReq"), "500");
    EXPECT_EQ(TextOf("downUpgrade"), "Thất bại trở về cấp: 0");
    // The preview is a record of its own: the bag's piece keeps its level.
    EXPECT_EQ(InBag(TrainingHat).EquipData->level, 0);
    PutIn(ProtectionA);
    DismissToast("Đá bảo vệ không hợp lệ");
    PutIn(ProtectionB);
    PutIn(Clover);
    EXPECT_EQ(GridCount(Clover), 0);
    EXPECT_EQ(Held(Clover)->valueCount, clovers);
    EXPECT_EQ(GridCount(ProtectionB), 0);

    Wait(1100ms);
    Server().ForgetRequests();
    Tap("btnUpgrade");
    DismissToast("Nâng cấp thành công!");
    WaitUntil([this] { return TextOf("EquipLevelTitle") == "Cấp cường hoá: +1"; }, "the new level");
    // Written by hand: the piece, a protection stone, a clover and silver.
    const std::string expected("\x08\xa4\x8d\x86\x80\x10\x10\x01\x18\x01\x20\x01", 12);
    EXPECT_EQ(Server().RequestBodies(Request::UpgradeEquip), std::vector<std::string>{expected});

    // The price was taken, the piece kept in the tab, and the stone and clover taken again with what is left.
    EXPECT_EQ(Inventory().LaySoLuongVatPham(EnhancementStone), stones - 3);
    EXPECT_EQ(Inventory().LaySoLuongVatPham(Crystal), crystals - 2);
    EXPECT_EQ(Held(Clover)->valueCount, clovers - 1);
    EXPECT_EQ(Held(ProtectionB)->valueCount, 2);
    EXPECT_EQ(TextOf("DaCuongHoaReq"), std::to_string(stones - 3) + "/6");
    EXPECT_EQ(TextOf("rate"), "100%");
    EXPECT_EQ(TextOf("kimlangReq"), "1,000");
    EXPECT_EQ(Cell(TrainingHat), nullptr);

    // A material that runs out shows 0, and the button refuses.
    OnServer([](sandbox::Session& me) {
        sandbox::Bag::Take(me.game, me.Me(), Crystal, sandbox::Bag::Count(me.Me(), Crystal));
    });
    EXPECT_THAT(TextOf("PhaLeReq"), HasSubstr("0/4"));
    Wait(1100ms);
    Tap("btnUpgrade");
    DismissToast("Không đủ nguyên vật liệu để cường hóa");
    EXPECT_EQ(Server().RequestBodies(Request::UpgradeEquip).size(), 1u);

    // A piece at its highest level is refused.
    PutIn(Jewel);
    DismissToast("Trang bị đã đạt cấp tối đa");
}

TEST_F(ForgeJourney, AddsAStarWithACloverAndRefusesWithoutCrystals) {
    Tap(Text("Nâng sao"));
    const std::int64_t crystals = Inventory().LaySoLuongVatPham(Crystal);
    const std::int64_t silver = Inventory().LaySoLuongVatPham(1);
    PutIn(Trousers);
    EXPECT_EQ(TextOf("EquipLevelTitle"), "Đục lỗ trang bị: 0 Sao");
    EXPECT_EQ(TextOf("rate"), "80%");
    EXPECT_EQ(TextOf("kimlangReq"), "2,000");
    EXPECT_EQ(TextOf("textTitleXuKimlang"), " Tiêu hao Bạc:");
    Tap("ToggleKimlang");
    EXPECT_EQ(TextOf("textTitleXuKimlang"), " Tiêu hao Vàng:");
    Tap("ToggleXu");
    // Twice 80 % shows as a certainty, and is one for the sandbox.
    PutIn(Clover);
    EXPECT_EQ(TextOf("rate"), "100%");

    Wait(1100ms);
    Server().ForgetRequests();
    Tap("btnUpgrade");
    DismissToast("Nâng cấp thành công!");
    WaitUntil([this] { return TextOf("EquipLevelTitle") == "Đục lỗ trang bị: 1 Sao"; }, "the new star");
    // Written by hand: the piece, a clover and silver.
    const std::int64_t trousers = InBag(Trousers).Id();
    std::string expected("\x08", 1);
    for (std::int64_t rest = trousers; rest > 0; rest >>= 7) {
        expected += static_cast<char>((rest & 0x7f) | (rest > 0x7f ? 0x80 : 0));
    }
    expected += std::string("\x10\x01\x18\x01", 4);
    EXPECT_EQ(Server().RequestBodies(Request::EquipUpStar), std::vector<std::string>{expected});
    EXPECT_EQ(InBag(Trousers).Star(), 1);
    EXPECT_EQ(Inventory().LaySoLuongVatPham(Crystal), crystals - 5);
    EXPECT_EQ(Inventory().LaySoLuongVatPham(1), silver - 2000);
    EXPECT_EQ(TextOf("kimlangReq"), "4,000");

    OnServer([](sandbox::Session& me) {
        sandbox::Bag::Take(me.game, me.Me(), Crystal, sandbox::Bag::Count(me.Me(), Crystal));
    });
    EXPECT_THAT(TextOf("PhaLeReq"), HasSubstr("0/10"));
    Wait(1100ms);
    Tap("btnUpgrade");
    DismissToast("Không đủ nguyên vật liệu để cường hóa");
}

TEST_F(ForgeJourney, BreaksThroughAboveFifteenAndThenRollsTheStatsAgain) {
    Tap(Text("Đột phá"));
    Wait(1100ms);
    Tap("btnUpgrade");
    DismissToast("Không có trang bị để cường hóa");
    EXPECT_EQ(Cell(Ring), nullptr) << "only pieces above +15 are offered";
    PutIn(Jewel);
    EXPECT_EQ(TextOf("btnLabel"), "Đột phá");
    EXPECT_EQ(TextOf("rate"), "50%");
    EXPECT_EQ(TextOf("kimlangReq"), "10,000");
    // Enough stones to try until it works.
    OnServer([](sandbox::Session& me) { sandbox::Bag::Give(me.game, me.Me(), {{DivineStone, 400}}, {}); });
    for (int attempt = 0; attempt < 20 && TextOf("btnLabel") == "Đột phá"; ++attempt) {
        Wait(1100ms);
        Tap("btnUpgrade");
        Wait(300ms);
    }
    EXPECT_EQ(TextOf("btnLabel"), "Làm mới chỉ số");
    EXPECT_FALSE(Shows("rate"));
    EXPECT_FALSE(InBag(Jewel).EquipData->propsThanThanh.empty());

    // Broken through, the piece goes on to +20.
    Tap(Text("Cường hóa"));
    PutIn(Jewel);
    EXPECT_EQ(TextOf("EquipLevelTitle"), "Cấp cường hoá: +16");
}

TEST_F(ForgeJourney, UpgradesAnAccessoryAndWarnsBeforeTheLevelsThatLoseIt) {
    Tap(Text("Nâng cấp"));
    EXPECT_EQ(Cell(TrainingHat), nullptr) << "only accessories and clovers are offered";
    PutIn(Cape);
    EXPECT_EQ(TextOf("EquipLevelTitle"), "Cấp nâng cấp: +0");
    EXPECT_THAT(TextOf("TinhThachReq"), HasSubstr("/4"));
    EXPECT_EQ(TextOf("kimlangReq"), "1,000");
    PutIn(Clover);
    EXPECT_EQ(TextOf("rate"), "100%");
    Wait(1100ms);
    Tap("btnUpgrade");
    DismissToast("Nâng cấp thành công!");
    WaitUntil([this] { return TextOf("EquipLevelTitle") == "Cấp nâng cấp: +1"; }, "the new level");

    // At +3 the clover is not allowed, and a failure would cost the cape: the player is asked first.
    const std::int64_t cape = InBag(Cape).Id();
    OnServer([&](sandbox::Session& me) {
        EquipPB& piece = *sandbox::Bag::FindEquipment(me.Me(), cape);
        piece.Level = 3;
        me.Send(CMDClient::UPDATE_EQUIP, piece);
    });
    DismissToast("Không được sử dụng cỏ may mắn ở mốc nâng cấp này");
    EXPECT_EQ(TextOf("EquipLevelTitle"), "Cấp nâng cấp: +3");
    EXPECT_EQ(Held(Clover), nullptr);
    Wait(1100ms);
    Server().ForgetRequests();
    Tap("btnUpgrade");
    WaitFor(Text("Nâng cấp thất bại ở mốc 4, 8 và 10 sẽ mất trang bị. Bạn có muốn tiếp tục?"));
    Tap(Text("Từ chối"));
    EXPECT_TRUE(Server().RequestBodies(Request::OtherUpgrade).empty());
}

TEST_F(ForgeJourney, TransfersTheLevelToAnUntouchedPieceForATicket) {
    Tap(Text("Chuyển hóa"));
    Wait(1100ms);
    Tap("btnUpgrade");
    DismissToast("Không có trang bị để chuyển hóa");
    const std::int64_t ring = InBag(Ring).Id(), armour = InBag(Armour).Id();
    PutIn(Ring);
    EXPECT_EQ(TextOf("VeChuyenReq"), "2/1");
    PutIn(Sword);
    DismissToast("Trang bị phải là trang bị nguyên bản!");
    PutIn(Armour);
    Wait(1100ms);
    Tap("btnUpgrade");
    WaitUntil([&] { return Inventory().GetEquipData(armour)->level == 9; }, "the level passed on");
    EXPECT_EQ(Inventory().GetEquipData(ring)->level, 0);
    EXPECT_EQ(Inventory().LaySoLuongVatPham(BasicTicket), 1);
    EXPECT_EQ(Forge().CurrentTab()->GetEquipSlotId(), 0);
    EXPECT_NE(Cell(Ring), nullptr);
    EXPECT_NE(Cell(Armour), nullptr);
}

TEST_F(ForgeJourney, InlaysAGemIntoTheNextSocketAndTakesThemAllOut) {
    Tap(Text("Khảm ngọc"));
    PutIn(Ruby);
    DismissToast("Chưa có trang bị nào được đặt vào");
    PutIn(Gloves);
    DismissToast("Trang bị chưa có ô để khảm");
    // The ring has one socket and no gem: the first socket's price.
    PutIn(Ring);
    EXPECT_EQ(TextOf("kimlangReq"), "20,000");
    EXPECT_EQ(TextOf("kcReq"), "0");
    const std::int64_t silver = Inventory().LaySoLuongVatPham(1);
    const std::int64_t ruby = InBag(Ruby).Id();
    PutIn(Ruby);
    Wait(1100ms);
    Tap("btnKham");
    DismissToast("Khảm thành công");
    WaitUntil([&] { return !InBag(Ring).ListNgocKham().empty(); }, "the gem set");
    EXPECT_EQ(InBag(Ring).ListNgocKham().front(), ruby);
    EXPECT_EQ(Inventory().LaySoLuongVatPham(1), silver - 20'000);
    // The piece stays with its gem drawn; its only socket is taken, so the next price is the second row's.
    EXPECT_NE(Held(Ring), nullptr);
    EXPECT_EQ(TextOf("kimlangReq"), "30,000");
    EXPECT_EQ(Cell(Ruby) == nullptr || Cell(Ruby)->IdItem != ruby, true);

    Tap("btnThao");
    Tap(Text("Đồng ý"));
    DismissToast("Gỡ Thành công");
    WaitUntil([&] { return InBag(Ring).ListNgocKham().empty(); }, "the gems out");
    EXPECT_EQ(TextOf("kimlangReq"), "20,000");
    // Taking the piece out empties both slots.
    TakeOut(Ring);
    EXPECT_EQ(Forge().CurrentTab()->GetEquipSlotId(), 0);
}

TEST_F(ForgeJourney, CombinesOrbsInSevens) {
    Tap(Text("Ghép Solvarin"));
    PutIn(OneStarOrb);
    DismissToast("Không thể thực hiện với Solvarin 1 sao!");
    PutIn(ThreeStarOrb);
    DismissToast("Số Solvarin hiện tại không đủ để thực hiện!");
    PutIn(TwoStarOrb, "6");
    DismissToast("Giá trị nhập cần lớn hơn 7!");
    const std::int64_t twos = Inventory().LaySoLuongVatPham(TwoStarOrb);
    const std::int64_t ones = Inventory().LaySoLuongVatPham(OneStarOrb);
    PutIn(TwoStarOrb, "20");
    // Twenty is cut to fourteen; the rest stays in the grid.
    EXPECT_EQ(Held(TwoStarOrb)->valueCount, 14);
    EXPECT_EQ(GridCount(TwoStarOrb), twos - 14);
    EXPECT_THAT(TextOf("inputCount"), HasSubstr("14"));
    Wait(1100ms);
    Tap("btnTaiChe");
    DismissToast("Ghép thành công");
    WaitUntil([&] { return Inventory().LaySoLuongVatPham(OneStarOrb) == ones + 2; }, "two orbs of one star");
    EXPECT_EQ(Inventory().LaySoLuongVatPham(TwoStarOrb), twos - 14);
    EXPECT_EQ(Forge().CurrentTab()->GetEquipSlotId(), 0);
    Wait(1100ms);
    Tap("btnTaiChe");
    DismissToast("Không có vật phẩm để tái chế!");
}

TEST_F(ForgeJourney, RecyclesAPieceForSilverAndBooksForTickets) {
    Tap(Text("Tái chế"));
    EXPECT_EQ(Cell(Gloves), nullptr) << "pieces below +8 are not offered";
    // The ring is +9 with one star: 20,000,000 and 50,000 silver.
    PutIn(Ring);
    EXPECT_EQ(TextOf("valueCount"), UtilityCode::FormatLongNumber(20'050'000, 2));
    TakeOut(Ring);
    const std::int64_t books = Inventory().LaySoLuongVatPham(Book);
    const std::int64_t tickets = Inventory().LaySoLuongVatPham(TicketA);
    ASSERT_EQ(books, 1);
    PutIn(Book);
    // A book of the second tier: A tickets, fifty of them for each.
    EXPECT_EQ(TextOf("valueCount"), "x50");
    Wait(1100ms);
    Tap("btnTaiChe");
    DismissToast("Tái chế thành công");
    WaitUntil([&] { return Inventory().LaySoLuongVatPham(TicketA) == tickets + 50; }, "the tickets");
    EXPECT_EQ(Inventory().LaySoLuongVatPham(Book), books - 1);
    EXPECT_EQ(Forge().CurrentTab()->GetEquipSlotId(), 0);
}

TEST_F(ForgeJourney, RaisesThreeGemsOfAKindToOneOfTheNextLevel) {
    Tap(Text("Nâng ngọc"));
    PutIn(Clover);
    DismissToast("Bạn cần đặt đủ ngọc khảm vào trước");
    Wait(1100ms);
    Tap("_btnConfirm");
    DismissToast("Bạn cần đặt đủ ngọc khảm vào trước");
    EXPECT_TRUE(Server().RequestBodies(Request::NangCapLevelNgoc).empty()) << "nothing is sent for a row not full";
    PutIn(Ruby);
    PutIn(Ruby);
    EXPECT_EQ(TextOf("_txtValueRate"), "0%");
    PutIn(Ruby);
    EXPECT_EQ(Cell(Ruby), nullptr);
    EXPECT_EQ(TextOf("_txtValueRate"), "80%");
    EXPECT_THAT(TextOf("_txtNguyenLieuReq"), HasSubstr("/5"));
    // Twice 80 % reads as a certainty.
    PutIn(Clover);
    EXPECT_EQ(TextOf("_txtValueRate"), "100%");
    Tap("_btnConfirm");
    DismissToast("Nâng cấp thành công!");
    WaitUntil([&] { return Cell(Ruby) != nullptr; }, "the raised gem");
    std::vector<std::int32_t> levels;
    for (const Struct_InfoItemSlot& item : Inventory().Slots()[ItemState::TUI_DO]) {
        if (item.IdInfo() == Ruby) {
            levels.push_back(item.EquipData->level);
        }
    }
    EXPECT_EQ(levels, std::vector<std::int32_t>{1});
    EXPECT_EQ(Server().RequestBodies(Request::NangCapLevelNgoc).size(), 1u);
}

TEST_F(ForgeJourney, TheKeyTogglesTheForgeAndItOpensOnEnhancement) {
    Tap(Text("Nâng sao"));
    Forge().Close();
    WaitUntilGone("PopupCuongHoa/contentBag");
    Ui().Popups().ShowPopupCuongHoa();
    WaitFor("btnUpgrade");
    EXPECT_EQ(Forge().Type(), TypeCuongHoa::CUONG_HOA);
    EXPECT_NE(Cell(TrainingHat), nullptr);
    EXPECT_EQ(Cell(Crystal), nullptr) << "materials show in the tab, not the grid";
}

} // namespace
} // namespace solvarin
