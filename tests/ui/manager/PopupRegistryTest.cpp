#include "engine/templates/Templates.hpp"
#include "tests/world/WorldFixture.hpp"
#include "ui/PopupBase.hpp"
#include "ui/manager/PopupCatalogue.hpp"

namespace solvarin {
namespace {

struct Probe : PopupBase {
    void Init(UiManager& ui) override {
        PopupBase::Init(ui);
        ++inits;
    }

    void Dispose() override {
        ++disposals;
        if (isFaulty) {
            throw std::runtime_error("faulty");
        }
    }

    int inits = 0;
    int disposals = 0;
    bool isFaulty = false;
};

constexpr PopupRow Window{"ProbeWindow", "Test/Window"};
constexpr PopupRow Pinned{"ProbePinned", "Test/Pinned", PopupLayer::FixedHud};

class PopupRegistryTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        for (const char* name : {"ProbeWindow", "ProbePinned", "ProbePage"}) {
            Service<ComponentRegistry>().Add<Probe>(name);
        }
        Templates::Define("Test/Window", R"(<ProbeWindow active="false"><ProbePage name="page"/></ProbeWindow>)");
        Templates::Define("Test/Pinned", "<ProbePinned/>");
    }

    static PopupCatalogue& Popups() { return Ui().Popups(); }
    static Probe& Get(const PopupRow& row) { return dynamic_cast<Probe&>(*Popups().Get(row)); }
};

TEST_F(PopupRegistryTest, APopupIsMadeOnceAndHiddenAndAgainOnlyIfDestroyed) {
    Popups().Close(Pinned);
    EXPECT_EQ(Popups().Find(Pinned), nullptr);

    Probe& popup = Get(Pinned);
    EXPECT_EQ(&Get(Pinned), &popup);
    EXPECT_EQ(popup.inits, 1);
    EXPECT_EQ(Game().IsCantGetInput(), 0);

    popup.Show();
    popup.GetNode().Destroy();
    engine.Step({});
    EXPECT_EQ(Game().IsCantGetInput(), 0);
    EXPECT_EQ(Get(Pinned).inits, 1);
}

TEST_F(PopupRegistryTest, APageInsideAClosedWindowBlocksNothing) {
    Popups().Show(Window);
    Popups().Show(Window);
    EXPECT_EQ(Game().IsCantGetInput(), 2);

    Popups().Close(Window);
    EXPECT_TRUE(Get(Window).GetNode().Find("page")->IsActiveSelf());
    EXPECT_EQ(Game().IsCantGetInput(), 0);
}

TEST_F(PopupRegistryTest, ClosingAllSparesTheFixedLayerAndSurvivesAFaultyPopup) {
    Popups().Show(Window);
    Popups().Show(Pinned);
    Get(Window).isFaulty = true;

    Popups().CloseAllPopup();
    Popups().CloseAllPopup();
    EXPECT_EQ(Get(Window).disposals, 1);
    EXPECT_TRUE(Get(Pinned).IsShown());
    EXPECT_EQ(Game().IsCantGetInput(), 1);
}

TEST_F(PopupRegistryTest, AScreenThatTheClientLacksWarnsOnceAndBlocksNothing) {
    constexpr PopupRow Absent{"NoSuchScreen", "@PopupSuKien/NoSuchScreen"};
    LogCapture log;
    Popups().Show(Absent);
    Popups().ShowWhenLoaded(Absent);
    EXPECT_EQ(Popups().Get(Absent), nullptr);
    EXPECT_EQ(log.lines, Lines{"This client has no screen NoSuchScreen"});
    EXPECT_EQ(Game().IsCantGetInput(), 0);
}

TEST_F(PopupRegistryTest, APopupOfABundleOpensOnceItIsLoaded) {
    constexpr PopupRow Bundled{"ProbeWindow", "@Json/Window"};
    Templates::Define(Bundled.templatePath, R"(<ProbeWindow active="false"/>)");
    Popups().ShowWhenLoaded(Bundled);
    Popups().ShowWhenLoaded(Bundled);
    EXPECT_EQ(Ui().GetPopupLayer().ChildCount(), 1);
    EXPECT_TRUE(Get(Bundled).IsShown());
}

} // namespace
} // namespace solvarin
