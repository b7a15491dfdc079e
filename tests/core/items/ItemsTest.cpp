/*
 * Checks how the item catalogues are parsed, how equipment records and inventory slots convert
 * into each other, and how buff texts and enhancement frames are chosen. The fixture starts an
 * engine and supplies three small JSON catalogues, and the tests then reach ItemManager as a
 * service or construct one directly. Records come in as EquipPB, become EquipData, pass through a
 * slot and are turned back into a record for comparison. The last two tests call free functions
 * and need no engine.
 */
#include "core/items/BuffTexts.hpp"
#include "core/items/Icons.hpp"
#include "core/items/ItemManager.hpp"
#include "core/items/Struct_InfoItemSlot.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/Assets.hpp"
#include "protocol/Codec.hpp"
#include "protocol/records/ItemRecords.hpp"
#include "tests/engine/LogCapture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace solvarin::UtilityCode {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Comparing the text forms makes a mismatch print both records in full.
void ExpectRecord(const EquipPB& actual, const EquipPB& expected) {
    EXPECT_EQ(Codec::ToText(actual), Codec::ToText(expected));
}

struct ItemsTest : testing::Test {
    ItemsTest() {
        // Id 282 appears twice on purpose of the lookup: the tests expect the first row, with its
        // canTrade of 1, to win over the twin. A repeated id in equip_info is refused instead.
        Provide("item_info", R"([{"id": 1, "name": "Bạc"}, {"id": 282, "canTrade": 1, "quality": 2},
                                 {"id": 282, "name": "twin"}, {"id": 283, "canTrade": 2},
                                 {"id": 1003, "itemType": 1000, "quality": 4}])");
        Provide("equip_info", R"([{"id": 1003, "properties": 3, "typeSpecial": 5, "typeCharUse": 2}])");
        Provide("equip_kich_he", R"([{"propertiesClass": 3, "buffKichHe": "2-1-100;4-1-300;2-3-5;7"}])");
    }

    // Providing a catalogue again replaces its rows for whatever reads it next, which is how a
    // test overrides what the constructor supplied.
    static void Provide(const std::string& catalogue, std::string rows) {
        Assets::Provide("@Json/" + catalogue, AssetKind::Json, std::move(rows));
    }

    // As a member it is built before the constructor's body runs, so the catalogues are provided
    // to a live engine. The fixed wall clock gives the time limits a known starting moment.
    Engine engine{{.wallClockMs = 1'700'000'000'000}};
};

TEST_F(ItemsTest, BonusTextsAreParsedInOrder) {
    EquipInfo equip;
    // An entry needs two or three numbers. The lone 3, the four-part 1-2-3-4 and the empty piece
    // after the last semicolon are skipped without an error, and a missing third number becomes 0.
    equip.infoBuff = "1-100;2-50-10;3;1-2-3-4;";
    // Each entry is level, kind, value. A repeated level gets a key of its own a tenth higher, so
    // the four entries for 5 land under 5, 5.1, 5.2 and 5.3. The two-part 9-9 is skipped, and 10
    // stays ahead of 5 because the order of the text is kept.
    equip.buffLevel = "10-3-7;5-1-100;5-2-50;5-4-1;5-7-1;9-9";
    equip.InitData();
    EXPECT_THAT(equip.listBuff, ElementsAre(InfoBuff{1, 100, 0}, InfoBuff{2, 50, 10}));
    EXPECT_THAT(equip.mapBuffByLevel,
                ElementsAre(Pair(10, ElementsAre(InfoBuff{3, 7})), Pair(5, ElementsAre(InfoBuff{1, 100})),
                            Pair(5.1f, ElementsAre(InfoBuff{2, 50})), Pair(5.2f, ElementsAre(InfoBuff{4, 1})),
                            Pair(5.3f, ElementsAre(InfoBuff{7, 1}))));
    // Here a repeated number shares one list, unlike the levels above: 2-1-100 and 2-3-5 both end
    // up under 2. The lone 7 is skipped.
    EXPECT_THAT(
        Service<ItemManager>().GetEquipKichHe(3)->listBuffInfoByNumber,
        ElementsAre(Pair(2, ElementsAre(InfoBuff{1, 100}, InfoBuff{3, 5})), Pair(4, ElementsAre(InfoBuff{1, 300}))));
}

