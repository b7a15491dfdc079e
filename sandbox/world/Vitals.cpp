/*
 * Derives a character's stats from its level, points, equipment and skills, and applies changes to
 * health, mana and experience. RefreshCharacter rebuilds the stats from scratch, so a value
 * written straight into them lasts only until the next refresh; current health and mana are
 * carried over. ChangeHp and ChangeMana take their limits from Adjust, and ChangeHp goes on to Die
 * when health runs out. GiveExp raises the level, then refreshes, and only then restores, so that
 * the new maxima are the ones filled.
 */
#include "sandbox/world/Vitals.hpp"

#include "core/Config.hpp"
#include "core/catalogues/GameTables.hpp"
#include "core/items/ItemKinds.hpp"
#include "core/items/ItemTypeBuff.hpp"
#include "sandbox/world/Skills.hpp"
#include "sandbox/world/Travel.hpp"

#include <algorithm>

namespace solvarin::sandbox {
namespace {

constexpr int64_t BaseAttackInterval = 500;

/// A bonus of equipment and the stat that it raises, by its value or by that many hundredths of a percent.
struct BonusRule {
    ItemTypeBuff bonus;
    int32_t stat;
    bool percent = false;
};

// The percentages come last: they raise the sum of the rest.
constexpr BonusRule BonusRules[] = {
    {ItemTypeBuff::ADD_DAMAGE, Stat::Damage},
    {ItemTypeBuff::ADD_MANA, Stat::MaxMana},
    {ItemTypeBuff::ADD_HP, Stat::MaxHp},
    {ItemTypeBuff::ADD_DEFEND, Stat::Defence},
    {ItemTypeBuff::ADD_MOVE_SPEED, Stat::MoveSpeed},
    {ItemTypeBuff::ADD_ATTACK_SPEED, Stat::AttackSpeed},
    {ItemTypeBuff::ADD_CRIT, Stat::CritRate},
    {ItemTypeBuff::ADD_CRIT_DAMAGE, Stat::CritDamage},
    {ItemTypeBuff::ADD_AVOID, Stat::Evasion},
    {ItemTypeBuff::ADD_CHINH_XAC, Stat::Accuracy},
    {ItemTypeBuff::GIAM_SAT_THUONG, Stat::DamageReduction},
    {ItemTypeBuff::ADD_XUYEN_GIAP, Stat::ArmourPiercing},
    {ItemTypeBuff::ADD_DAMAGE_PHAN, Stat::Reflection},
    {ItemTypeBuff::ADD_HUT_MAU, Stat::LifeSteal},
    {ItemTypeBuff::PERCENT_DAMAGE, Stat::Damage, true},
    {ItemTypeBuff::PERCENT_MANA, Stat::MaxMana, true},
    {ItemTypeBuff::PERCENT_HP, Stat::MaxHp, true},
};

/// A passive skill or secret art and the stat that it raises: a rate by its value, anything else by that share.
struct PassiveRule {
    int32_t owner; ///< a class, or 0 for a secret art
    int32_t index;
    int32_t stat;
    bool isRate = false;
};

// A skill matches on class and index together. Several rows may raise one stat, as 56 and 59 do
// for MaxHp, and a skill without a row adds nothing here.
constexpr PassiveRule PassiveRules[] = {
    {1, 3, Stat::Evasion},
    {1, 4, Stat::CritRate, true},
    {2, 3, Stat::Damage},
    {2, 4, Stat::Defence},
    {3, 3, Stat::MaxHp},
    {3, 4, Stat::DamageReduction, true},
    {4, 3, Stat::MaxMana},
    {4, 4, Stat::ArmourPiercing, true},
    {5, 4, Stat::CritDamage, true},
    {10, 3, Stat::LifeSteal, true},
    {0, 54, Stat::CritRate, true},
    {0, 55, Stat::Damage},
    {0, 56, Stat::MaxHp},
    {0, 58, Stat::CritDamage, true},
    {0, 59, Stat::MaxHp},
    {0, 62, Stat::Defence},
    {0, 64, Stat::MaxMana},
    {0, 65, Stat::MaxMana},
};

// Changes the stats in place, one skill after another, so the stats must already hold everything
// that the shares are taken of.
void AddPassives(Game& game, const std::vector<int32_t>& known, Stats& stats) {
    for (const int32_t id : known) {
        const Skill* skill = FindSkill(game, id);
        for (const PassiveRule& rule : PassiveRules) {
            if (skill && rule.owner == skill->idCharacter && rule.index == skill->idSkill) {
                const int64_t value = skill->IsArt() ? skill->Value2 : skill->Value1;
                // A share is taken of the stat as it stands now, so shares compound: 2000 with a
                // value of 500 gains 100, and a second 500 then gains 105, which makes 2205. A
                // rate is simply added. The division drops the remainder.
                stats[rule.stat] += rule.isRate ? value : stats[rule.stat] * value / WholePercent;
            }
        }
    }
}

// An item that is still equipped but has expired counts neither for the stats nor for the looks.
bool IsWorn(const EquipPB& item) {
    return ItemState{item.State} == ItemState::TRANG_BI && !item.Expired;
}

int64_t WornBonus(const Character& character, ItemTypeBuff bonus) {
    const auto key = static_cast<int32_t>(bonus);
    int64_t sum = 0;
    for (const EquipPB& item : character.bag.Equips) {
        if (IsWorn(item)) {
            // Main and secondary properties count alike. The first operand is widened so that the
            // addition is done in 64 bits.
            sum += int64_t{item.propsMains.ValueOr(key)} + item.propsSubs.ValueOr(key);
        }
    }
    return sum;
}

// Nothing but current health and mana is read from the old stats, so working them out twice does
// not add a bonus twice. The order matters: base and points, flat bonuses, percentages, passive
// skills, then secret arts.
Stats WorkOutStats(Game& game, const Character& character) {
    const PlayerLevelUpInfo& level = LevelRow(game, character.main.Level);
    const DiemTiemNangDataPB& points = character.points;
    // Each potential point gives what the client's preview promises.
    const int64_t strength = points.pointDamage, agility = points.pointThanPhap;
    const int64_t vitality = points.pointHp, intelligence = points.pointChakra;
    Stats stats{{Stat::MaxHp, level.hp + vitality * Config::RateTiemNangHp},
                {Stat::MaxMana, level.mana + intelligence * Config::RateTiemNangMp},
                {Stat::Exp, character.main.Exp},
                {Stat::Power, character.main.Exp},
                {Stat::Damage, level.damage + strength * Config::RateTiemNangDame + intelligence},
                {Stat::Defence, 2},
                {Stat::Accuracy, 10 + agility * Config::RateTiemNe},
                {Stat::Evasion, 5 + agility * Config::RateTiemNe},
                {Stat::CritRate, 500 + intelligence * Config::RateTiemNangTLChiMang},
                {Stat::CritDamage, 15000 + intelligence * Config::RateTiemNangChiMang},
                {Stat::DamageReduction, vitality * Config::RateTiemNangGiamSatThuong},
                {Stat::BasicAttackCooldown, BaseAttackInterval},
                {Stat::MoveSpeed, 1000}};
    // Damage of 150 with flat bonuses included and a PERCENT_DAMAGE of 1000 becomes 150 + 150 *
    // 1000 / 10000 = 165. WornBonus adds up the items first, so two items of 10% give 20%, not
    // 21%.
    for (const BonusRule& rule : BonusRules) {
        const int64_t bonus = WornBonus(character, rule.bonus);
        stats[rule.stat] += rule.percent ? stats[rule.stat] * bonus / WholePercent : bonus;
    }
    AddPassives(game, character.skills.listSkillUnlocks, stats);
    AddPassives(game, character.skills.listBiThuatUnlocks, stats);
    // Done last, because the maxima are final only now. A lower maximum cuts the current value,
    // but a higher one does not heal.
    stats[Stat::Hp] = std::min(character.stats.ValueOr(Stat::Hp), stats.at(Stat::MaxHp));
    stats[Stat::Mana] = std::min(character.stats.ValueOr(Stat::Mana), stats.at(Stat::MaxMana));
    return stats;
}

void ShowLooks(Game& game, Character& character) {
    const Looks now = LooksOf(character);
    // The new looks are stored as the old ones are taken out, so the next call compares with what
    // was shown here and only the parts that differ are sent. A part that was taken off is sent as
    // 0.
    const Looks before = std::exchange(character.State<Looks>(), now);
    const auto show = [&](int32_t Looks::* part, MessageId<PBIntLong> message) {
        if (now.*part != before.*part) {
            SendAround(game, character, message, {now.*part, character.Id()});
        }
    };
    // Describe reads the costume from here, so those who arrive later see the same one.
    character.main.idSkin = now.costume;
    show(&Looks::costume, CMDClient::UPDATE_SKIN);
    show(&Looks::pet, CMDClient::USE_PET);
    show(&Looks::mount, CMDClient::USE_THAM_BAY);
    show(&Looks::title, CMDClient::USE_DANH_HIEU);
    show(&Looks::aura, CMDClient::USE_HAO_QUANG);
    show(&Looks::plate, CMDClient::USE_BANG_TEN);
}

} // namespace

// With 30 health of 100, a change of -50 leaves 0 and returns -30, while +200 leaves 100 and
// returns 70. The maximum must not be negative, as std::clamp needs its bounds in order.
int64_t Adjust(Stats& stats, int32_t stat, int32_t maximum, int64_t change) {
    const int64_t before = stats.ValueOr(stat);
    const int64_t after = std::clamp<int64_t>(before + change, 0, stats.ValueOr(maximum));
    stats[stat] = after;
    return after - before;
}

Looks LooksOf(const Character& character) {
    const auto worn = [&](TypeEquip slot) {
        const auto item = std::ranges::find_if(
            character.bag.Equips, [&](const EquipPB& each) { return IsWorn(each) && TypeEquip{each.Type} == slot; });
        return item == character.bag.Equips.end() ? 0 : item->infoId;
    };
    // A pinned costume hides the worn one, whose bonuses still count in WornBonus. The other parts
    // show the first worn item of their type, or 0.
    return {.costume = character.pinnedCostume != 0 ? character.pinnedCostume : worn(TypeEquip::TrangPhuc),
            .pet = worn(TypeEquip::Pet),
            .mount = worn(TypeEquip::ThuCuoi),
            .title = worn(TypeEquip::DanhHieu),
            .aura = worn(TypeEquip::Aura),
            .plate = worn(TypeEquip::Bangten)};
}

// The stats are replaced before they are sent. Health is not filled; that is left to Restore.
void RefreshCharacter(Game& game, Character& character) {
    character.stats = WorkOutStats(game, character);
    SendAround(game, character, CMDClient::UPDATE_PROPS, {character.Id(), character.stats});
    ShowLooks(game, character);
}

void ChangeHp(Game& game, Character& character, int64_t change) {
    // Without this return, a further blow to a dead character would reach Die again and announce
    // the death twice, and healing would raise it without a REVIVAL message.
    if (character.IsDead()) {
        return;
    }
    // Reports the change that was made, not the one asked for; healing at full health makes none
    // and sends nothing.
    if (const int64_t made = Adjust(character.stats, Stat::Hp, Stat::MaxHp, change)) {
        SendAround(game, character, CMDClient::UPDATE_HP, {character.Id(), character.stats[Stat::Hp], made});
    }
    if (character.IsDead()) {
        Die(game, character);
    }
}

void ChangeMana(Game& game, Character& character, int64_t change) {
    if (const int64_t made = Adjust(character.stats, Stat::Mana, Stat::MaxMana, change)) {
        // Goes to the character's own player alone, whereas health is shown to everyone around.
        game.SendTo(character.Id(), CMDClient::UPDATE_MANA, {character.Id(), character.stats[Stat::Mana], made});
    }
}

void Restore(Game& game, Character& character) {
    // Has to be read before health is filled, as IsDead would be false afterwards.
    const bool wasDead = character.IsDead();
    character.stats[Stat::Hp] = character.stats.at(Stat::MaxHp);
    character.stats[Stat::Mana] = character.stats.at(Stat::MaxMana);
    if (wasDead) {
        SendAround(game, character, CMDClient::REVIVAL, {character.Id()});
    }
    SendAround(game, character, CMDClient::UPDATE_PROPS, {character.Id(), character.stats});
}

// Does not touch health itself: ChangeHp has already brought it to 0. The onDeath hooks need a
// session, so they are skipped when FindPlayer finds none.
void Die(Game& game, Character& character) {
    SendAround(game, character, CMDClient::PLAYER_DIE, {character.Id()});
    if (Session* player = game.FindPlayer(character.Id())) {
        RunHooks(game.rules.onDeath, *player);
    }
}

const PlayerLevelUpInfo& LevelRow(Game& game, int32_t level) {
    const auto& rows = game.catalogues.Rows<PlayerLevelUpInfo>("levelup_info");
    // Rows are picked by position, so row n must describe level n. In a table of 61 rows, level 80
    // gives row 60 and level -3 gives row 0. The table must not be empty.
    return rows.at(std::min<std::size_t>(std::max(level, 0), rows.size() - 1));
}

void GiveExp(Game& game, Character& character, int64_t exp) {
    MainCharacterPB& main = character.main;
    main.Exp += exp;
    // Copied here because the stats are worked out again only if the level rises.
    character.stats[Stat::Exp] = character.stats[Stat::Power] = main.Exp;
    game.SendTo(main.Id, CMDClient::UPDATE_EXP, {main.Id, main.Exp, exp});

    const int32_t levelBefore = main.Level;
    for (const PlayerLevelUpInfo& row : game.catalogues.Rows<PlayerLevelUpInfo>("levelup_info")) {
        // The level rises inside the loop, so rows must be in ascending order for each level
        // passed to give its points. If the new total reaches the rows of levels 4 and 5, a
        // character of level 3 ends at 5 with the points of both.
        if (row.level > main.Level && row.exp <= main.Exp) {
            main.Level = static_cast<int32_t>(row.level);
            character.points.pointTotal += row.tiemnangPoint;
            character.skills.pointUpSkill += row.skillPoint;
        }
    }
    if (main.Level == levelBefore) {
        return;
    }
    game.SendTo(main.Id, CMDClient::LEVEL_UP,
                {main.Exp, main.Level, character.skills.pointUpSkill, character.points.pointTotal});
    RefreshCharacter(game, character);
    // Restore would raise the dead, so a character that gains a level while dead stays dead.
    if (!character.IsDead()) {
        Restore(game, character);
    }
    if (Session* player = game.FindPlayer(main.Id)) {
        RunHooks(game.rules.onLevelUp, *player);
    }
}

void RaiseToLevel(Game& game, Character& character, int32_t level) {
    // A row that needs 5000 gives a character with 3200 the missing 1800. One with 6000 gets 0, so
    // it loses nothing. A level past the table stops at the last row.
    GiveExp(game, character, std::max<int64_t>(LevelRow(game, level).exp - character.main.Exp, 0));
}

} // namespace solvarin::sandbox
