/*
 * Plays taps on a TabHost with three rows and checks when a row's page is built, shown, closed and
 * fetched again. SetUp registers one Page class under three component names, gives each row a
 * template and hands the rows to the host; the tests then act through the host and read the
 * counters and the event that each Page carries. A load whose bundle is mounted finishes within
 * the call, so waiting is staged by tapping from inside another load's callback.
 */
#include "core/bundles/BundleUtility.hpp"
#include "engine/templates/Templates.hpp"
#include "tests/world/WorldFixture.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/TabHost.hpp"

#include <functional>

namespace solvarin {
namespace {

struct Page : PopupBase {
    void Init(UiManager& ui) override {
        PopupBase::Init(ui);
        ++inits;
    }

    void Show() override {
        PopupBase::Show();
        ++shows;
    }

    void OnOpen() override {
        // The page listens to its own event, and nothing else does, so news.Empty() tells a test
        // from outside whether the page is still open.
        Listen(news, {this, [] {}});
    }

    Event<> news;
    int inits = 0;
    int shows = 0;
};

// The first two lie in a bundle that is mounted, the last in one that no server has.
constexpr PopupRow First{"ProbeFirst", "@Json/ProbeFirst", PopupLayer::Page};
constexpr PopupRow Second{"ProbeSecond", "@Json/ProbeSecond", PopupLayer::Page};
constexpr PopupRow Lost{"ProbeLost", "@NoSuchBundle/ProbeLost", PopupLayer::Page};

class TabHostTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The same class serves all rows because the registry goes by component name. Lost gets a
        // template like the others, so a failure to load it comes from its bundle and not from a
        // missing template. The templates start inactive, so a page is not on show merely for
        // having been made.
        for (const PopupRow& row : {First, Second, Lost}) {
            Service<ComponentRegistry>().Add<Page>(row.component);
            Templates::Define(row.templatePath, fmt::format(R"(<{} active="false"/>)", row.component));
        }
        Templates::Define(
            "Test/Host",
            R"(<Widget><Row name="bar"/><TabHost name="pages"><tab><Tab text=" "/></tab></TabHost></Widget>)");
        Node& window = Templates::Instantiate("Test/Host", &Ui().GetPopupLayer());
        host = window.FindByName("pages")->GetComponent<TabHost>();
        host->SetPages(*window.FindByName("bar"), {{"Một", First}, {"Hai", Second}, {"Mất", Lost}});
        host->SetLoadFailed({host, [this] { ++failures; }});
    }

    /// Runs the taps while another load is running, so that the loads that they ask for wait behind it.
    void WhileAnotherLoads(const std::function<void()>& taps) {
        // The taps are the callback of this load, which still counts as running while they are
        // called. What they asked for has been finished by the time this returns, so a test can
        // check the outcome on the next line.
        BundleUtility::LoadGameObjInBundle("@Json/Other", {host, taps});
    }

    Page* Made(const PopupRow& row) const { return dynamic_cast<Page*>(host->Find(row)); }

    TabHost* host = nullptr;
    int failures = 0;
};

TEST_F(TabHostTest, APageOfABundleAtHandIsMadeAndShownWithinTheTap) {
    host->Open(0);
    ASSERT_NE(Made(First), nullptr);
    EXPECT_TRUE(Made(First)->IsShown());
    EXPECT_EQ(Made(First)->shows, 1);
    host->Open(1);
    // Coming back shows the kept page again: shows goes to 2 while inits stays at 1.
    host->Open(0);
    EXPECT_EQ(Made(First)->inits, 1);
    EXPECT_EQ(Made(First)->shows, 2);
    EXPECT_FALSE(Made(Second)->IsShown());
}

TEST_F(TabHostTest, APageThatWaitsBehindAnotherLoadIsFetchedOnceAndShownOnlyIfStillChosen) {
    WhileAnotherLoads([this] {
        host->Open(0);
        // The second tap finds the first one's load still waiting and must not add another, which
        // inits being 1 confirms afterwards.
        host->Open(0);
        EXPECT_EQ(Made(First), nullptr);
        EXPECT_TRUE(host->IsLoading(First));
        host->Open(1);
    });

    ASSERT_NE(Made(First), nullptr);
    EXPECT_EQ(Made(First)->inits, 1);
    EXPECT_FALSE(Made(First)->IsShown()) << "its tab was left while it came";
    EXPECT_TRUE(Made(First)->news.Empty());
    ASSERT_NE(Made(Second), nullptr);
    EXPECT_TRUE(Made(Second)->IsShown());
    EXPECT_EQ(Made(Second)->shows, 1);

    WhileAnotherLoads([this] {
        host->Show(First);
        // First has been made by now, but the request to show it is still waiting. CloseAll must
        // cancel that as well, or the page would appear after everything was closed.
        host->CloseAll();
    });
    EXPECT_FALSE(Made(First)->IsShown()) << "all was closed while it came";
}

TEST_F(TabHostTest, APageWhoseBundleCannotBeHadIsToldAndTriedAgainNextTime) {
    host->Open(2);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Made(Lost), nullptr);
    EXPECT_FALSE(host->IsLoading(Lost));
    // A failed load leaves nothing behind that marks the row as loading or open, so the same tab
    // asks once more and the failure is told a second time.
    host->Open(2);
    EXPECT_EQ(failures, 2);
}

TEST_F(TabHostTest, TheChosenPageIsClosedEvenWhenItHidItself) {
    host->Open(0);
    Page& first = *Made(First);
    // Switching the node off goes past the host: the page is out of sight but still subscribed.
    // The host must therefore close the page it remembers as chosen, whether or not that page is
    // visible.
    first.GetNode().SetActive(false);
    EXPECT_FALSE(first.news.Empty());
    host->Open(1);
    EXPECT_TRUE(first.news.Empty()) << "a hidden page kept listening";
}

TEST_F(TabHostTest, APageWithoutATabTakesThePlaceOfTheOneOnShowAndAnyTabLeadsBack) {
    host->Open(0);
    host->ShowInstead(Second);
    EXPECT_FALSE(Made(First)->IsShown());
    EXPECT_TRUE(Made(Second)->IsShown());
    EXPECT_EQ(host->Current(), TabHost::NoTab);
    EXPECT_FALSE(host->TabButton(0).IsSelected());
    // The tab that was open before is chosen anew, not taken as open already.
    host->Choose(0);
    EXPECT_TRUE(Made(First)->IsShown());
    EXPECT_FALSE(Made(Second)->IsShown());
}

} // namespace
} // namespace solvarin
