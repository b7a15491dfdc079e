#include "progression/character/PopupCharacter.hpp"
#include "progression/character/SoSuuTam.hpp"
#include "progression/collection/PopupBST.hpp"
#include "progression/collection/TabThongTinBST.hpp"
#include "progression/forge/ForgeTab.hpp"
#include "protocol/Records.hpp"
#include "sandbox/world/Bag.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/model/MyInventory.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/ProgressState.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

constexpr std::int32_t Strongman = 10101, Gale = 10103, Ironclad = 10104;
constexpr std::int32_t Silver = 1, Diamond = 2, Crystal = 9, Clover = 70, Ruby = 14001, Sapphire = 14002;
constexpr std::int32_t Emerald = 14003, ProtectionB = 67, ProtectionA = 68;

/// The costume collections, played by taps against the sandbox's rules.
class CollectionJourney : public Journey {
protected:
    void SetUp() override {
        EnterWorld("SuuTap", 1);
        if (Shows(Text("Bỏ qua"))) {
            Tap(Text("Bỏ qua"));
        }
        Tap("BtnShowPopup");
        Wait(300ms);
        Tap(Text("Sưu tập"));
        WaitFor("PopupBST/scollView");
        Wait(100ms);
    }

    static PopupBST& Window() { return *Ui().Popups().Get<PopupBST>(); }
    static TabThongTinBST& Info() {
        return *Ui().Popups().Get<PopupBST>()->GetNode().GetComponentInChildren<TabThongTinBST>();
    }

    static const MyInventory& Inventory() { return Game().Inventory().GetMyInventory(); }
    static std::int64_t Owned(std::int32_t item) { return Inventory().LaySoLuongVatPham(item); }

    /// The grid's cell on show of this catalogue id, or null.
    static ItemSlotUI* Cell(std::int32_t infoId) {
        for (ItemSlotUI* cell : Window().Cells()) {
            if (cell->IdItem != 0 && cell->idInfoItem == infoId && cell->GetNode().IsActiveInHierarchy()) {
                return cell;
            }
        }
        return nullptr;
    }

