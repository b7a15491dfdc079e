#pragma once

#include "sandbox/game/Game.hpp"
#include "sandbox/world/Condition.hpp"

namespace solvarin::sandbox {

/// The client tells disciples from players by their ids.
constexpr int64_t FirstDiscipleId = 100'000'001;

enum class DiscipleMode : int32_t { Home, Attack, Defend, Follow, Fused };

/// The state of a character's active disciple.
struct Companion {
    static constexpr std::string_view Name = "companion";
    void Persist(Archive& archive) {
        archive("mode", mode);
        archive("nickname", nickname);
    }

    DiscipleMode mode = DiscipleMode::Follow;
    std::string nickname; ///< shown in place of its kind's name
    Spot spot;
    Condition condition;
};

DeTuPB* FindDisciple(Character& master, int64_t id);
/// The one on the map with its master, dead or alive; null if there is none.
DeTuPB* DiscipleOut(Character& master);

/// Adds a disciple of an item id from 30001 on, without telling the client.
DeTuPB& AddDisciple(Game& game, Character& master, int32_t infoId);

/// Works out the stats from the level, stars and tiers, with health and mana full.
void WorkOutStats(Game& game, DeTuPB& disciple);

DeTuDataSpawnPB DescribeDisciple(Game& game, Character& master);
/// Shows the map the character's disciple afresh, beside its master, or that there is none.
void ShowDisciple(Game& game, Character& master);

/// Both go to the disciple that is out, if any. Healing gives health and mana, and raises the dead.
void HealDisciple(Game& game, Character& master, int64_t amount);
void GiveDiscipleExp(Game& game, Character& master, int64_t exp);

} // namespace solvarin::sandbox
