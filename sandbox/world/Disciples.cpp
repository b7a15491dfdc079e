/*
 * Creates a character's disciples, works out their stats, and keeps clients informed as they
 * appear, heal and gain experience. The lasting record sits in the master's `disciples`, while
 * mode, nickname, position and effects belong to the one Companion state that the master has for
 * whichever disciple is active. DescribeDisciple, HealDisciple and GiveDiscipleExp first ask
 * DiscipleOut for the disciple to work on, and do without one if it gives null. WorkOutStats
 * rebuilds the whole stat table from level, stars and tiers, so it has to run after a change to
 * any of these.
 */
#include "sandbox/world/Disciples.hpp"

#include "core/catalogues/DiscipleTables.hpp"
#include "core/catalogues/GameTables.hpp"
#include "core/items/ItemInfo.hpp"
#include "core/items/ItemTypeBuff.hpp"
#include "sandbox/world/Travel.hpp"
#include "sandbox/world/Vitals.hpp"

#include <algorithm>

namespace solvarin::sandbox {
namespace {

constexpr int32_t FirstKind = 30001;
constexpr int32_t AttackInterval = 1000;

constexpr int32_t BasicAttack = 1;
constexpr int32_t FirstSkill = 11;
constexpr int32_t LevelsPerSkill = 10;
constexpr int32_t FirstInnate = 100;
constexpr int32_t InnateStrength = 500;
/// Innate-ability cards that the first reroll takes.
constexpr int32_t RerollCards = 1;

/// What a disciple's stars add, in percent; none past the catalogue's end.
ChiSoLenSao StarBonus(Game& game, int32_t star) {
    // The star is a row's position, not an id, so a star of 1 reads the second row.
    const auto& rows = game.catalogues.Rows<ChiSoLenSao>("chi_so_len_sao");
    return star >= 0 && static_cast<std::size_t>(star) < rows.size() ? rows[star] : ChiSoLenSao{};
}

int64_t AddPercent(int64_t value, int64_t percent) {
    // Multiplying before dividing keeps small percentages from vanishing, and the fraction is
    // dropped: 150 with 15 percent gives 150 + 22 = 172.
    return value + value * percent / 100;
}

} // namespace

/// A disciple is a little weaker than a character of its level; its stars and tiers make up for it.
void WorkOutStats(Game& game, DeTuPB& disciple) {
    const PlayerLevelUpInfo& level = LevelRow(game, disciple.Level);
    const ChiSoLenSao star = StarBonus(game, disciple.Star);
    const auto tier = [&](ItemTypeBuff kind) {
        return int64_t{disciple.listThucTinhs.ValueOr(static_cast<int32_t>(kind))};
    };
    // Stars add a percentage and tiers a flat amount on top, which the percentage does not touch.
    // With 1000 health for the level, 20 percent from stars and a tier of 50, the result is 750,
    // then 900, then 950.
    const int64_t hp = AddPercent(level.hp * 3 / 4, star.hp) + tier(ItemTypeBuff::ADD_HP);
    const int64_t mana = AddPercent(level.mana, star.ki) + tier(ItemTypeBuff::ADD_MANA);
    const int64_t damage = AddPercent(level.damage, star.atk) + tier(ItemTypeBuff::ADD_DAMAGE);
    // The assignment replaces every earlier value, so current health and mana go back to their
    // maxima. Run on a dead disciple, this would raise it; GiveDiscipleExp turns the dead away
    // before it gets here.
    disciple.listChiSoes = {{Stat::MaxHp, hp},         {Stat::Hp, hp},
                            {Stat::MaxMana, mana},     {Stat::Mana, mana},
                            {Stat::Exp, disciple.Exp}, {Stat::Damage, damage},
                            {Stat::Defence, 1},        {Stat::Accuracy, 10},
                            {Stat::Evasion, 5},        {Stat::CritRate, 500},
                            {Stat::CritDamage, 15000}, {Stat::BasicAttackCooldown, AttackInterval}};
}

namespace {

std::string OwnName(std::string_view itemName) {
    constexpr std::string_view Prefix = "Đệ tử ";
    // A name without the prefix comes back whole. Both the prefix's size and the offset count
    // bytes, so the accented letters do no harm.
    return std::string(itemName.substr(itemName.starts_with(Prefix) ? Prefix.size() : 0));
}

} // namespace

DeTuPB* FindDisciple(Character& master, int64_t id) {
    const auto found = std::ranges::find(master.disciples, id, &DeTuPB::Id);
    // The pointer leads into the master's own list, so look the disciple up again after anything
    // that adds to or removes from that list.
    return found == master.disciples.end() ? nullptr : &*found;
}

DeTuPB* DiscipleOut(Character& master) {
    // Fusion is the one mode that hides a disciple here. In every other mode the answer depends on
    // whether `activeDisciple` matches an entry of the list.
    const bool isFused = master.State<Companion>().mode == DiscipleMode::Fused;
    return isFused ? nullptr : FindDisciple(master, master.activeDisciple);
}

DeTuPB& AddDisciple(Game& game, Character& master, int32_t infoId) {
    const ItemInfo* info = game.catalogues.Find("item_info", &ItemInfo::id, infoId);
    // Counts from 0, and the class, skin and skill ids below build on it. Item 30003 gives kind 2,
    // hence class 3 and the skills 1, 31 and 102. An id below 30001 would make it negative.
    const int32_t kind = infoId - FirstKind;
    DeTuPB disciple{.Id = FirstDiscipleId + game.NewId(),
                    .playerId = master.Id(),
                    .infoId = infoId,
                    .Quality = info ? info->quality : 0,
                    .Star = 1,
                    .classId = kind + 1,
                    .Level = 1,
                    .Exp = LevelRow(game, 1).exp,
                    .timeCooldownDanhThuong = AttackInterval,
                    .listSkillActives = {BasicAttack, FirstSkill + kind * LevelsPerSkill, FirstInnate + kind},
                    .characterId = kind + 1,
                    .skinId = infoId,
                    .numberTheTay = RerollCards,
                    .listSkillAndvalues = {{FirstInnate + kind, InnateStrength}}};
    // Has to come after the fields are filled in, since it reads the level, star, tiers and
    // experience from the record.
    WorkOutStats(game, disciple);
    return master.disciples.emplace_back(std::move(disciple));
}

DeTuDataSpawnPB DescribeDisciple(Game& game, Character& master) {
    const DeTuPB* disciple = DiscipleOut(master);
    if (!disciple) {
        // A record with nothing but the master's id is how clients learn that this character has
        // no disciple out.
        return {.playerId = master.Id()};
    }
    const Companion& companion = master.State<Companion>();
    const ItemInfo* info = game.catalogues.Find("item_info", &ItemInfo::id, disciple->infoId);
    const Stats& stats = disciple->listChiSoes;
    return {.Id = disciple->Id,
            .playerId = master.Id(),
            .infoId = disciple->infoId,
            .Quality = disciple->Quality,
            .Star = disciple->Star,
            .classId = disciple->classId,
            .Level = disciple->Level,
            .maxHp = stats.at(Stat::MaxHp),
            .currentHp = stats.at(Stat::Hp),
            .thamBayId = disciple->thamBayId,
            .timeCooldownDanhThuong = disciple->timeCooldownDanhThuong,
            .listHieuUngs = companion.condition.EffectsLeft(game.Now()),
            .Cx = companion.spot.x,
            .Cy = companion.spot.y,
            .State = static_cast<int32_t>(companion.mode),
            .nameDeTu = info && companion.nickname.empty() ? OwnName(info->name) : companion.nickname,
            .characterId = disciple->characterId,
            .skinId = disciple->skinId,
            .flagId = master.flag,
            .currentMp = stats.at(Stat::Mana),
            .maxMp = stats.at(Stat::MaxMana)};
}

void ShowDisciple(Game& game, Character& master) {
    // The position is set first because DescribeDisciple copies it into the record that is sent.
    master.State<Companion>().spot = master.spot;
    SendAround(game, master, CMDClient::PLAYER_ACITVE_DETU, DescribeDisciple(game, master));
}

void HealDisciple(Game& game, Character& master, int64_t amount) {
    DeTuPB* disciple = DiscipleOut(master);
    if (!disciple) {
        return;
    }
    Stats& stats = disciple->listChiSoes;
    // Has to be read before health is adjusted, or a revival could no longer be told from ordinary
    // healing. A revived disciple is shown to the map again before its master gets the new
    // figures.
    const bool wasDead = stats.at(Stat::Hp) <= 0;
    const int64_t hp = Adjust(stats, Stat::Hp, Stat::MaxHp, amount);
    const int64_t mana = Adjust(stats, Stat::Mana, Stat::MaxMana, amount);
    if (wasDead) {
        ShowDisciple(game, master);
    }
    if (hp != 0) {
        game.SendTo(master.Id(), CMDClient::UPDATE_HP_DE_TU, {disciple->Id, stats.at(Stat::Hp), hp});
    }
    if (mana != 0) {
        game.SendTo(master.Id(), CMDClient::UPDATE_MANA_DE_TU, {disciple->Id, stats.at(Stat::Mana), mana});
    }
}

void GiveDiscipleExp(Game& game, Character& master, int64_t exp) {
    DeTuPB* disciple = DiscipleOut(master);
    if (!disciple || disciple->listChiSoes.at(Stat::Hp) <= 0) {
        return;
    }
    disciple->Exp += exp;
    game.SendTo(master.Id(), CMDClient::UPDATE_EXP_DE_TU, {disciple->Id, disciple->Exp, exp});
    const PlayerLevelUpInfo& next = LevelRow(game, disciple->Level + 1);
    // Experience is a running total that a new level does not use up. The first test stops the
    // rise when LevelRow has no higher row to give. One call raises the level by one at most,
    // however much experience came in.
    if (next.level > disciple->Level && next.exp <= disciple->Exp) {
        ++disciple->Level;
        // The new stats must be in place before the update below sends them.
        WorkOutStats(game, *disciple);
        SendAround(game, master, CMDClient::DE_TU_LEVEL_UP, {disciple->Level, disciple->Id});
        game.SendTo(master.Id(), CMDClient::UPDATE_CHI_SO_DE_TU, {disciple->Id, disciple->listChiSoes});
    }
}

} // namespace solvarin::sandbox
