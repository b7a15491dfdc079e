/*
 * One new character spends potential points and raises, rerolls and dismantles disciples, with
 * costs checked against its bag and effects against the messages sent back. Tests copy the state
 * first through WithMe, send a request, then compare. Where a shortage or a limit is needed, they
 * write it straight into the character instead of playing up to it. Refusals are recognised by the
 * exact text of the notice, so changing a wording on the server breaks these tests.
 */
#include "core/Config.hpp"
#include "protocol/Records.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Disciples.hpp"
#include "tests/engine/LogCapture.hpp"

#include <gmock/gmock.h>

namespace solvarin::sandbox {
namespace {

using namespace CMDClient;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t DiscipleCard = 274;
constexpr int32_t InnateCard = 273;

/// Potential points and the cultivation of disciples, as the server judges them.
class ProgressionRulesTest : public testing::Test {
protected:
    // A line logged by the server during a test fails it, even if the expectations in its body
    // held.
    ~ProgressionRulesTest() override { EXPECT_THAT(log.lines, IsEmpty()); }

    // Runs the action on the server with the bot's character. The deduced return type drops
    // references, so callers get copies that later requests cannot alter.
    template <class Action>
    auto WithMe(Action action) {
        return server.Run([&](Game& game) { return action(game, game.FindPlayer(me.Id())->Me()); });
    }

    // Flattens the lines of the waiting notices in order of arrival and empties the queue, so a
    // second call sees only newer ones.
    std::vector<std::string> Notices() {
        std::vector<std::string> texts;
        for (const auto& notice : me.Take(SERVER_NOTICE)) {
            texts.insert(texts.end(), notice.subMesses.begin(), notice.subMesses.end());
        }
        return texts;
    }

    // Takes a position in the list, not a disciple's id. A new character has 0, the one that is
    // out, and 1, the spare.
    DeTuPB Disciple(std::size_t position) {
        return WithMe([&](Game&, Character& character) { return character.disciples.at(position); });
    }

    int64_t Owned(int32_t item) {
        return WithMe([&](Game&, Character& character) { return Bag::Count(character, item); });
    }

    LogCapture log;
    Sandbox server{{.manualClock = true}};
    Bot me{server, "AnNhien"};
};

TEST_F(ProgressionRulesTest, PotentialPointsAreSpentOnlyWhenThereAreEnough) {
    const auto [points, hp, damage] = WithMe([](Game&, Character& character) {
        return std::tuple{character.points.pointTotal, character.stats.at(Stat::MaxHp),
                          character.stats.at(Stat::Damage)};
    });
    // The test spends 2 + 1 points, so more than three are needed for both steps to pass and leave
    // a remainder.
    ASSERT_GT(points, 3);

    me.Send(Request::SetPointLevelUp, {.pointHp = 2});
    const auto told = me.Take(UPDATE_POINT_UP);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].pointTotal, points - 2);
    EXPECT_EQ(told[0].pointHp, 2);
    EXPECT_EQ(me.Take(UPDATE_PROPS).at(0).Props.at(Stat::MaxHp), hp + 2 * Config::RateTiemNangHp);

    me.Send(Request::SetPointLevelUp, {.pointDamage = 1});
    EXPECT_EQ(me.Take(UPDATE_POINT_UP).at(0).pointDamage, 1);
    EXPECT_EQ(me.Take(UPDATE_PROPS).at(0).Props.at(Stat::Damage), damage + Config::RateTiemNangDame);

    // Three ways to be wrong: the original total, now three more than is left; nothing at all; and
    // a negative part, which must be refused though 3 - 1 adds up to a positive 2.
    for (const DiemTiemNangDataPB& wrong : {DiemTiemNangDataPB{.pointChakra = points}, DiemTiemNangDataPB{},
                                            DiemTiemNangDataPB{.pointHp = 3, .pointChakra = -1}}) {
        me.Send(Request::SetPointLevelUp, wrong);
    }
    EXPECT_THAT(me.Take(UPDATE_POINT_UP), IsEmpty());
    EXPECT_THAT(Notices(), ElementsAre("Không đủ điểm tiềm năng", "Số lượng không hợp lệ!", "Số lượng không hợp lệ!"));
}

TEST_F(ProgressionRulesTest, ANewCharacterHasTwoDisciplesOfDifferentGrades) {
    const DeTuPB first = Disciple(0), second = Disciple(1);
    EXPECT_NE(first.Quality, second.Quality);
    EXPECT_EQ(WithMe([](Game&, Character& character) { return character.activeDisciple; }), first.Id);
    EXPECT_FALSE(first.listIdNoiTais.empty());
    EXPECT_TRUE(second.listIdNoiTais.empty());
}

