/*
 * Plays the character window as a user would, by taps, typing, drags and keys, against a sandbox
 * server. SetUp enters the world and opens the window; the tests then act and wait for the
 * inventory, the stats or the shown slots to change before they check the result. Some steps go
 * round the screen: items are given on the server, its request log is read, and sales are sent as
 * messages.
 */
#include "core/SettingManager.hpp"
#include "engine/Engine.hpp"
#include "engine/platform/Window.hpp"
#include "net/SendMsgUtils.hpp"
#include "sandbox/world/Bag.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/items/RewardStrip.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/LocalCharacter.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using testing::HasSubstr;

constexpr std::int32_t TrainingHat = 2001;

class BagJourney : public Journey {
protected:
    void SetUp() override {
        EnterWorld("MayTrang", 1);
        OpenWindow();
    }

    void OpenWindow() {
        Tap("BtnShowPopup");
        Wait(500ms);
    }

    static const MyInventory& Inventory() { return Game().Inventory().GetMyInventory(); }
    static std::int64_t Count(ItemType item) { return Inventory().LaySoLuongVatPham(ItemId(item)); }

    /// The slot on show that holds the item in that state, or null.
    static ItemSlotUI* SlotOf(std::int32_t infoId, ItemState state = ItemState::TUI_DO) {
        // A worn piece and one in the bag can have the same infoId, so the state tells them apart;
        // the first match wins.
        for (ItemSlotUI* slot : Ui().GetPopupLayer().GetComponentsInChildren<ItemSlotUI>(Search::ActiveOnly)) {
            if (slot->idInfoItem == infoId && slot->GetState() == state) {
                return slot;
            }
        }
        return nullptr;
    }

    void TapItem(std::int32_t infoId, ItemState state = ItemState::TUI_DO) {
        WaitUntil([=] { return SlotOf(infoId, state) != nullptr; }, "the item's slot");
        Node& slot = SlotOf(infoId, state)->GetNode();
        // Tap finds its target by node name, so the slot gets a name of its own for the tap and
        // then "ItemSlot" again; left in place, the name could make the next "wanted" ambiguous.
        slot.SetName("wanted");
        Tap("wanted/thisBtn");
        slot.SetName("ItemSlot");
    }

    void TapItem(ItemType item) { TapItem(ItemId(item)); }

    void AnswerCount(std::string_view count) {
        Type("inputFieldYesNo", count);
        Tap("InputFieldyesBtn");
    }
};

TEST_F(BagJourney, WearingAHatRaisesTheStatsAndTakingItOffLowersThem) {
    const auto mana = [] { return Game().Me().GetMyProperties().ManaPointMax; };
    // The value without the hat, to which taking it off must return exactly.
    const std::int64_t bare = mana();

    TapItem(TrainingHat);
    EXPECT_EQ(TextOf("PopupShowInfoEquip/nameItem"), "Mũ Tập Sự");
    Tap("PopupShowInfoEquip/btnUse");
    WaitUntil([&] { return mana() > bare; });
    EXPECT_FALSE(SlotOf(TrainingHat));

    TapItem(TrainingHat, ItemState::TRANG_BI);
    Tap(Text("Cất"));
    WaitUntil([&] { return mana() == bare; });
    EXPECT_TRUE(SlotOf(TrainingHat));
    EXPECT_FALSE(SlotOf(TrainingHat, ItemState::TRANG_BI));
}

TEST_F(BagJourney, NothingIsThrownAwayWithoutAYes) {
    TapItem(TrainingHat);
    Tap(Text("Vứt bỏ"));
    Tap("noBtn");
    // A refusal gives no change to wait for, hence a fixed pause; the next TapItem then needs the
    // hat still in the bag.
    Wait(1s);
    TapItem(TrainingHat);
    Tap(Text("Vứt bỏ"));
    Tap("yesBtn");
    WaitUntil([] { return !SlotOf(TrainingHat); });

    const std::int64_t bread = Count(ItemType::BANH_MY);
    TapItem(ItemType::BANH_MY);
    Tap(Text("Vứt bỏ"));
    AnswerCount("7");
    Tap("yesBtn");
    WaitUntil([=] { return Count(ItemType::BANH_MY) == bread - 7; });
    EXPECT_EQ(SlotOf(ItemId(ItemType::BANH_MY))->valueCount, bread - 7);

    // Goods and the special stones are laid on the ground, after a question of their own.
    for (const ItemType special :
         {ItemType::HANG_HA_PHAM, ItemType::NGOC_BICHLAM_1_SAO, ItemType::SOLVARIN_1_SAO_DEN}) {
        SCOPED_TRACE(ItemId(special));
        Server().Run([special](sandbox::Game& game) {
            sandbox::Bag::Give(game, game.Players().front()->Me(), {{ItemId(special), 1}}, Enum_AddNewItems::HE_THONG);
        });
        // The gift brings up the reward window, which is closed before the bag is used.
        Tap("PopupReward/btnClose");
        // The log can hold the drops of earlier rounds, so the count so far is the baseline:
        // answering No must add no request.
        const std::size_t drops = Server().Requests(Request::PlayerDropItem).size();
        TapItem(special);
        Tap(Text("Bỏ ra đất"));
        Tap("noBtn");
        Wait(1s);
        EXPECT_EQ(Count(special), 1);
        EXPECT_EQ(Server().Requests(Request::PlayerDropItem).size(), drops);
        TapItem(special);
        Tap(Text("Bỏ ra đất"));
        Tap("yesBtn");
        WaitUntil([=] { return Count(special) == 0; }, "the item on the ground");
    }
}

