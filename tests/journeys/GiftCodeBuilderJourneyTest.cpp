#include "core/Config.hpp"
#include "engine/platform/Window.hpp"
#include "items/shop/PopupTaoCode.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

constexpr std::int32_t Diamond = 2, Stone = 11, ExpCard = 26;

/// The gift-code builder of builds without the release flag, on the stats key.
class GiftCodeBuilderJourney : public Journey {
protected:
    void SetUp() override {
        EnterWorld("NhaPhatTrien", 1);
        _release = Config::Build().BuildRelese;
        Config::Build().BuildRelese = false;
    }

    void TearDown() override { Config::Build().BuildRelese = _release; }

    /// Types into the count of the item's row.
    void TypeCount(std::int32_t item, std::string_view text) {
        ItemTaoCode* found = nullptr;
        WaitUntil(
            [&] {
                for (ItemTaoCode* row : Ui().GetPopupLayer().GetComponentsInChildren<ItemTaoCode>(Search::ActiveOnly)) {
                    if (row->id == item) {
                        found = row;
                    }
                }
                return found != nullptr;
            },
            "the item's row");
        found->GetNode().SetName("wanted");
        Type("wanted/inputField", text);
        found->GetNode().SetName("ItemTaoCode");
    }

private:
    bool _release = true;
};

TEST_F(GiftCodeBuilderJourney, TheCountsOfTheChosenItemsAreCopiedAsOneText) {
    PressKey(Key::F1);
    WaitFor("PopupTaoCode");
    TypeCount(ExpCard, "3");
    TypeCount(Diamond, "1000");
    // Keys come one at a time, and after each the field shows the count that it gives.
    TypeCount(Stone, "5000000000");
    EXPECT_EQ(Ui().Popups().Find<PopupTaoCode>()->mapSend.CountOf(Stone), 1'000'000'000);
    TypeCount(Stone, "0");
    EXPECT_EQ(Ui().Popups().Find<PopupTaoCode>()->mapSend.CountOf(Stone), 0);
    TypeCount(ExpCard, "abc");
    EXPECT_EQ(Ui().Popups().Find<PopupTaoCode>()->mapSend.CountOf(ExpCard), 3) << "no number keeps the count";

    Tap("btnDoi");
    EXPECT_EQ(TextOf("txtCode"), "26-3;2-1000");
    Tap("btnSend");
    WaitUntilGone("PopupTaoCode");
    WaitFor(Text("Copy string: 26-3;2-1000 Thành Công"));
    EXPECT_EQ(Service<Window>().Clipboard(), "26-3;2-1000");

    // Opened again, every count starts at 0, and nothing chosen copies an empty text. The key still holds the
    // builder for open: its first press closes it.
    PressKey(Key::F1);
    PressKey(Key::F1);
    WaitFor("PopupTaoCode");
    Tap("btnDoi");
    EXPECT_EQ(TextOf("txtCode"), "");
    Tap("btnSend");
    WaitFor(Text("Copy string:  Thành Công"));
}

TEST(GiftCodeSelection, ReadsWhatComesBeforeASlashAndKeepsTheOrderOfChoosing) {
    EXPECT_EQ(GiftCodeSelection::ReadCount("12/99"), 12);
    EXPECT_EQ(GiftCodeSelection::ReadCount("-4"), 0);
    EXPECT_EQ(GiftCodeSelection::ReadCount("9999999999"), GiftCodeSelection::Most);
    EXPECT_EQ(GiftCodeSelection::ReadCount("x"), std::nullopt);
    EXPECT_EQ(GiftCodeSelection::ReadCount(""), std::nullopt);

    GiftCodeSelection chosen;
    chosen.Update(3, 15);
    chosen.Update(1000, 72);
    EXPECT_EQ(chosen.Text(), "15-3;72-1000");
    chosen.Update(0, 15);
    chosen.Update(7, 72);
    EXPECT_EQ(chosen.Text(), "72-7");
}

} // namespace
} // namespace solvarin
