/*
 * Tests the paging of the item guide with templates that hold a chosen number of rows. Make builds
 * and starts the popup, and the tests then compare the active rows and the text of the page
 * buttons. Rows and buttons are checked together, since both must follow the same page count.
 */
#include "engine/templates/Templates.hpp"
#include "engine/widgets/Label.hpp"
#include "items/guide/HuongDanItem.hpp"
#include "items/guide/PopupHuongDan.hpp"
#include "tests/world/WorldFixture.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/SelectPage.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

/// The bundled guide has 33 entries; the rows of the template make a page.
class ItemGuide : public WorldFixture {
protected:
    PopupHuongDan& Make(int rowsPerPage) {
        // The row count is part of the path, so each page size has a template of its own.
        const std::string path = fmt::format("Test/Guide{}", rowsPerPage);
        Templates::Define(path, fmt::format(R"(<Column component="PopupHuongDan">
              <Button name="btnClose"/><Button name="btnClose2"/>
              <Button name="listBtnLoc"/><Button name="listBtnLoc"/><Button name="listBtnLoc"/><Button name="listBtnLoc"/>
              <Column><Include src="UI/Popup/HuongDan/HuongDanItem" repeat="{}"/></Column>
              <Label name="txtEmpty"/>
              <PageSelector name="selectPage" maxPageInRow="8"/>
            </Column>)",
                                            rowsPerPage));
        auto& guide = Templates::Instantiate<PopupHuongDan>(path, &Ui().GetPopupLayer());
        guide.Init(Ui());
        return guide;
    }

    static std::size_t RowsShown(const PopupHuongDan& guide) {
        // Rows that a short page does not need are inactive and are not counted.
        return guide.GetNode().GetComponentsInChildren<HuongDanItem>(Search::ActiveOnly).size();
    }

    /// The page buttons' numbers; the current one in brackets.
    static std::string Pages(const PopupHuongDan& guide) {
        std::string text;
        const Node& selector = *guide.GetNode().FindByName("selectPage");
        for (const Label* label : selector.GetComponentsInChildren<Label>(Search::ActiveOnly)) {
            const Node* mark = label->GetNode().Parent()->Find("onObj");
            // A button without text is skipped, so a blank one shows up as a missing number in the
            // result.
            if (const std::string word = label->VisibleText(); !word.empty()) {
                text += (text.empty() ? "" : " ") + (mark && mark->IsActiveSelf() ? "[" + word + "]" : word);
            }
        }
        return text;
    }
};

TEST_F(ItemGuide, OpensOnPageOneWithEveryPageNumberedWhateverTheirCount) {
    struct Case {
        int rowsPerPage;
        std::size_t shown;
        std::string_view pages;
    };
    // One page only is never called back by the selector; three to five pages once had blank middle buttons.
    const Case Cases[] = {{40, 33, "[1]"}, {10, 10, "[1] 2 3 4"}, {20, 20, "[1] 2"}};
    // With 33 entries, 40 rows need one page, 20 need two and 10 need four, the last of them
    // holding 3.
    for (const auto& [rowsPerPage, shown, pages] : Cases) {
        SCOPED_TRACE(rowsPerPage);
        const PopupHuongDan& guide = Make(rowsPerPage);
        EXPECT_EQ(RowsShown(guide), shown);
        EXPECT_EQ(Pages(guide), pages);
    }
}

TEST_F(ItemGuide, AGroupRecountsItsPagesAndAPagePastTheEndShowsTheLast) {
    PopupHuongDan& guide = Make(10);
    guide.SetupBoLoc(Enum_TypeSortHuongDan::Thuoc);
    EXPECT_EQ(RowsShown(guide), 10);
    EXPECT_EQ(Pages(guide), "[1] 2");
    // The group has 12 entries, so its second page holds 2, and a page number past the end lands
    // there. A negative page is not moved to the first one: it shows no rows.
    guide.GotoPage(9);
    EXPECT_EQ(RowsShown(guide), 2);
    guide.GotoPage(-1);
    EXPECT_EQ(RowsShown(guide), 0);
}

} // namespace
} // namespace solvarin
