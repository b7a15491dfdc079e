#include "core/items/ItemKinds.hpp"
#include "engine/widgets/Label.hpp"
#include "progression/character/PopupCharacter.hpp"
#include "progression/character/TabNhanVat.hpp"
#include "protocol/records/ItemRecords.hpp"
#include "protocol/records/SocialRecords.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/TabHost.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"

#include "engine/base/ListenerCount.hpp"
#include "engine/templates/Element.hpp"

#include <gmock/gmock.h>

#include <map>
#include <random>
#include <regex>
#include <set>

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
            [] { Popups().ShowPopupCommunicateFriend({.playerId = 5, .Name = "Lan"}); },
        };
        for (const PopupRow& row : Popups().Rows()) {
            if (row.layer == PopupLayer::Popups) {
                openers.emplace_back([row] { Popups().Show(row); });
            }
        }
        Popups().ShowPopUpCharacter();
        const int tabs =
            Popups().GetPopUpCharacter()->GetNode().FindByName("tabHolder")->GetComponent<TabHost>()->TabCount();
        for (int tab = 0; tab < tabs; ++tab) {
            openers.emplace_back([tab] {
                Popups().ShowPopUpCharacter();
                Popups().GetPopUpCharacter()->Onclick_BtnTab(tab);
            });
        }
        return openers;
    }

    /// The registered name of the screen, from its template; empty for none.
    static std::string_view ScreenName(const PopupBase& screen) {
        const Element* source = screen.GetNode().SourceElement();
        if (!source) {
            return {};
        }
        std::vector<std::string_view> names = source->Words("component");
        names.push_back(source->tag);
        for (const std::string_view name : names) {
            if (const PopupRow* row = Service<ScreenList>().Find(name)) {
                return row->component;
            }
        }
        return {};
    }

    /// What `OpenEveryScreen` cannot open by itself: the screens that need data, and a page behind a button.
    static std::vector<std::function<void()>> DataOpeners() {
        return {
            [] { Popups().ShowPopupShowInfoItem(38, 5, ItemState::TUI_DO); },
            [] { Popups().ShowPopupShowInfoEquip(EquipPB{.infoId = 1001, .Type = 1000}, ItemState::TUI_DO); },
            // The menu on a player opens only on somebody, and so does the guild's position picker.
            [] { Popups().ShowPopupCommunicateFriend({.playerId = 5, .Name = "Lan"}); },
            [] { Popups().ShowPopupDoiChuc(5); },
            // A page of the character tab that has a button in place of a tab.
            [] {
                Popups().ShowPopUpCharacter();
                Popups().GetPopUpCharacter()->GetTabNhanVat()->ShowUiBiThuat();
            },
        };
    }

    /// Opens every registered screen of the popup layers, and in each every tab of every tab host, however deep;
    /// then closes them all. Gives the names of the screens and pages that were on show.
    /// `look` runs on everything that is on show, whenever a screen or tab has opened.
    std::set<std::string_view> OpenEveryScreen(const std::vector<std::function<void()>>& dataOpeners,
                                               const std::function<void()>& look = {}) {
        std::set<std::string_view> shown;
        const auto note = [&] {
            for (const PopupBase* screen : Screens(Search::ActiveOnly)) {
                shown.insert(ScreenName(*screen));
            }
            if (look) {
                look();
            }
        };
        std::vector<std::function<void()>> openers = dataOpeners;
        for (const PopupRow& row : Popups().Rows()) {
            openers.emplace_back([row] { Popups().Show(row); });
        }
        for (const auto& open : openers) {
            open();
            Wait(300ms);
            note();
            for (TabHost* host : Ui().GetPopupLayer().GetComponentsInChildren<TabHost>(Search::ActiveOnly)) {
                if (!OuterHost(*host)) {
                    OpenEveryTab(*host, note);
                }
            }
            CloseAll();
        }
        shown.erase(std::string_view{});
        return shown;
    }

    static const TabHost* OuterHost(const TabHost& host) {
        const Node* parent = host.GetNode().Parent();
        return parent ? parent->GetComponentInParent<TabHost>() : nullptr;
    }

    /// Opens each tab and, inside it, each tab of the hosts that it brings.
    void OpenEveryTab(TabHost& host, const std::function<void()>& note) {
        for (int tab = 0; tab < host.TabCount(); ++tab) {
            host.Open(tab);
            Wait(100ms);
            note();
            for (TabHost* inner : host.GetNode().GetComponentsInChildren<TabHost>(Search::ActiveOnly)) {
                if (OuterHost(*inner) == &host) {
                    OpenEveryTab(*inner, note);
                }
            }
        }
    }

    /// The screens of both popup layers: the popups' and the fixed HUD's.
    static std::vector<PopupBase*> Screens(Search search = Search::IncludeInactive) {
        std::vector<PopupBase*> screens = Ui().GetPopupLayer().GetComponentsInChildren<PopupBase>(search);
        for (PopupBase* screen : Ui().GetCanvasInfoFreze().GetComponentsInChildren<PopupBase>(search)) {
            screens.push_back(screen);
        }
        return screens;
    }

    /// The listeners that each screen and whatever lies inside it own, by the screen's name.
    static std::map<std::string_view, std::size_t> ListenersOfScreens() {
        std::map<std::string_view, std::size_t> counts;
        for (const PopupBase* screen : Screens()) {
            const Node* root = &screen->GetNode();
            counts[ScreenName(*screen)] += CountListeners([root](const Object& owner) {
                const auto* component = dynamic_cast<const Component*>(&owner);
                for (const Node* node = component ? &component->GetNode() : nullptr; node; node = node->Parent()) {
                    if (node == root) {
                        return true;
                    }
                }
                return false;
            });
        }
        return counts;
    }

    /// Closing all popups spares those of the fixed HUD, so those are closed one by one.
    void CloseAll() {
        Popups().CloseAllPopup();
        for (PopupBase* screen : Ui().GetCanvasInfoFreze().GetComponentsInChildren<PopupBase>(Search::ActiveOnly)) {
            if (screen->IsShown()) {
                screen->Close();
            }
        }
        Wait(500ms);
    }

    /// The most that listen to any one button, and what the screens own in all, however many events they follow.
    static std::vector<std::size_t> Listeners() {
        std::size_t most = 0;
        for (const Button* button : Ui().GetPopupLayer().GetComponentsInChildren<Button>()) {
            most = std::max(most, button->Clicked.Count());
        }
        std::size_t owned = 0;
        for (const auto& [name, count] : ListenersOfScreens()) {
            owned += count;
        }
        return {most, owned};
    }
};