TEST_F(ProgressionRulesTest, ATierCostsItsRowAndGivesTheKindsBonuses) {
    const DeTuPB before = Disciple(0);
    // Item 9 is the crystal that a tier uses up beside the silver.
    const int64_t silver = Owned(Currency::Silver), crystals = Owned(9);
    me.Send(Request::PlayerThucTinhDeTu, {before.Id, false, 1});
    const auto told = me.Take(DE_TU_DATA);
    // The notices are read only when the check fails, so a passing run leaves them in the queue.
    ASSERT_EQ(told.size(), 1) << testing::PrintToString(Notices());
    EXPECT_EQ(told[0].levelThucTinh, 1);
    EXPECT_FALSE(told[0].listThucTinhs.empty());
    EXPECT_GT(told[0].listChiSoes.at(Stat::MaxHp), before.listChiSoes.at(Stat::MaxHp));
    EXPECT_EQ(Owned(Currency::Silver), silver - 50'000);
    EXPECT_EQ(Owned(9), crystals - 2);

    // Empties the stock so that the next attempt fails for want of material and not for another
    // reason.
    WithMe([](Game&, Character& character) { character.bag.Resources[9] = 0; });
    me.Send(Request::PlayerThucTinhDeTu, {before.Id, false, 5});
    EXPECT_THAT(Notices(), testing::Contains("Không đủ nguyên liệu"));
    EXPECT_THAT(me.Take(DE_TU_DATA), IsEmpty());
}

TEST_F(ProgressionRulesTest, StarsTakeCardsWhetherOrNotTheyComeAndStopAtTen) {
    const DeTuPB disciple = Disciple(1);
    const int64_t cards = Owned(DiscipleCard);
    int32_t star = disciple.Star;
    int64_t spent = 0;
    // An attempt may fail and still costs its cards. The star does not change until one succeeds,
    // so the price is the same each time: three attempts cost three times the entry for the
    // starting star.
    while (star == disciple.Star) {
        spent += Config::numberTheUeThoNangSao.at(star);
        me.Send(Request::PlayerNangSaoDeTu, {disciple.Id, false});
        for (const PBIntLong& raised : me.Take(UPDATE_STAR_DE_TU)) {
            EXPECT_EQ(raised.Value, disciple.Id);
            star = raised.Key;
        }
        // Ends the loop when bad luck outruns the cards; without it, refused attempts would repeat
        // forever.
        ASSERT_LE(spent, cards);
    }
    EXPECT_EQ(star, disciple.Star + 1);
    EXPECT_EQ(Owned(DiscipleCard), cards - spent);

    // Set by hand, since climbing to ten by chance would need an unknown number of cards.
    WithMe([&](Game&, Character& character) { character.disciples.at(1).Star = 10; });
    me.Send(Request::PlayerNangSaoDeTu, {disciple.Id, true});
    EXPECT_THAT(Notices(), testing::Contains("Đệ tử đã đạt sao tối đa"));
}

TEST_F(ProgressionRulesTest, OnlyADiscipleThatIsNotOutCanBeDismantled) {
    const DeTuPB out = Disciple(0), spare = Disciple(1);
    me.Send(Request::PlayerTaiCheDeTu, {out.Id});
    EXPECT_THAT(me.Take(REMOVE_DE_TU), IsEmpty());
    EXPECT_THAT(Notices(), ElementsAre("Hãy thu hồi đệ tử trước khi phân giải"));

    // Read after the refused attempt, so only the spare's cards are in the difference; how many
    // depends on its Quality.
    const int64_t cards = Owned(DiscipleCard);
    me.Send(Request::PlayerTaiCheDeTu, {spare.Id});
    EXPECT_EQ(me.Take(REMOVE_DE_TU).at(0).Value, spare.Id);
    EXPECT_EQ(Owned(DiscipleCard), cards + Config::numberPhanGiaiDeTuRate.at(spare.Quality));
    EXPECT_EQ(WithMe([](Game&, Character& character) { return character.disciples.size(); }), 1);
}

TEST_F(ProgressionRulesTest, ARerollDrawsNewInnatesForDearerCards) {
    // The spare starts without innates, so a filled list afterwards can only come from the reroll.
    const DeTuPB disciple = Disciple(1);
    const int64_t cards = Owned(InnateCard);
    me.Send(Request::PlayerTayChiSoDeTu, {disciple.Id});
    const auto told = me.Take(DE_TU_DATA);
    ASSERT_EQ(told.size(), 1);
    EXPECT_FALSE(told[0].listIdNoiTais.empty());
    EXPECT_EQ(told[0].numberTheTay, disciple.numberTheTay + 1);
    // The price is the counter as it stood before the roll, which then rises by one: a roll for 3
    // cards is followed by one for 4.
    EXPECT_EQ(Owned(InnateCard), cards - disciple.numberTheTay);

    WithMe([](Game&, Character& character) { character.bag.Resources[InnateCard] = 0; });
    me.Send(Request::PlayerTayChiSoDeTu, {disciple.Id});
    EXPECT_THAT(me.Take(DE_TU_DATA), IsEmpty());
}

} // namespace
} // namespace solvarin::sandbox
