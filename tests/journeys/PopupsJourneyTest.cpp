#include "core/items/ItemKinds.hpp"
#include "progression/character/PopupCharacter.hpp"
#include "protocol/records/ItemRecords.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"

#include <random>

namespace solvarin {
namespace {

class PopupsJourney : public Journey {
protected:
    void SetUp() override { EnterWorld("MayTrang", 1); }

    static PopupCatalogue& Popups() { return Ui().Popups(); }

    /// Opens every popup that this client has, and every tab of the character window.
    static std::vector<std::function<void()>> Openers() {
        std::vector<std::function<void()>> openers = {
            [] { Popups().ShowPopupShowInfoItem(38, 5, ItemState::TUI_DO); },
            [] { Popups().ShowPopupShowInfoEquip(EquipPB{.infoId = 1001, .Type = 1000}, ItemState::TUI_DO); },
            [] { Popups().ShowPopupReward(38, 2); },
            [] { Popups().OpenPOpupToDoi(); },
        };
        for (const PopupRow& row : Popups().Rows()) {
            if (row.layer == PopupLayer::Popups) {
                openers.emplace_back([row] { Popups().Show(row); });
            }
        }
        for (int tab = PopupCharacter::Character; tab <= PopupCharacter::Messages; ++tab) {
            openers.emplace_back([tab] {
                Popups().ShowPopUpCharacter();
                Popups().GetPopUpCharacter()->Onclick_BtnTab(static_cast<PopupCharacter::Tab>(tab));
            });
        }
        return openers;
    }

    void CloseAll() {
        Popups().CloseAllPopup();
        Wait(500ms);
    }

    /// How many listen to the news that windows follow, and the most that listen to any one button.
    static std::vector<std::size_t> Listeners() {
        std::size_t most = 0;
        for (const Button* button : Ui().GetPopupLayer().GetComponentsInChildren<Button>()) {
            most = std::max(most, button->Clicked.Count());
        }
        const WorldHub& hub = Game().Hub();
        return {most,
                hub.NotifyMyInv.Count(),
                hub.NotifyNumberSlotBag.Count(),
                hub.NotifyMoney.Count(),
                hub.NotifyMyExp.Count(),
                hub.NotifyMyProperties.Count(),
                hub.NotifySkinPlayer.Count(),
                hub.NotifyDanhHieu.Count(),
                hub.NotifyInfoMission.Count(),
                hub.NotifyChat.Count(),
                hub.NotifyWorldMap.Count(),
                hub.NotifyDescMission.Count(),
                hub.NotifyFixUpdate.Count(),
                Ui().Hub().CallUpDataArea.Count(),
                Ui().Hub().NotifyReddotNotice.Count()};
    }
};

TEST_F(PopupsJourney, AnyOrderOfOpeningAndClosingLeavesInputFreeAndNoListenerDoubled) {
    const auto openers = Openers();
    const auto openEachOnce = [&] {
        for (const auto& open : openers) {
            open();
        }
        CloseAll();
    };
    openEachOnce();
    const std::vector<std::size_t> listeners = Listeners();

    std::mt19937 random(7);
    const std::vector<PopupRow>& rows = Popups().Rows();
    for (int round = 0; round < 5; ++round) {
        for (int step = 0; step < 150; ++step) {
            openers[random() % openers.size()]();
            Popups().Close(rows[random() % rows.size()]);
            if (random() % 20 == 0) {
                Popups().CloseAllPopup();
            }
            Wait(FrameTime * (random() % 3));
        }
        CloseAll();
        ASSERT_EQ(Game().IsCantGetInput(), 0) << "round " << round;
    }
    openEachOnce();
    EXPECT_EQ(Listeners(), listeners);
}

TEST_F(PopupsJourney, OpenedOnAnotherTabTheCharacterButtonStillWorks) {
    Popups().ShowTabGiaToc();
    Wait(500ms);
    EXPECT_FALSE(Shows("characterPreview"));
    Tap("PopupCharacter/ListTabBtn");
    WaitFor("characterPreview");
    WaitFor("HanhTrang/txtCount");
}

TEST_F(PopupsJourney, APageThatTheClientLacksShowsANoteUntilAnotherIsChosen) {
    Popups().ShowPopUpCharacter();
    TabHost& host = *WaitFor("TabNhanVat/pages").GetComponent<TabHost>();
    host.CloseAll();
    host.Show({"UiUnheardOf", "UI/Popup/UnheardOf"});
    WaitFor(Text("Sắp ra mắt"));
    EXPECT_TRUE(Logged("UiUnheardOf"));

    Tap(Text("Hành trang"));
    WaitFor("HanhTrang/txtCount");
    EXPECT_FALSE(Shows(Text("Sắp ra mắt")));
}

} // namespace
} // namespace solvarin