    /// The tab's slot that holds this catalogue id, or null.
    static ItemSlotUI* Held(std::int32_t infoId) {
        ForgeTab* tab = Window().CurrentTab();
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

    /// Through the item's popup.
    void PutIn(std::int32_t infoId) {
        WaitUntil([=] { return Cell(infoId) != nullptr; }, "the item in the grid");
        TapSlot(*Cell(infoId));
        Tap(Text("Đặt Vào"));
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

    /// Sets the master's collection at this level on the server, as though it had been enhanced so far.
    void MasterAtLevel(std::int32_t level) {
        OnServer([level](sandbox::Session& me) {
            GalleryPB& gallery = me.Me().bag.galleryInfoes.at(0);
            gallery.Start = level;
            me.Send(CMDClient::GALLERY_SKIN, gallery);
        });
    }

    /// Which sockets are covered, in order.
    std::vector<bool> Covers() {
        std::vector<bool> covered;
        Node& sockets = WaitFor("NgocKhamSlots");
        for (int i = 0; i < sockets.ChildCount(); ++i) {
            covered.push_back(sockets.Child(i).Child(0).IsActiveSelf());
        }
        return covered;
    }

    bool Resting(const char* button) { return !WaitFor(button).GetComponent<Button>()->IsInteractable(); }

    /// The catalogue ids of the grid's cells on show that hold something.
    static std::vector<std::int64_t> Grid() {
        std::vector<std::int64_t> shown;
        for (const ItemSlotUI* cell : Window().Cells()) {
            if (cell->IdItem != 0 && cell->GetNode().IsActiveInHierarchy()) {
                shown.push_back(cell->idInfoItem);
            }
        }
        return shown;
    }
};

TEST_F(CollectionJourney, TheMastersAndTheDisciplesCollectionsShowTheirSkinsAndWhatTheyGrant) {
    EXPECT_EQ(Window().State(), TypeBST::BST_SUPHU);
    EXPECT_THAT(Grid(), UnorderedElementsAre(Strongman, Gale));
    EXPECT_EQ(Window().WornSlot().IdItem, 0);
    // Two costumes of 5 % and 7 % each to hit points and to damage; no defence.
    EXPECT_EQ(Info().BaseLabel(0).Text(), "12%");
    EXPECT_EQ(Info().BaseLabel(2).Text(), "12%");
    EXPECT_EQ(Info().BaseLabel(3).Text(), "0");

    Server().ForgetRequests();
    Tap(Text("Đệ tử"));
    Wait(300ms);
    EXPECT_EQ(Window().State(), TypeBST::BST_DETU);
    const std::int64_t first = Ui().Disciples().deTuPBs().at(0).id;
    EXPECT_EQ(Ui().Disciples().lastDeTuSelected, first);
    std::vector<std::int64_t> asked;
    for (const PBLong& request : Server().Requests(Request::GetInfoidSkinBSTDT)) {
        asked.push_back(request.Value);
    }
    EXPECT_THAT(asked, ElementsAre(first));
    EXPECT_THAT(Grid(), ElementsAre(Ironclad));
    EXPECT_EQ(Info().BaseLabel(0).Text(), "8%");

    Tap(Text("Sư phụ"));
    Wait(300ms);
    EXPECT_THAT(Grid(), UnorderedElementsAre(Strongman, Gale));
    EXPECT_EQ(Info().BaseLabel(0).Text(), "12%");

    Tap("PopupBST/btnClose");
    Wait(100ms);
    EXPECT_EQ(Ui().Disciples().lastDeTuSelected, DiscipleList::None);
}

TEST_F(CollectionJourney, AWornSkinShowsOnlyInItsSlotAndAnotherDisciplesNowhere) {
    GalleryPB master = Game().Progress().GetInfoBSTSuPhu();
    const Struct_InfoItemSlot* worn = nullptr;
    for (const Struct_InfoItemSlot& skin : Game().Inventory().GetMyInventory().Slots()[ItemState::SUU_TAP_SU_PHU]) {
        if (skin.IdInfo() == Gale) {
            worn = &skin;
        }
    }
    ASSERT_NE(worn, nullptr);
    master.mapSkins[worn->Id()] = 2;
    master.mapBuffs = {{4, 250}, {11, 250}, {99, 7}};
    Game().Progress().UpdateInfoBSTSuphu(master);
    Wait(100ms);
    EXPECT_THAT(Grid(), ElementsAre(Strongman));
    EXPECT_EQ(Window().WornSlot().idInfoItem, Gale);
    // Hundredths for a per cent, the whole value otherwise; an unknown code is left out.
    EXPECT_EQ(Info().BaseLabel(0).Text(), "2.5%");
    EXPECT_EQ(Info().BaseLabel(3).Text(), "250");
    EXPECT_EQ(Info().BaseLabel(2).Text(), "0");

    Tap(Text("Đệ tử"));
    Wait(300ms);
    GalleryPB disciples = Game().Progress().GetInfoBSTDeTu();
    for (const Struct_InfoItemSlot& skin : Game().Inventory().GetMyInventory().Slots()[ItemState::SUU_TAP_DE_TU]) {
        disciples.mapSkins[skin.Id()] = Ui().Disciples().lastDeTuSelected + 1;
    }
    Game().Progress().UpdateInfoBSTDT(disciples);
    Wait(100ms);
    EXPECT_TRUE(Grid().empty());
    EXPECT_EQ(Window().WornSlot().IdItem, 0);
}

TEST_F(CollectionJourney, EnhancesTheCollectionWithCrystalsAndACloverAndFailsAsOftenAsItsChanceSays) {
    Tap(Text("Cường hóa"));
    Wait(100ms);
    // The grid offers the clovers to put in and the crystals to look at.
    ASSERT_NE(Cell(Clover), nullptr);
    ASSERT_NE(Cell(Crystal), nullptr);
    EXPECT_EQ(Cell(Crystal)->GetState(), ItemState::JUST_Watch);
    EXPECT_EQ(Cell(Strongman), nullptr);
    EXPECT_EQ(TextOf("EquipLevelTitle"), "Cấp cường hoá: +0");
    EXPECT_EQ(TextOf("_txtLvCur"), "+ 0");
    EXPECT_EQ(TextOf("_txtLvNext"), "+ 1");
    EXPECT_EQ(TextOf("rate"), "100%");
    EXPECT_EQ(TextOf("kimlangReq"), "2,000");
    EXPECT_EQ(TextOf("textTitleXuKimlang"), "Tiêu hao Bạc:");
    EXPECT_EQ(TextOf("PhaLeReq"), std::to_string(Owned(Crystal)) + "/5");

    // One press sends one request: the button rests a second after the tab shows and after each press.
    EXPECT_TRUE(Resting("btnUpgrade"));
    Wait(1100ms);
    const std::int64_t crystals = Owned(Crystal);
    const std::int64_t silver = Owned(Silver);
    Server().ForgetRequests();
    Tap("btnUpgrade");
    EXPECT_TRUE(Resting("btnUpgrade"));
    WaitUntil([this] { return TextOf("EquipLevelTitle") == "Cấp cường hoá: +1"; }, "the new level");
    // Written by hand: the master's collection, silver, no clover.
    EXPECT_EQ(Server().RequestBodies(Request::DucLoBST), std::vector<std::string>{std::string("\x08\x01\x10\x01", 4)});
    EXPECT_EQ(Owned(Crystal), crystals - 5);
    EXPECT_EQ(Owned(Silver), silver - 2000);
    EXPECT_EQ(TextOf("rate"), "35%");
    EXPECT_EQ(TextOf("kimlangReq"), "5,000");
    EXPECT_EQ(TextOf("downUpgrade"), "1");

    // A clover doubles the chance and leaves the grid; taken out, it halves it again.
    PutIn(Clover);
    const std::int64_t clovers = Owned(Clover);
    ASSERT_NE(Held(Clover), nullptr);
    EXPECT_EQ(Held(Clover)->valueCount, clovers);
    EXPECT_EQ(Cell(Clover), nullptr);
    EXPECT_EQ(TextOf("rate"), "70%");
    TakeOut(Clover);
    EXPECT_EQ(TextOf("rate"), "35%");
    ASSERT_NE(Cell(Clover), nullptr);
    PutIn(Clover);

    // Gold pays the same price.
    Tap("ToggleVang");
    EXPECT_EQ(TextOf("textTitleXuKimlang"), "Tiêu hao Vàng:");
    EXPECT_EQ(TextOf("kimlangReq"), "5,000");
    EXPECT_TRUE(Shows("ToggleVang/tick"));
    EXPECT_FALSE(Shows("ToggleBac/tick"));
    Tap("ToggleBac");
    EXPECT_EQ(TextOf("textTitleXuKimlang"), "Tiêu hao Bạc:");
    EXPECT_TRUE(Shows("ToggleBac/tick"));

    // Tried until it has failed once and succeeded once; each try is paid, and a clover is spent while the tab keeps
    // the rest of those put in.
    OnServer([](sandbox::Session& me) {
        sandbox::Bag::Give(me.game, me.Me(), {{Crystal, 400}, {Clover, 40}, {Silver, 500'000}}, {});
    });
    bool failed = false;
    bool succeeded = false;
    Server().ForgetRequests();
    for (int attempt = 0; attempt < 40 && !(failed && succeeded); ++attempt) {
        const std::int32_t before = Game().Progress().GetInfoBSTSuPhu().Start;
        const std::int64_t cloversBefore = Owned(Clover);
        const std::int64_t heldBefore = Held(Clover)->valueCount;
        const std::int64_t crystalsBefore = Owned(Crystal);
        Wait(1100ms);
        Tap("btnUpgrade");
        WaitUntil([&] { return Owned(Crystal) < crystalsBefore; }, "the price taken");
        Wait(100ms);
        const std::int32_t after = Game().Progress().GetInfoBSTSuPhu().Start;
        EXPECT_EQ(Owned(Clover), cloversBefore - 1);
        ASSERT_NE(Held(Clover), nullptr);
        EXPECT_EQ(Held(Clover)->valueCount, std::min(heldBefore, Owned(Clover)));
        (after > before ? succeeded : failed) = true;
        EXPECT_EQ(TextOf("EquipLevelTitle"), "Cấp cường hoá: +" + std::to_string(after));
    }
    EXPECT_TRUE(failed);
    EXPECT_TRUE(succeeded);
    // Written by hand: the master's collection, silver and a clover.
    EXPECT_EQ(Server().RequestBodies(Request::DucLoBST).front(), std::string("\x08\x01\x10\x01\x18\x01", 6));

    // A material that runs out shows 0, not the count that it had.
    OnServer([](sandbox::Session& me) {
        sandbox::Bag::Take(me.game, me.Me(), Crystal, sandbox::Bag::Count(me.Me(), Crystal));
    });
    EXPECT_THAT(TextOf("PhaLeReq"), HasSubstr("0/"));
    EXPECT_EQ(Cell(Crystal), nullptr);
    const std::int32_t level = Game().Progress().GetInfoBSTSuPhu().Start;
    Wait(1100ms);
    Tap("btnUpgrade");
    WaitFor(Text("Không đủ nguyên vật liệu"));
    EXPECT_EQ(Game().Progress().GetInfoBSTSuPhu().Start, level);

    // A disciple's collection is enhanced with its own kind.
    Tap(Text("Đệ tử"));
    Wait(300ms);
    Tap(Text("Cường hóa"));
    Wait(1100ms);
    Server().ForgetRequests();
    Tap("btnUpgrade");
    Wait(200ms);
    EXPECT_EQ(Server().RequestBodies(Request::DucLoBST), std::vector<std::string>{std::string("\x08\x02\x10\x01", 4)});
}

TEST_F(CollectionJourney, AProtectionStoneIsShownBesideTheCloverStaysInWhileTheBagHoldsItAndIsNotSent) {
    Tap(Text("Cường hóa"));
    Wait(100ms);
    // The grid offers the stones with the clovers; the line under the empty slot is hidden.
    ASSERT_NE(Cell(ProtectionB), nullptr);
    ASSERT_NE(Cell(ProtectionA), nullptr);
    EXPECT_FALSE(Shows("DaBaoVeReq"));
    const std::string chance = TextOf("rate");

    PutIn(ProtectionB);
    ASSERT_NE(Held(ProtectionB), nullptr);
    EXPECT_EQ(Held(ProtectionB)->valueCount, Owned(ProtectionB));
    EXPECT_EQ(Cell(ProtectionB), nullptr);
    EXPECT_TRUE(Shows("DaBaoVeReq"));
    EXPECT_EQ(TextOf("DaBaoVeReq"), std::to_string(Owned(ProtectionB)) + "/1");
    // A stone changes neither the chance nor the price.
    EXPECT_EQ(TextOf("rate"), chance);

    // Another stone takes its place, and the first is back in the grid.
    PutIn(ProtectionA);
    EXPECT_EQ(Held(ProtectionB), nullptr);
    ASSERT_NE(Cell(ProtectionB), nullptr);
    ASSERT_NE(Held(ProtectionA), nullptr);
    EXPECT_EQ(TextOf("DaBaoVeReq"), std::to_string(Owned(ProtectionA)) + "/1");
    PutIn(Clover);

    // Crystals and enhancement stones are refused, and nothing held changes.
    const std::int64_t crystal = Cell(Crystal)->IdItem;
    Ui().Hub().CallUpdataPushBagToSlot(crystal, 1);
    WaitFor(Text("Chỉ đặt đá bảo vệ hoặc cỏ may mắn"));
    EXPECT_EQ(Held(Crystal), nullptr);
    ASSERT_NE(Cell(Crystal), nullptr);
    EXPECT_NE(Held(ProtectionA), nullptr);
    EXPECT_NE(Held(Clover), nullptr);

    // The request names the owner, the currency and the clover, never the stone, which the bag keeps; the bag's
    // refresh after the try puts the stone in again.
    const std::int64_t stones = Owned(ProtectionA);
    const std::int64_t crystals = Owned(Crystal);
    Wait(1100ms);
    Server().ForgetRequests();
    Tap("btnUpgrade");
    WaitUntil([&] { return Owned(Crystal) < crystals; }, "the price taken");
    Wait(100ms);
    EXPECT_EQ(Server().RequestBodies(Request::DucLoBST),
              std::vector<std::string>{std::string("\x08\x01\x10\x01\x18\x01", 6)});
    EXPECT_EQ(Owned(ProtectionA), stones);
    ASSERT_NE(Held(ProtectionA), nullptr);
    EXPECT_EQ(Held(ProtectionA)->valueCount, stones);
    EXPECT_EQ(Cell(ProtectionA), nullptr);

    // One stone fewer in the bag, then none: the slot follows it and then lets it go.
    OnServer([](sandbox::Session& me) { sandbox::Bag::Take(me.game, me.Me(), ProtectionA, 1); });
    ASSERT_NE(Held(ProtectionA), nullptr);
    EXPECT_EQ(Held(ProtectionA)->valueCount, stones - 1);
    EXPECT_EQ(TextOf("DaBaoVeReq"), std::to_string(stones - 1) + "/1");
    OnServer([](sandbox::Session& me) {
        sandbox::Bag::Take(me.game, me.Me(), ProtectionA, sandbox::Bag::Count(me.Me(), ProtectionA));
    });
    EXPECT_EQ(Held(ProtectionA), nullptr);
    EXPECT_FALSE(Shows("DaBaoVeReq"));

    // Taken out by its popup, the other stone goes back to the grid.
    PutIn(ProtectionB);
    TakeOut(ProtectionB);
    EXPECT_EQ(Held(ProtectionB), nullptr);
    ASSERT_NE(Cell(ProtectionB), nullptr);
    EXPECT_FALSE(Shows("DaBaoVeReq"));
}

TEST_F(CollectionJourney, SetsGemsIntoTheOpenSocketsAndTakesThemAllOut) {
    MasterAtLevel(2);
    Tap(Text("Khảm ngọc"));
    Wait(100ms);
    // Only gems are offered.
    ASSERT_NE(Cell(Sapphire), nullptr);
    ASSERT_NE(Cell(Ruby), nullptr);
    EXPECT_EQ(Cell(Clover), nullptr);
    EXPECT_EQ(Cell(Crystal), nullptr);
    EXPECT_THAT(Covers(), ElementsAre(false, false, true, true, true, true, true, true));
    EXPECT_EQ(TextOf("kimlangReq"), "20,000");
    EXPECT_EQ(TextOf("kcReq"), "0");
    EXPECT_EQ(TextOf("textTitleXuKimlang"), "Tiêu hao Bạc");

    Wait(1100ms);
    Tap("btnKham");
    WaitFor(Text("Không có ngọc để khảm"));

    // Taking the waiting gem out leaves the sockets and the price as the collection has them.
    PutIn(Sapphire);
    ASSERT_NE(Held(Sapphire), nullptr);
    EXPECT_EQ(Cell(Sapphire), nullptr);
    TakeOut(Sapphire);
    EXPECT_EQ(Held(Sapphire), nullptr);
    ASSERT_NE(Cell(Sapphire), nullptr);
    EXPECT_THAT(Covers(), ElementsAre(false, false, true, true, true, true, true, true));
    EXPECT_EQ(TextOf("kimlangReq"), "20,000");
    EXPECT_EQ(TextOf("kcReq"), "0");

    // A second gem takes the place of the first, which the grid shows again.
    PutIn(Ruby);
    PutIn(Sapphire);
    EXPECT_EQ(Held(Ruby), nullptr);
    ASSERT_NE(Cell(Ruby), nullptr);
    const std::int64_t sapphire = Held(Sapphire)->IdItem;
    const std::int64_t silver = Owned(Silver);
    Wait(1100ms);
    Server().ForgetRequests();
    Tap("btnKham");
    WaitUntil([] { return Game().Progress().GetInfoBSTSuPhu().listNgocKhams.size() == 1; }, "the gem set");
    Wait(100ms);
    // Written by hand: the master's collection, the gem and silver.
    std::string expected("\x08\x01\x10", 3);
    for (std::int64_t rest = sapphire; rest > 0; rest >>= 7) {
        expected += static_cast<char>((rest & 0x7f) | (rest > 0x7f ? 0x80 : 0));
    }
    expected += std::string("\x18\x01", 2);
    EXPECT_EQ(Server().RequestBodies(Request::KhamNgocBST), std::vector<std::string>{expected});
    EXPECT_EQ(Owned(Silver), silver - 20'000);
    EXPECT_EQ(Held(Sapphire), nullptr);
    EXPECT_EQ(Cell(Sapphire), nullptr);
    EXPECT_EQ(TextOf("kimlangReq"), "30,000");
    EXPECT_THAT(Covers(), ElementsAre(false, false, true, true, true, true, true, true));

    // The second socket takes the emerald; a third gem finds no open socket, and the server keeps it in the bag.
    PutIn(Emerald);
    Wait(1100ms);
    Tap("btnKham");
    WaitUntil([] { return Game().Progress().GetInfoBSTSuPhu().listNgocKhams.size() == 2; }, "the second gem");
    Wait(100ms);
    EXPECT_EQ(TextOf("kimlangReq"), "50,000");
    PutIn(Ruby);
    Wait(1100ms);
    Tap("btnKham");
    WaitFor(Text("Bộ sưu tập không còn ô trống để khảm"));
    EXPECT_NE(Held(Ruby), nullptr);
    TakeOut(Ruby);

    // A collection that lost a level keeps its gems: a socket that holds one is not covered.
    MasterAtLevel(1);
    EXPECT_THAT(Covers(), ElementsAre(false, false, true, true, true, true, true, true));

    // Every gem comes back to the bag, for nothing.
    const std::int64_t diamonds = Owned(Diamond);
    Server().ForgetRequests();
    Tap("btnThao");
    Tap(Text("Đồng ý"));
    WaitUntil([] { return Game().Progress().GetInfoBSTSuPhu().listNgocKhams.empty(); }, "the gems taken out");
    Wait(100ms);
    EXPECT_EQ(Server().RequestBodies(Request::GoNgocKhamBST), std::vector<std::string>{std::string("\x08\x01", 2)});
    EXPECT_NE(Cell(Sapphire), nullptr);
    EXPECT_NE(Cell(Emerald), nullptr);
    EXPECT_EQ(Owned(Diamond), diamonds);
    EXPECT_EQ(TextOf("kimlangReq"), "20,000");
    EXPECT_THAT(Covers(), ElementsAre(false, true, true, true, true, true, true, true));
}

/// The collection book, a page of the character tab.
class CollectionBookJourney : public Journey {
protected:
    void SetUp() override {
        EnterWorld("SoSuuTam", 1);
        if (Shows(Text("Bỏ qua"))) {
            Tap(Text("Bỏ qua"));
        }
        Tap("BtnShowPopup");
        Wait(300ms);
    }

    /// Sets the book on the server; the client hears of it only when it asks.
    void Book(std::vector<std::int32_t> items) {
        Server().Run([&](sandbox::Game& game) { game.Players().front()->Me().bag.listCollections = items; });
    }

    static const SoSuuTam& Page() {
        return *Ui().Popups().GetPopUpCharacter()->GetNode().GetComponentInChildren<SoSuuTam>();
    }

    static bool BagShown() {
        const auto* bag = Ui().Popups().GetPopUpCharacter()->GetNode().GetComponentInChildren<UiHanhTrang>();
        return bag && bag->IsShown();
    }

    /// The catalogue ids of the rows on show, 0 for an empty cell, row after row.
    static std::vector<std::vector<std::int64_t>> Rows() {
        std::vector<std::vector<std::int64_t>> rows;
        for (const CellViewSoSuuTam* row :
             Page().GetNode().GetComponentsInChildren<CellViewSoSuuTam>(Search::ActiveOnly)) {
            std::vector<std::int64_t> cells;
            for (int i = 0; i < row->CellCount(); ++i) {
                cells.push_back(row->CellAt(i).IdItem);
            }
            rows.push_back(cells);
        }
        return rows;
    }
};

TEST_F(CollectionBookJourney, ShowsWhatTheServerListsThreeToARowAndAsksEachTimeItOpens) {
    constexpr std::int32_t Bean = 282, Sword = 1001, Unknown = 99'999;
    Book({Bean, Crystal, Sword, Unknown, Clover, Ruby, Sapphire});
    Server().ForgetRequests();
    Tap("btnSoSuuTam");
    WaitUntil([] { return Page().Data().size() == 7; }, "the book's list");
    EXPECT_EQ(Server().RequestBodies(Request::GetInfoSuuTam), std::vector<std::string>{""});
    // Seven give three rows; an id that the catalogue lacks keeps its place, empty.
    EXPECT_EQ(Page().GetNumberOfCells(), 3u);
    EXPECT_THAT(Rows(), ElementsAre(ElementsAre(Bean, Crystal, Sword), ElementsAre(0, Clover, Ruby),
                                    ElementsAre(Sapphire, 0, 0)));
    // A tap on a cell opens nothing.
    Node& cell = Page().GetNode().GetComponentInChildren<ItemSoSuuTam>(Search::ActiveOnly)->GetNode();
    cell.SetName("wanted");
    Tap("wanted/thisBtn");
    Wait(100ms);
    const PopupBase* details = Ui().Popups().Find("PopupShowInfoItem");
    EXPECT_TRUE(details == nullptr || !details->IsShown());

    // Back on the bag and then the book again: asked anew, and what was collected since shows.
    Book({Sword});
    Tap(Text("Hành trang"));
    Wait(100ms);
    Server().ForgetRequests();
    Tap("btnSoSuuTam");
    WaitUntil([] { return Page().Data().size() == 1; }, "the new list");
    EXPECT_EQ(Server().RequestBodies(Request::GetInfoSuuTam).size(), 1u);
    EXPECT_THAT(Rows(), ElementsAre(ElementsAre(Sword, 0, 0)));

    Book({});
    Tap(Text("Hành trang"));
    Tap("btnSoSuuTam");
    WaitUntil([] { return Page().Data().empty(); }, "an empty book");
    EXPECT_EQ(Page().GetNumberOfCells(), 0u);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(CollectionBookJourney, TheBookAndTheSecretArtsEachTakeThePlaceOfThePageOnShow) {
    Tap("btnSoSuuTam");
    WaitUntil([] { return Page().IsShown(); }, "the book");
    EXPECT_FALSE(BagShown());

    // The secret arts stand in the book's place rather than over it, and the book in theirs.
    Tap("btnBiThuat");
    WaitFor("UiBiThuat/contentChuDong");
    EXPECT_FALSE(Page().IsShown());
    EXPECT_FALSE(Shows(Text("Sắp ra mắt")));

    Tap("btnSoSuuTam");
    WaitUntil([] { return Page().IsShown(); }, "the book again");
    EXPECT_FALSE(Shows("UiBiThuat/contentChuDong"));

    // A tab leads back from either.
    Tap("btnBiThuat");
    WaitFor("UiBiThuat/contentChuDong");
    Tap(Text("Hành trang"));
    Wait(100ms);
    EXPECT_FALSE(Shows("UiBiThuat/contentChuDong"));
    EXPECT_FALSE(Page().IsShown());
    EXPECT_TRUE(BagShown());
}

} // namespace
} // namespace solvarin
