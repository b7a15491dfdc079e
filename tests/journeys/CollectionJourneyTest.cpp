#include "items/model/MyInventory.hpp"
#include "progression/collection/PopupBST.hpp"
#include "progression/collection/TabThongTinBST.hpp"
#include "protocol/Records.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/ProgressState.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr std::int32_t Strongman = 10101, Gale = 10103, Ironclad = 10104;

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

} // namespace
} // namespace solvarin
