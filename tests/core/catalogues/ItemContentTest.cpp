/*
 * Checks the shipped catalogues for consistency, so an error in the data fails here and not in
 * play. The tests mount the packed assets, walk the tables of items, equipment, levels, monsters
 * and notices, and follow the references from one to another. Traces name the offending row,
 * because a single test covers a whole table.
 */
#include "core/Config.hpp"
#include "core/catalogues/Catalogues.hpp"
#include "core/catalogues/GameTables.hpp"
#include "core/items/BuffTexts.hpp"
#include "core/items/Icons.hpp"
#include "core/items/ItemInfo.hpp"
#include "core/items/ItemKinds.hpp"
#include "core/items/ItemManager.hpp"
#include "core/text/TextFormat.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/Assets.hpp"

#include <gtest/gtest.h>

#include <set>
#include <span>

namespace solvarin::UtilityCode {
namespace {

/// The catalogues as they ship.
struct ItemContent : testing::Test {
    ItemContent() { Assets::MountPacked(); }

    Engine engine;
};

void ExpectWorded(const std::vector<InfoBuff>& buffs) {
    for (const InfoBuff& buff : buffs) {
        // A label without a space is taken for a kind that has no text. A bonus worded as a single
        // word would fail as well.
        const std::string label = GetStringItemBuff(buff.Kind());
        EXPECT_NE(label.find(' '), label.npos) << "the bonus " << label << " has no wording";
    }
}

TEST_F(ItemContent, EveryItemIsUniqueDescribedAndPictured) {
    ASSERT_FALSE(GetListItemInfoJson().empty());
    for (const ItemInfo& item : GetListItemInfoJson()) {
        SCOPED_TRACE(item.id);
        // Comparing addresses proves the id unique: of two rows with one id, the lookup could
        // return only one.
        EXPECT_EQ(GetItemInfoJson(item.id), &item);
        EXPECT_TRUE(GetIconItem(item.id));
        EXPECT_FALSE(item.name.empty() || item.description.empty());
        EXPECT_TRUE(item.quality >= 0 && item.quality <= static_cast<int>(Enum_ItemEquipQuality::Golden));
        if (CheckIseQuip(item.itemType)) {
            EXPECT_TRUE(Service<ItemManager>().GetEquipInfo(item.id));
        }
    }
}

TEST_F(ItemContent, TheItemsThatTheRulesNameExist) {
    std::set<std::int64_t> named{1, 2, 4, 5, 72, 12, 274};
    for (const auto& table : {std::span<const std::int64_t>(Config::RateDabaoVeLevelCuongHoa),
                              std::span<const std::int64_t>(Config::RateCoMayManLevelCuongHoa),
                              std::span<const std::int64_t>(Config::RateCoMayManLevelNangCap),
                              std::span<const std::int64_t>(Config::VeChuyenHoareq)}) {
        named.insert(table.begin(), table.end());
    }
    // A 0 in the rate tables names no item, so it is removed before the lookup.
    named.erase(0);
    // The recovery items are known only through a predicate, so the ids from 0 to 399 are tried
    // one by one.
    for (std::int64_t bean = 0; bean < 400; ++bean) {
        if (IsVatPhamHoiPhuc(bean)) {
            named.insert(bean);
        }
    }
    // Guards the collection itself. Adding a named item or a recovery item changes this number,
    // which must then be adjusted.
    EXPECT_EQ(named.size(), 23u);
    for (const std::int64_t id : named) {
        EXPECT_TRUE(GetItemInfoJson(id)) << id;
    }
}

TEST_F(ItemContent, EquipmentRefersToRowsThatExist) {
    const auto& equipment = Service<ItemManager>();
    const auto setLines = GetListDataJson<TypeSpecialEquip>("equip_kich_bo");
    std::set<std::pair<int, int>> kindsAndQualities;
    for (const auto& [id, equip] : equipment.ListEquipInfo()) {
        SCOPED_TRACE(id);
        const ItemInfo* item = GetItemInfoJson(id);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->itemType, equip.type);
        // The name is stored in both tables, and the two copies have to agree.
        EXPECT_EQ(item->name, equip.name);
        // 0 means that the piece has no such link; other values must lead to an existing row. The
        // same holds for the set below.
        EXPECT_TRUE(equip.properties == 0 || equipment.GetEquipKichHe(equip.properties));
        EXPECT_TRUE(equip.typeSpecial == 0 ||
                    std::ranges::count(setLines, equip.typeSpecial, &TypeSpecialEquip::typeBo));
        ExpectWorded(equip.listBuff);
        for (const auto& [level, buffs] : equip.mapBuffByLevel) {
            EXPECT_LE(static_cast<int>(level), equip.maxLevel);
            ExpectWorded(buffs);
        }
        kindsAndQualities.emplace(equip.type, item->quality);
    }
    // Eight kinds in seven qualities make 56 combinations, and each needs at least one piece.
    for (int kind = 1000; kind <= 8000; kind += 1000) {
        for (int quality = 0; quality <= 6; ++quality) {
            EXPECT_TRUE(kindsAndQualities.contains({kind, quality})) << kind << " of quality " << quality;
        }
    }
}

TEST_F(ItemContent, LevelsRiseWithoutAGapAndReachEveryMonster) {
    for (const auto& [level, row] : LevelUpInfos()) {
        EXPECT_FALSE(row.des.empty()) << level;
        if (level > 0) {
            // A gap in the levels makes this lookup throw, which fails the test too. Level 0 has
            // no predecessor and is exempt.
            EXPECT_GT(row.exp, LevelUpInfos().at(level - 1).exp) << level;
        }
    }
    ASSERT_FALSE(EnemyInfos().empty());
    for (const auto& [id, enemy] : EnemyInfos()) {
        EXPECT_TRUE(LevelUpInfos().contains(enemy.level)) << enemy.name;
    }
    // A level without a row is shown as its plain number.
    EXPECT_EQ(LevelTitle(9999), "9999");
}

TEST_F(ItemContent, NoticesAreUniqueAndWellFormed) {
    // Four dummy values fill the placeholders; a malformed notice shows itself by throwing.
    const std::vector<std::string> values(4, "x");
    std::set<int> ids;
    for (const auto& notice : GetListDataJson<Data_MessageInfo>("message_info")) {
        EXPECT_TRUE(ids.insert(notice.id).second) << notice.id;
        EXPECT_NO_THROW(GetStringWithFormat_Way1_LinQ(notice.message, values)) << notice.id;
    }
}

} // namespace
} // namespace solvarin::UtilityCode
