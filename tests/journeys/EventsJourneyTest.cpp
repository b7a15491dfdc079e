#include "characters/input/PlayerInput.hpp"
#include "items/shop/events/PopupSuKien.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"

namespace solvarin {
namespace {

/// The events window, from the HUD, its key and the currency bar.
class EventsJourney : public Journey {
protected:
    void SetUp() override { EnterWorld("SuKien", 1); }

    static PopupSuKien* Events() { return Ui().Popups().Find<PopupSuKien>(); }
    static int ChosenTab() { return Events()->Pages().Current(); }
};

TEST_F(EventsJourney, TheWindowGreetsThePlayerOnThePromotionsAndOpensOnTheTopUpPageEveryTime) {
    ASSERT_NE(Events(), nullptr) << "the events window greets the player";
    EXPECT_EQ(ChosenTab(), PopupSuKien::SieuKhuyenMaiTab);
    EXPECT_FALSE(Game().Input().IsOpenSuKien);

    Tap(Text("Sự kiện"));
    WaitFor("PopupSuKien");
    EXPECT_EQ(ChosenTab(), PopupSuKien::NapTienTab);
    EXPECT_TRUE(Game().Input().IsOpenSuKien);
    WaitFor("NapTien");

    Tap(Text("Bí thuật"));
    EXPECT_EQ(ChosenTab(), PopupSuKien::KhoBauBiThuatTab);
    Tap("PopupSuKien/btnCLose1");
    WaitUntilGone("PopupSuKien");
    EXPECT_FALSE(Game().Input().IsOpenSuKien);

    // The key opens it on the top-up page and closes it again.
    PressKey(Key::F5);
    WaitFor("PopupSuKien");
    EXPECT_EQ(ChosenTab(), PopupSuKien::NapTienTab);
    PressKey(Key::F5);
    WaitUntilGone("PopupSuKien");

    // The currency bar's plus leads there too, over whatever was open.
    Tap(Text("Cửa hàng"));
    WaitFor("PopupShop");
    Tap("PopupShop/PanelMoney/btnPlus");
    WaitFor("PopupSuKien");
    EXPECT_FALSE(Shows("PopupShop"));
    EXPECT_EQ(ChosenTab(), PopupSuKien::NapTienTab);
}

} // namespace
} // namespace solvarin
