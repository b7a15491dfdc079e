#include "sandbox/world/Vitals.hpp"

#include "core/catalogues/GameTables.hpp"
#include "core/items/ItemKinds.hpp"
#include "core/items/ItemTypeBuff.hpp"
#include "sandbox/world/Travel.hpp"

#include <algorithm>

namespace solvarin::sandbox {
namespace {

using Stats = OrderedMap<int32_t, int64_t>;

constexpr int64_t WholePercent = 10'000;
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

bool IsWorn(const EquipPB& item) {
    return ItemState{item.State} == ItemState::TRANG_BI && !item.Expired;
}

int64_t WornBonus(const Character& character, ItemTypeBuff bonus) {
    const auto key = static_cast<int32_t>(bonus);
    int64_t sum = 0;
    for (const EquipPB& item : character.bag.Equips) {
        if (IsWorn(item)) {
            sum += int64_t{item.propsMains.ValueOr(key)} + item.propsSubs.ValueOr(key);
        }
    }
    return sum;
}

Stats WorkOutStats(Game& game, const Character& character) {
    const PlayerLevelUpInfo& level = LevelRow(game, character.main.Level);
    const DiemTiemNangDataPB& points = character.points;
    Stats stats{{Stat::MaxHp, level.hp + int64_t{points.pointHp} * 10},
                {Stat::MaxMana, level.mana + int64_t{points.pointChakra} * 10},
                {Stat::Exp, character.main.Exp},
                {Stat::Power, character.main.Exp},
                {Stat::Damage, level.damage + points.pointDamage},
                {Stat::Defence, 2},
                {Stat::Accuracy, 10 + points.pointThanPhap},
                {Stat::Evasion, 5 + points.pointThanPhap},
                {Stat::CritRate, 500},
                {Stat::CritDamage, 15000},
                {Stat::BasicAttackCooldown, BaseAttackInterval},
                {Stat::MoveSpeed, 1000}};
    for (const BonusRule& rule : BonusRules) {
        const int64_t bonus = WornBonus(character, rule.bonus);
        stats[rule.stat] += rule.percent ? stats[rule.stat] * bonus / WholePercent : bonus;
    }
    stats[Stat::Hp] = std::min(character.stats.ValueOr(Stat::Hp), stats.at(Stat::MaxHp));
    stats[Stat::Mana] = std::min(character.stats.ValueOr(Stat::Mana), stats.at(Stat::MaxMana));
    return stats;
}

void ShowLooks(Game& game, Character& character) {
    const Looks now = LooksOf(character);
    const Looks before = std::exchange(character.State<Looks>(), now);
    const auto show = [&](int32_t Looks::* part, MessageId<PBIntLong> message) {
        if (now.*part != before.*part) {
            SendAround(game, character, message, {now.*part, character.Id()});
        }
    };
    character.main.idSkin = now.costume;
    show(&Looks::costume, CMDClient::UPDATE_SKIN);
    show(&Looks::pet, CMDClient::USE_PET);
    show(&Looks::mount, CMDClient::USE_THAM_BAY);
    show(&Looks::title, CMDClient::USE_DANH_HIEU);
    show(&Looks::aura, CMDClient::USE_HAO_QUANG);
    show(&Looks::plate, CMDClient::USE_BANG_TEN);
}

/// Returns the change that was made.
int64_t Adjust(Character& character, int32_t stat, int32_t maximum, int64_t change) {
    const int64_t before = character.stats[stat];
    const int64_t made = std::clamp(change, -before, character.stats[maximum] - before);
    character.stats[stat] += made;
    return made;
}

} // namespace

Looks LooksOf(const Character& character) {
    const auto worn = [&](TypeEquip slot) {
        const auto item = std::ranges::find_if(
            character.bag.Equips, [&](const EquipPB& each) { return IsWorn(each) && TypeEquip{each.Type} == slot; });
        return item == character.bag.Equips.end() ? 0 : item->infoId;
    };
    return {.costume = worn(TypeEquip::TrangPhuc),
            .pet = worn(TypeEquip::Pet),
            .mount = worn(TypeEquip::ThuCuoi),
            .title = worn(TypeEquip::DanhHieu),
            .aura = worn(TypeEquip::Aura),
            .plate = worn(TypeEquip::Bangten)};
}

void RefreshCharacter(Game& game, Character& character) {
    character.stats = WorkOutStats(game, character);
    SendAround(game, character, CMDClient::UPDATE_PROPS, {character.Id(), character.stats});
    ShowLooks(game, character);
}

void ChangeHp(Game& game, Character& character, int64_t change) {
    if (character.IsDead()) {
        return;
    }
    if (const int64_t made = Adjust(character, Stat::Hp, Stat::MaxHp, change)) {
        SendAround(game, character, CMDClient::UPDATE_HP, {character.Id(), character.stats[Stat::Hp], made});
    }
    if (character.IsDead()) {
        Die(game, character);
    }
}

void ChangeMana(Game& game, Character& character, int64_t change) {
    if (const int64_t made = Adjust(character, Stat::Mana, Stat::MaxMana, change)) {
        game.SendTo(character.Id(), CMDClient::UPDATE_MANA, {character.Id(), character.stats[Stat::Mana], made});
    }
}

void Restore(Game& game, Character& character) {
    const bool wasDead = character.IsDead();
    character.stats[Stat::Hp] = character.stats.at(Stat::MaxHp);
    character.stats[Stat::Mana] = character.stats.at(Stat::MaxMana);
    if (wasDead) {
        SendAround(game, character, CMDClient::REVIVAL, {character.Id()});
    }
    SendAround(game, character, CMDClient::UPDATE_PROPS, {character.Id(), character.stats});
}

void Die(Game& game, Character& character) {
    SendAround(game, character, CMDClient::PLAYER_DIE, {character.Id()});
}

const PlayerLevelUpInfo& LevelRow(Game& game, int32_t level) {
    const auto& rows = game.catalogues.Rows<PlayerLevelUpInfo>("levelup_info");
    return rows.at(std::min<std::size_t>(std::max(level, 0), rows.size() - 1));
}

void GiveExp(Game& game, Character& character, int64_t exp) {
    MainCharacterPB& main = character.main;
    main.Exp += exp;
    character.stats[Stat::Exp] = character.stats[Stat::Power] = main.Exp;
    game.SendTo(main.Id, CMDClient::UPDATE_EXP, {main.Id, main.Exp, exp});

    const int32_t levelBefore = main.Level;
    for (const PlayerLevelUpInfo& row : game.catalogues.Rows<PlayerLevelUpInfo>("levelup_info")) {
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
    if (!character.IsDead()) {
        Restore(game, character);
    }
    if (Session* player = game.FindPlayer(main.Id)) {
        RunHooks(game.rules.onLevelUp, *player);
    }
}

void RaiseToLevel(Game& game, Character& character, int32_t level) {
    GiveExp(game, character, std::max<int64_t>(LevelRow(game, level).exp - character.main.Exp, 0));
}

} // namespace solvarin::sandbox
