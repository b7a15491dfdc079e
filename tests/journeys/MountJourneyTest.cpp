/*
 * Puts a mount on from the bag and checks that it shows only while its rider flies. Wear goes
 * through the popups as a player would, and the journey then steers by keys and reads the mount's
 * node and the figure's offset. The mount must be set on the visual before the keys are pressed,
 * as flying without it would prove nothing.
 */
#include "characters/PlayerManager.hpp"
#include "characters/motion/PlayerHandler.hpp"
#include "characters/visual/PlayerVisual.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"
#include "world/GameManager.hpp"

namespace solvarin {
namespace {

constexpr std::int32_t WhiteCloud = 12001;

/// Wears the mount from the bag, as a player would.
class MountJourney : public Journey {
protected:
    static MyPlayer& Me() { return Game().Players().GetMyPlayer(); }
    static FlyingMount& Mount() { return Me().GetVisual()->Mount(); }

    void Wear(std::int32_t infoId) {
        Tap("BtnShowPopup");
        // A new bag fills more than its first page; its equipment alone fits there.
        Tap(Text("Trang bị"));
        WaitUntil([=] { return SlotOf(infoId) != nullptr; }, "the mount's slot");
        // The node is held by reference, so that the same slot gets its name back after the tap.
        Node& slot = SlotOf(infoId)->GetNode();
        slot.SetName("wanted");
        Tap("wanted/thisBtn");
        slot.SetName("ItemSlot");
        Tap("PopupShowInfoEquip/btnUse");
        WaitUntil([] { return Mount().IsSet(); }, "the mount on the rider");
        Tap("PopupCharacter/btnClose");
        // The popup gets time to go before the journey sends movement keys.
        Wait(300ms);
    }

    static ItemSlotUI* SlotOf(std::int32_t infoId) {
        for (ItemSlotUI* slot : Ui().GetPopupLayer().GetComponentsInChildren<ItemSlotUI>(Search::ActiveOnly)) {
            // Only slots of the bag count; the same item shown in another state is passed over.
            // With none found the result is null, which the wait in Wear polls for.
            if (slot->idInfoItem == infoId && slot->GetState() == ItemState::TUI_DO) {
                return slot;
            }
        }
        return nullptr;
    }
};

TEST_F(MountJourney, AWornMountCarriesItsRiderInFlightOnly) {
    EnterWorld("Maymay", 1);
    Wear(WhiteCloud);
    // Worn but on foot, the mount is set and yet hidden.
    EXPECT_FALSE(Mount().GetNode().IsActiveInHierarchy());

    PressKey(Key::UpArrow, 500ms);
    ASSERT_TRUE(Me().GetHandler()->IsFlying());
    EXPECT_TRUE(Mount().GetNode().IsActiveInHierarchy());
    EXPECT_NE(Mount().RiderOffset(), Vec2{});
    const Node& figure = Me().GetVisual()->Figure().GetNode();
    EXPECT_NE(figure.LocalPosition(), Vec2{}) << "the rider bobs with the mount";
    PressKey(Key::RightArrow, 400ms);
    EXPECT_TRUE(Mount().GetNode().IsActiveInHierarchy());

    PressKey(Key::DownArrow, 1500ms);
    WaitUntil([] { return !Me().GetHandler()->IsFlying(); }, "the landing");
    EXPECT_FALSE(Mount().GetNode().IsActiveInHierarchy());
    // The figure must be back at exactly zero; an offset left over from the flight would show the
    // rider beside its place on the ground.
    EXPECT_EQ(figure.LocalPosition(), Vec2{}) << "on foot, the figure stands in its place";
}

} // namespace
} // namespace solvarin