TEST_F(ItemsTest, AFaultyEquipmentCatalogueIsRefusedByName) {
    // A repeated id, a number with a letter behind it and a value too large for 32 bits each stop
    // the load, whereas an entry with the wrong number of parts is merely skipped.
    for (const char* rows : {R"([{"id": 7}, {"id": 7}])", R"([{"id": 7, "infoBuff": "1-1x"}])",
                             R"([{"id": 7, "buffLevel": "1-1-99999999999"}])"}) {
        Provide("equip_info", rows);
        // A fresh manager is constructed because reading happens in its constructor. The message
        // has to name the catalogue, and the rows are printed if the check fails.
        EXPECT_THAT([] { ItemManager(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("equip_info"))) << rows;
    }
}

TEST_F(ItemsTest, OnlyARunningLimitCountsDown) {
    // Times are in milliseconds. Either field, when not zero, marks the item as having a limit,
    // even the -1 of one that has already run out.
    const EquipData running(EquipPB{.infoId = 1003, .timeRemain = 60'000});
    const EquipData waiting(EquipPB{.infoId = 1003, .timeRemainNoCount = 60'000});
    const EquipData over(EquipPB{.infoId = 1003, .timeRemain = -1});
    const EquipData endless(EquipPB{.infoId = 1003, .timeRemain = INT64_MAX});
    EXPECT_TRUE(running.coHanSuDung && waiting.coHanSuDung && over.coHanSuDung);
    EXPECT_FALSE(EquipData(EquipPB{.infoId = 1003}).coHanSuDung);

    engine.Step(45s);
    // 60,000 less 45,000 leaves 15,000. The second step would take it to -30,000, which is
    // reported as 0.
    EXPECT_EQ(running.GetTimeRemain(), 15'000);
    engine.Step(45s);
    EXPECT_EQ(running.GetTimeRemain(), 0);
    EXPECT_EQ(waiting.GetTimeRemain(), 60'000);
    EXPECT_EQ(over.GetTimeRemain(), 0);
    // Adding the current time to INT64_MAX would overflow and could turn the remainder negative,
    // so a still enormous value is required here.
    EXPECT_GT(endless.GetTimeRemain(), INT64_MAX / 2);
}

TEST_F(ItemsTest, EquipmentIsKnownByItsInstanceAndAStackByItsItem) {
    // The instance Id 282 is also the id of a catalogue item. Looking the item up by Id rather
    // than by infoId would find that row's quality of 2 instead of the 4 of item 1003.
    const EquipPB record{
        .Id = 282, .infoId = 1003, .Type = 1000, .State = 2, .Level = 9, .Star = 3, .listNgocKhams = {7, 8}};
    const Struct_InfoItemSlot sword = GetNew_Struct_InfoItemSlot(std::make_shared<EquipData>(record));
    ExpectRecord(GetNew_EquipPb(sword), record);
    // Quality and typeSpecial are absent from the record, so they have to come from the catalogue
    // rows for 1003.
    EXPECT_EQ(sword.Quality, Enum_ItemEquipQuality::Red);
    EXPECT_EQ(sword.Value, 1);
    EXPECT_EQ(sword.EquipData->typeSpecial, 5);
    EXPECT_THAT(GetNew_EquipData(sword).ListNgocKham, ElementsAre(7, 8));

    const Struct_InfoItemSlot beans = GetNew_Struct_InfoResouceSlot(282, 5, ItemState::KHO_DO);
    // A stack has no instance of its own: the item's id serves as Id, infoId and Type alike.
    // KHO_DO becomes state 3, and the amount of 5 has no place in the record.
    ExpectRecord(GetNew_EquipPb(beans), {.Id = 282, .infoId = 282, .Type = 282, .State = 3, .canTrade = true});
    EXPECT_FALSE(GetNew_Struct_InfoResouceSlot(283, 5, ItemState::TUI_DO).canTrade());
    // A null pointer is accepted and gives an empty slot, which converts to a default record.
    ExpectRecord(GetNew_EquipPb(GetNew_Struct_InfoItemSlot(nullptr)), EquipPB{});
}

TEST_F(ItemsTest, AnUnknownItemKeepsItsIdAndIsLoggedOnce) {
    const LogCapture log;
    // The result is dropped because this call is made for its log line. The second call for 999
    // must add no other.
    GetNew_Struct_InfoResouceSlot(999, 1, ItemState::TUI_DO);
    const Struct_InfoItemSlot unknown = GetNew_Struct_InfoResouceSlot(999, 4, ItemState::TUI_DO);
    EXPECT_THAT(log.lines, ElementsAre("Chưa có item: 999"));
    EXPECT_EQ(unknown.Id(), 999);
    EXPECT_EQ(unknown.Value, 4);
    EXPECT_EQ(GetItemInfoJson(999), nullptr);
    // Cut to 32 bits this id would be 1, which exists, so a null result proves that the full width
    // is compared.
    EXPECT_EQ(GetItemInfoJson((std::int64_t{1} << 32) + 1), nullptr);

    const Struct_InfoItemSlot relic = GetNew_Struct_InfoItemSlot(std::make_shared<EquipData>(EquipPB{.infoId = -5}));
    EXPECT_EQ(relic.IdInfo(), -5);
    // Equipment without a catalogue row still gets an EquipInfo that can be read, with an empty
    // list of buffs.
    EXPECT_TRUE(relic.EquipData->EquipInfo->listBuff.empty());
}

TEST(BuffTexts, EachFormHasItsOwnFallback) {
    EXPECT_EQ(GetStringItemBuff(ItemTypeBuff::ADD_DAMAGE, 150), "Sát thương +150");
    // Percentages of this kind are stored in hundredths, so 1250 reads 12.5%. BUFF_EXP below holds
    // whole percents, where 20 reads 20%.
    EXPECT_EQ(GetStringItemBuff(ItemTypeBuff::PERCENT_HP, 1250), "Hp +12.5%");
    EXPECT_EQ(GetStringItemBuff(ItemTypeBuff::PERCENT_HP, 1234567), "Hp +12345.67%");
    EXPECT_EQ(GetStringItemBuff2(ItemTypeBuff::PERCENT_HP, 500), "5% Hp");
    EXPECT_EQ(GetStringItemBuff2(ItemTypeBuff::BUFF_EXP, 20), "20% Tăng sức mạnh");
    EXPECT_EQ(GetStringItemBuff(ItemTypeBuff::PERCENT_HP), "Hp ");

    // A kind without a text falls back to its enumerator's name, and one without a name, such as
    // 32, to its number. The second form gives the name alone and leaves the value out.
    EXPECT_EQ(GetStringItemBuff(ItemTypeBuff{500}, 10), "ALL_PARTY_BUFF_AVOID 10");
    EXPECT_EQ(GetStringItemBuff(ItemTypeBuff{32}, 10), "32 10");
    EXPECT_EQ(GetStringItemBuff2(ItemTypeBuff::BUFF_BAC_FARM_ENEMY, 10), "BUFF_BAC_FARM_ENEMY");
    EXPECT_EQ(GetStringItemBuff(ItemTypeBuff::HAP_THU), "HAP_THU");
    // INT64_MIN is the value that cannot be negated, and the range runs over named kinds and gaps
    // alike.
    for (int kind = 0; kind < 510; ++kind) {
        EXPECT_NO_THROW(GetStringItemBuff(ItemTypeBuff{kind}, INT64_MIN) + GetStringItemBuff2(ItemTypeBuff{kind}, 1));
    }
}

TEST(Icons, FramesFollowTheEnhancementLevel) {
    std::string frames;
    // Each level adds one digit, so the string can be read by position: -1 gives 2, 0 gives 0, 1
    // to 3 give 2, 4 to 7 give 1, 8 to 11 give 3, 12 to 14 give 4, 15 and 16 give 5, 17 and 18
    // give 6. A frame number of two digits would shift the rest.
    for (int level = -1; level <= 18; ++level) {
        frames += std::to_string(static_cast<int>(FrameOfEnhancement(level)));
    }
    EXPECT_EQ(frames, "20222111133334445566");
}

} // namespace
} // namespace solvarin::UtilityCode
