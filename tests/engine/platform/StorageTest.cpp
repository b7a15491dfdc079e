#include "engine/Engine.hpp"
#include "engine/platform/Browser.hpp"
#include "engine/platform/Credentials.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Folders.hpp"
#include "engine/platform/Preferences.hpp"
#include "tests/engine/LogCapture.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Storage : public testing::Test {
protected:
    Storage() { Restart(); }

    void Restart() {
        engine.emplace();
        engine->Provide<Folders>(folder);
    }

    void Overwrite(const std::string& file, std::string_view bytes) {
        ASSERT_TRUE(Files::Write(folder / file, bytes, Files::Durability::Personal));
    }

    Folders scratch;
    fs::path folder = scratch.Data();
    std::optional<Engine> engine;
};

TEST_F(Storage, PreferencesKeepTheirTypesAcrossARestart) {
    Service<Preferences>().SetInt("server", -3);
    Service<Preferences>().SetFloat("volume", 1);
    Service<Preferences>().SetString("name", "Lộc");
    Service<Preferences>().SetInt("gone", 1);
    Service<Preferences>().DeleteKey("gone");
    Restart();

    auto& preferences = Service<Preferences>();
    EXPECT_EQ(preferences.GetInt("server"), -3);
    EXPECT_EQ(preferences.GetFloat("volume"), 1);
    EXPECT_EQ(preferences.GetInt("volume", 9), 9);
    EXPECT_EQ(preferences.GetString("name"), "Lộc");
    EXPECT_FALSE(preferences.HasKey("gone"));
    preferences.DeleteAll();
    Restart();
    EXPECT_FALSE(Service<Preferences>().HasKey("server"));
}

TEST_F(Storage, TwoClientsDoNotOverwriteEachOthersPreferences) {
    Preferences other;
    other.SetInt("theirs", 1);
    Service<Preferences>().SetInt("mine", 2);
    engine->Step({});
    const Preferences later;
    EXPECT_EQ(later.GetInt("theirs"), 1);
    EXPECT_EQ(later.GetInt("mine"), 2);
}

TEST_F(Storage, DamagedFilesAreSetAsideWithAWarning) {
    Service<Credentials>().Set("token", "secret");
    Restart();
    std::string sealed = Files::Read(folder / "credentials.bin").value();
    sealed.back() ^= 1;
    Overwrite("credentials.bin", sealed);
    Overwrite("preferences.json", "{\"server\": ");

    LogCapture log;
    EXPECT_FALSE(Service<Preferences>().HasKey("server"));
    EXPECT_EQ(Service<Credentials>().Get("token"), "");
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("preferences.json"), HasSubstr("credentials.bin")));
    EXPECT_EQ(Files::Read(folder / "preferences.json.damaged"), "{\"server\": ");
    EXPECT_TRUE(Service<Credentials>().Set("token", "new"));
    EXPECT_EQ(Service<Credentials>().Get("token"), "new");
}

TEST_F(Storage, SecretsMoveOutOfThePreferencesAndNeverLieInClearText) {
    Overwrite("preferences.json", R"({"password": "old-secret"})");
    EXPECT_EQ(Service<Credentials>().Get("password"), "old-secret");
    Service<Credentials>().Set("token", "new-secret");
    Service<Credentials>().Set("user", "someone");
    Service<Credentials>().Set("user", "");
    Restart();

    for (const fs::path& file : fs::directory_iterator(folder)) {
        EXPECT_THAT(Files::Read(file).value(), Not(HasSubstr("-secret"))) << file;
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
    EXPECT_EQ(Service<Credentials>().Get("password"), "old-secret");
    EXPECT_EQ(Service<Credentials>().Get("token"), "new-secret");
    EXPECT_EQ(Service<Credentials>().Get("user"), "");
    Service<Credentials>().DeleteAll();
    EXPECT_EQ(Service<Credentials>().Get("token"), "");
}

TEST(Browser, OpensOnlyWebPages) {
    std::vector<std::string> opened;
    Browser browser;
    browser.SetLauncher([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    for (const char* address : {"file:///etc/passwd", "--help", "", "http://a b", "HTTPS://pay.example/?a=1&b=$(c)"}) {
        browser.Open(address);
    }
    EXPECT_THAT(opened, ElementsAre("HTTPS://pay.example/?a=1&b=$(c)"));
}

} // namespace
} // namespace solvarin