TEST_F(PopupsJourney, EveryRegisteredScreenGivesBackWhatItListensToWhenItCloses) {
    const std::vector<std::function<void()>> dataOpeners = DataOpeners();
    // The first round makes every screen and page, and what they keep for good.
    const std::set<std::string_view> shown = OpenEveryScreen(dataOpeners);
    const std::map<std::string_view, std::size_t> listeners = ListenersOfScreens();
    OpenEveryScreen(dataOpeners);
    OpenEveryScreen(dataOpeners);
    EXPECT_EQ(ListenersOfScreens(), listeners);

    std::vector<std::string_view> missed;
    for (const PopupRow& row : Service<ScreenList>().Rows()) {
        if (!shown.contains(row.component)) {
            missed.push_back(row.component);
        }
    }
    EXPECT_THAT(missed, testing::IsEmpty()) << "screens that the walk did not reach";
}

TEST_F(PopupsJourney, NoScreenOrPageCutsItsTextsShortOrGroupsThousandsByPoints) {
    // Only the power figure, which counts in words, groups by points: "1.500 Nghìn".
    const std::regex pointed(R"(\d\.\d{3}(?![\d.]| Nghìn| Triệu| Tỷ))");
    std::set<std::string> cut;
    std::set<std::string> pointedNumbers;
    OpenEveryScreen(DataOpeners(), [&] {
        for (Label* label : Ui().GetPopupLayer().GetComponentsInChildren<Label>(Search::ActiveOnly)) {
            const std::string where = label->GetNode().Parent()->Name() + "/" + label->GetNode().Name() + ": ";
            if (label->IsCut()) {
                cut.insert(where + label->Text());
            }
            if (std::regex_search(label->Text(), pointed)) {
                pointedNumbers.insert(where + label->Text());
            }
        }
    });
    EXPECT_THAT(cut, testing::IsEmpty());
    EXPECT_THAT(pointedNumbers, testing::IsEmpty());
}

TEST_F(PopupsJourney, AnyOrderOfOpeningAndClosingLeavesInputFreeAndNoListenerDoubled) {
    const auto openers = Openers();
    // Each waits for its answers, so that the lists have made the rows that they keep.
    const auto openEachOnce = [&] {
        for (const auto& open : openers) {
            open();
            Wait(300ms);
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
    Tap(Text("Nhân vật"));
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

TEST_F(PopupsJourney, AnEquipmentSetThatChangesRedrawsThePotentialPageOnlyOnceItIsMade) {
    Game().Inventory().UpdateKickBo(12);
    Popups().ShowPopUpCharacter();
    TabNhanVat& tab = *Popups().GetPopUpCharacter()->GetTabNhanVat();
    tab.ShowUiTiemNang();
    WaitFor(Text("Điểm tiềm năng chưa cộng"));
    Node& page = tab.GetUiTiemNang()->GetNode();
    const Label& eight = *page.FindByName("txtBo8")->GetComponent<Label>();
    const Label& fourteen = *page.FindByName("txtBo14")->GetComponent<Label>();
    const Color lit = eight.GetColor();
    const Color unlit = fourteen.GetColor();
    EXPECT_NE(lit, unlit);

    Game().Inventory().UpdateKickBo(16);
    EXPECT_EQ(fourteen.GetColor(), lit);
    Game().Inventory().UpdateKickBo(0);
    EXPECT_EQ(eight.GetColor(), unlit);
}

} // namespace
} // namespace solvarin