TEST_F(BagJourney, AChestShowsItsRewardsAndOffersTenMore) {
    const std::int64_t chests = Count(ItemType::RUONG_BI_AN);
    TapItem(ItemType::RUONG_BI_AN);
    Tap(Text("Sử dụng"));
    AnswerCount("1");
    const RewardStrip& rewards = *WaitFor("PopupReward/content").GetComponent<RewardStrip>();
    const std::size_t fromOne = rewards.Slots().size();
    EXPECT_GT(fromOne, 0);

    Tap("btnRoll10");
    // One chest and then ten more make 11 used. The strip must also have grown, as the same
    // RewardStrip is held across both openings.
    WaitUntil([&] { return Count(ItemType::RUONG_BI_AN) == chests - 11 && rewards.Slots().size() > fromOne; });

    TapItem(rewards.Slots().front()->Record().IdInfo(), ItemState::JUST_Watch);
    WaitFor("PopupShowInfoItem/nameItem");
    EXPECT_FALSE(Shows("PopupShowInfoItem/btnUse"));
    Tap("PopupShowInfoItem/btnClose");
    Tap("PopupReward/btnClose");
    Tap("PopupCharacter/btnClose");
    WaitUntil([] { return Game().IsCantGetInput() == 0; });
}

TEST_F(BagJourney, EscapeClosesTheWindowInFrontFirst) {
    TapItem(TrainingHat);
    WaitFor("PopupShowInfoEquip/btnClose");
    PressKey(Key::Escape);
    WaitUntilGone("PopupShowInfoEquip/btnClose");
    EXPECT_TRUE(Shows("PopupCharacter/btnClose"));
    PressKey(Key::Escape);
    WaitUntilGone("PopupCharacter/btnClose");
    WaitUntil([] { return Game().IsCantGetInput() == 0; });
}

TEST_F(BagJourney, ACardAddsAPageAndWhatIsSoldBecomesSilver) {
    TapItem(ItemType::MO_RONG_HANH_TRANG);
    Tap(Text("Sử dụng"));
    // This text is awaited first, so that the pages are counted after the card has taken effect.
    WaitFor(Text("/66"));
    EXPECT_EQ(WaitFor("HanhTrang/imageContent").ChildCount(), 3);

    const std::int64_t silver = Inventory().MoneySilver();
    // A piece is sold by its own IdItem, a stack by item id and amount. Both are read while the
    // items are still held.
    SendMsgUtils::SellEquipToServer(SlotOf(TrainingHat)->IdItem);
    SendMsgUtils::SellVatPhamToServer(ItemId(ItemType::BANH_MY), static_cast<int>(Count(ItemType::BANH_MY)));
    WaitUntil([] { return !SlotOf(TrainingHat) && !SlotOf(ItemId(ItemType::BANH_MY)); });
    EXPECT_GT(Inventory().MoneySilver(), silver);
}

TEST_F(BagJourney, SettingsSurviveARestart) {
    const auto openSettings = [this] {
        Tap(Text("Tính năng"));
        Tap(Text("Cài đặt"));
    };
    openSettings();
    Tap("_hienThiPet");
    // Dragging far to the left pushes the slider to its lower end, which is the volume of 0
    // expected after the restart.
    Drag("sliderMusic", {-400, 0});
    Tap("_screenRatio");
    Tap(Text("1600x900"));
    Wait(100ms);
    StopClient();

    // The client was stopped, so the values checked from here on must have been saved and read
    // back.
    EnterWorld("MayTrang", 1);
    EXPECT_FALSE(Service<SettingManager>().ShowPet);
    // ShowAura was not touched above and must keep its value; only the pet's switch was tapped.
    EXPECT_TRUE(Service<SettingManager>().ShowAura);
    EXPECT_EQ(Service<SettingManager>().MusicVolume, 0);
    EXPECT_EQ(Service<Window>().Size(), Vec2(1600, 900));
    OpenWindow();
    openSettings();
    EXPECT_FALSE(WaitFor("_hienThiPet").GetComponent<Button>()->IsSelected());
    EXPECT_THAT(TextOf("_screenRatio"), HasSubstr("1600x900"));
}

} // namespace
} // namespace solvarin
