/*
 * Checks the small rules of the core settings: when the text catalogue is read and kept, how the
 * account address and saved preferences are handled, and where the ranges of item and skill codes
 * end.
 */
#include "core/Config.hpp"

#include "core/CodeCheck.hpp"
#include "core/SettingManager.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/platform/Preferences.hpp"
#include "tests/engine/LogCapture.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using testing::HasSubstr;

TEST(Config, TheCatalogueIsTriedUntilItIsReadAndThenKept) {
    Engine engine;
    LogCapture log;
    const auto provide = [](const char* text) { Assets::Provide("@Json/ConfigJson", AssetKind::Json, text); };
    // A successful read is kept for good, so the failing ones have to come first. Three reads fail
    // here, but two lines are logged.
    EXPECT_ANY_THROW(Config::txtMoTaSk());
    for (const char* useless : {"[]", R"([{"skinCoFx": 3}])"}) {
        provide(useless);
        EXPECT_ANY_THROW(Config::txtMoTaSk());
    }
    EXPECT_THAT(log.lines,
                testing::ElementsAre(HasSubstr("ConfigJson"), HasSubstr("ConfigJson does not parse: skinCoFx")));

    provide(R"([{"txtMoTaSk": "first", "txtMoTaSk2": "second"}, {}])");
    // The text comes from the first row's txtMoTaSk2, not from the field that shares the
    // function's name, and the empty second row is ignored.
    EXPECT_EQ(Config::txtMoTaSk(), "second");
    provide("[{}]");
    EXPECT_EQ(Config::txtMoTaSk(), "second");
}

TEST(Config, TheAccountAddressCanBeReplacedWhole) {
    Engine engine;
    // The addresses differ in port, path and bracketed host, and each must come back unchanged,
    // final slash included.
    for (const char* base : {"http://host:99/", "https://host/api/", "http://[::1]:8001/"}) {
        Config::Build().SetAccountUrl(base);
        EXPECT_EQ(Config::Build().AccountUrl(), base);
    }
}

TEST(SettingManager, DefaultsHoldUntilSavedAndOnlyOneMeansOn) {
    Engine engine;
    Service<Preferences>().SetInt("ShowAura", 2);
    // Starts from values unlike the defaults, so the checks prove that loading replaces them even
    // where nothing was saved. The aura's saved 2 is neither 0 nor 1 and has to count as off.
    SettingManager settings{.MusicVolume = 1, .ShowPet = false};
    settings.LoadSeting();
    EXPECT_EQ(settings.MusicVolume, 0.5f);
    EXPECT_TRUE(settings.ShowPet);
    EXPECT_FALSE(settings.ShowAura);

    SettingManager{.GlobalSoundVolume = 0.25f, .ShowBangTen = false}.SaveSetting();
    EXPECT_EQ(Service<Preferences>().GetFloat("GlobalSoundVolume"), 0.25f);
    // The fallback of -1 tells a saved 0 from a key that was never written.
    EXPECT_EQ(Service<Preferences>().GetInt("ShowBangTen", -1), 0);
}

TEST(CodeCheck, TheRangesEndWhereTheyShould) {
    for (const int type : {1000, 14000, 30000, 38000, 39000, 40000}) {
        EXPECT_TRUE(CodeCheck::IsItemTypeEquip(type)) << type;
    }
    // Numbers just outside the ranges, and 38500, which lies between two accepted values and shows
    // that 38000 and 39000 don't form one range.
    for (const int type : {999, 14001, 29999, 38500, 40001}) {
        EXPECT_FALSE(CodeCheck::IsItemTypeEquip(type)) << type;
    }
    EXPECT_TRUE(CodeCheck::IsItemTypeNgocKham(14999) && !CodeCheck::IsItemTypeNgocKham(15000));
    EXPECT_TRUE(CodeCheck::IsSkillBasic(1, 999) && !CodeCheck::IsSkillBasic(1, 1000));
}

} // namespace
} // namespace solvarin
