#include "items/model/MyInventory.hpp"
#include "progression/forge/PopupCuongHoa.hpp"
#include "progression/forge/TabCuongHoa.hpp"
#include "protocol/Records.hpp"
#include "sandbox/world/Bag.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using testing::HasSubstr;

constexpr std::int32_t TrainingHat = 2001, Jewel = 8001, Gloves = 7001;
constexpr std::int32_t Crystal = 9, EnhancementStone = 11, ProtectionB = 67, ProtectionA = 68, Clover = 70;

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

    static std::int64_t GridCount(std::int32_t infoId) {
        const ItemSlotUI* cell = Cell(infoId);
        return cell ? cell->valueCount : 0;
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

    void DismissToast(std::string_view text) { WaitFor(Text(std::string(text))); }
};

/// What each tab takes and refuses, for the cases that every tab shares.
struct BenchRow {
    std::string_view caption;
    std::int32_t takes;   ///< A catalogue id that the tab accepts alone.
    std::int32_t refuses; ///< One that it offers and refuses.
    std::string_view refusal;
    const char* action; ///< The button that sends.
};

const BenchRow Benches[] = {
    {"Cường hóa", TrainingHat, Jewel, "Trang bị đã đạt cấp tối đa", "btnUpgrade"},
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

        // Put in: the piece leaves the grid for the tab.
        const std::int64_t id = InBag(bench.takes).Id();
        PutIn(bench.takes);
        ASSERT_NE(Held(bench.takes), nullptr);
        EXPECT_EQ(tab.GetEquipSlotId(), id);
        EXPECT_EQ(Cell(bench.takes), nullptr);

        // Take out: back to the grid.
        TakeOut(bench.takes);
        EXPECT_EQ(tab.GetEquipSlotId(), 0);
        EXPECT_NE(Cell(bench.takes), nullptr);

        // Refusal: a toast, and nothing moves.
        PutIn(bench.refuses);
        DismissToast(bench.refusal);
        EXPECT_EQ(tab.GetEquipSlotId(), 0);
        EXPECT_NE(Cell(bench.refuses), nullptr);

        // Update: a piece that leaves the bag leaves the tab; the next one stays through later updates.
        PutIn(bench.takes);
        OnServer([&](sandbox::Session& me) { sandbox::Bag::RemoveEquipment(me, id); });
        EXPECT_EQ(tab.GetEquipSlotId(), 0);
        EXPECT_EQ(Cell(bench.takes), nullptr);
        PutIn(Gloves);
        OnServer([](sandbox::Session& me) { sandbox::Bag::Give(me.game, me.Me(), {{Crystal, 1}}, {}); });
        EXPECT_EQ(tab.GetEquipSlotId(), InBag(Gloves).Id());
        TakeOut(Gloves);
    }
}

TEST_F(ForgeJourney, EnhancesWithAStoneAndACloverAndShowsTheNewLevel) {
    const std::int64_t hat = InBag(TrainingHat).Id();
    ASSERT_EQ(hat, 100'004) << "the request below is written for this id";
    const std::int64_t stones = Inventory().LaySoLuongVatPham(EnhancementStone);
    const std::int64_t crystals = Inventory().LaySoLuongVatPham(Crystal);
    const std::int64_t clovers = Inventory().LaySoLuongVatPham(Clover);

    // Stones and clovers wait for their piece.
    PutIn(Clover);
    DismissToast("Bạn cần đặt trang bị nâng cấp vào trước");
    PutIn(TrainingHat);
    EXPECT_EQ(TextOf("EquipLevelTitle"), "Cấp cường hoá: +0");
    EXPECT_EQ(TextOf("rate"), "100%");
    EXPECT_EQ(TextOf("ryoReq"), "500");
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
    const std::string expected("\x08\xa4\x8d\x06\x10\x01\x18\x01\x20\x01", 10);
    EXPECT_EQ(Server().RequestBodies(Request::UpgradeEquip), std::vector<std::string>{expected});

    // The price was taken, the piece kept in the tab, and the stone and clover taken again with what is left.
    EXPECT_EQ(Inventory().LaySoLuongVatPham(EnhancementStone), stones - 3);
    EXPECT_EQ(Inventory().LaySoLuongVatPham(Crystal), crystals - 2);
    EXPECT_EQ(Held(Clover)->valueCount, clovers - 1);
    EXPECT_EQ(Held(ProtectionB)->valueCount, 2);
    EXPECT_EQ(TextOf("DaCuongHoaReq"), std::to_string(stones - 3) + "/6");
    EXPECT_EQ(TextOf("rate"), "100%");
    EXPECT_EQ(TextOf("ryoReq"), "1,000");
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
