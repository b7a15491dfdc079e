/*
 * Exercises equipment upgrading on a sandbox server with one sword and a large stock of materials.
 * Most checks go through a helper that writes the sword's level straight into the bag, sends one
 * upgrade request and returns the answer. Outcomes vary between tries, so the tests repeat the
 * attempt and check the rule that belongs to whichever outcome came.
 */
#include "protocol/Records.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/world/Bag.hpp"
#include "tests/engine/LogCapture.hpp"

#include <gmock/gmock.h>

namespace solvarin::sandbox {
namespace {

using namespace CMDClient;
using testing::IsEmpty;

constexpr int32_t Sword = 1001;
constexpr int32_t Stone = 11;
constexpr int32_t Crystal = 9;
constexpr int32_t ProtectionA = 68;
constexpr int32_t ProtectionS = 69;

/// The forge's outcomes, as the server judges them: levels won, lost and kept, and pieces destroyed.
class ForgeRulesTest : public testing::Test {
protected:
    // Runs the action inside the server with the game and this player's character, and hands back
    // its result by value.
    template <class Action>
    auto WithMe(Action action) {
        return server.Run([&](Game& game) { return action(game, game.FindPlayer(me.Id())->Me()); });
    }

    ForgeRulesTest() {
        WithMe([](Game& game, Character& me) {
            Bag::Give(game, me,
                      {{Sword, 1},
                       {Stone, 100'000},
                       {Crystal, 100'000},
                       {Currency::Silver, 100'000'000},
                       {ProtectionA, 1000},
                       {ProtectionS, 1000}},
                      {});
        });
        // The sword was just given, so it is the last piece in the bag. Its id is kept because
        // later requests name the piece by id.
        sword = WithMe([](Game&, Character& me) { return me.bag.Equips.back().Id; });
    }

    /// Sets the sword's level, tries once and says what came back.
    UpgradeEquipResponsePB Try(int32_t level, bool protection) {
        // Resetting the level makes each try independent of the last one's result. The piece must
        // still exist, since the lookup is dereferenced.
        WithMe([&](Game&, Character& character) { Bag::FindEquipment(character, sword)->Level = level; });
        me.Send(Request::UpgradeEquip, {sword, protection, false, 1});
        auto answers = me.Take(EQUIP_UPGRADE);
        // An ASSERT cannot be used in a function that returns a value, so a missing answer becomes
        // an empty response, whose absent Equip stops the callers that assert on it.
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? UpgradeEquipResponsePB{} : answers.front();
    }

    LogCapture log;
    Sandbox server{{.manualClock = true}};
    Bot me{server, "ThoRen"};
    int64_t sword = 0;
};

TEST_F(ForgeRulesTest, AFailureLosesTheRowsLevelsUnlessAStoneKeepsThem) {
    // From +8 the next row loses one level, from +10 two.
    int successes = 0, failures = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
        // Odd attempts are protected, giving twenty of each kind. From 10, a success gives 11, a
        // plain failure 8 and a protected failure 10.
        const bool protection = attempt % 2 == 1;
        const UpgradeEquipResponsePB answer = Try(10, protection);
        ASSERT_TRUE(answer.Equip);
        if (answer.Success) {
            ++successes;
            EXPECT_EQ(answer.Equip->Level, 11);
        } else {
            ++failures;
            EXPECT_EQ(answer.Equip->Level, protection ? 10 : 8);
        }
    }
    // Both outcomes must have occurred, or one branch of the loop would have gone unchecked.
    EXPECT_GT(successes, 0);
    EXPECT_GT(failures, 0);
}

TEST_F(ForgeRulesTest, AFailureAboveTwelveDestroysThePieceUnlessAStoneKeepsIt) {
    // The protected tries come first because the sword has to survive them to be used in the
    // second loop.
    for (int attempt = 0; attempt < 40; ++attempt) {
        const UpgradeEquipResponsePB answer = Try(12, true);
        ASSERT_TRUE(answer.Equip) << "a protected piece survives";
        EXPECT_EQ(answer.Equip->Level, answer.Success ? 13 : 12);
    }
    bool destroyed = false;
    // Ends at the first failure: the sword is gone then, and another try would look it up in vain.
    for (int attempt = 0; attempt < 40 && !destroyed; ++attempt) {
        const UpgradeEquipResponsePB answer = Try(12, false);
        destroyed = !answer.Success;
        EXPECT_EQ(answer.Equip.has_value(), answer.Success);
    }
    ASSERT_TRUE(destroyed);
    EXPECT_EQ(WithMe([&](Game&, Character& character) { return Bag::FindEquipment(character, sword); }), nullptr);
    EXPECT_EQ(me.Take(REMOVE_EQUIP).size(), 1u);
}

TEST_F(ForgeRulesTest, APieceAtItsHighestLevelIsRefused) {
    WithMe([&](Game&, Character& character) { Bag::FindEquipment(character, sword)->Level = 16; });
    me.Send(Request::UpgradeEquip, {sword, false, false, 1});
    // A refusal comes as a notice with no upgrade answer, which is why the request is sent
    // directly and not through Try.
    EXPECT_THAT(me.Take(EQUIP_UPGRADE), IsEmpty());
    EXPECT_EQ(me.Take(SERVER_NOTICE).at(0).subMesses.at(0), "Trang bị đã đạt cấp tối đa");
}

} // namespace
} // namespace solvarin::sandbox
