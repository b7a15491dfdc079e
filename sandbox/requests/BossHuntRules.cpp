#include "core/catalogues/BossInfoUi.hpp"
#include "protocol/records/BattleModeRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/BattleRuns.hpp"
#include "sandbox/world/Maps.hpp"
#include "sandbox/world/Travel.hpp"

#include <array>
#include <map>

// The boss hunts: the bosses of the three hunt catalogues each wait in a lair of their own. One stands until it is
// felled, and renews five minutes later; its state names who felled it last, whether it can be joined now and when it
// renews. Whoever fells it gets one of its drops, at random.
namespace solvarin::sandbox {
namespace {

using enum TypeBattle;

constexpr std::array<std::string_view, 3> Catalogues{"BossInfo", "BossInfo_lackhe", "BossInfo_hacma"};
constexpr std::array<int32_t, 3> Lairs{5000, 8000, 8001};
constexpr int64_t RenewMs = 5 * 60 * 1000;
constexpr int64_t LeaveAfterMs = 5000;

struct Hunted {
    int32_t monster = 0;  ///< in its lair, 0 while none is spawned
    int64_t renewsAt = 0; ///< while it is down
    std::string lastKill;
};

struct Hunts {
    static constexpr std::string_view Name = "bossHunts";

    std::map<int32_t, Hunted> bySkin;
};

/// The boss of that skin, or of that join id, in any of the catalogues.
const BossInfoUi* FindBoss(Game& game, int32_t BossInfoUi::* key, int32_t value) {
    for (const std::string_view name : Catalogues) {
        for (const BossInfoUi& boss : game.catalogues.Rows<BossInfoUi>(std::string(name))) {
            if (boss.*key == value) {
                return &boss;
            }
        }
    }
    return nullptr;
}

/// The lair that the boss's row names, so that the hunt's panel says where the player goes; a row that names none of
/// them takes one by its id.
Room LairOf(Game& game, const BossInfoUi& boss) {
    int32_t mapId = Lairs[static_cast<std::size_t>(boss.id) % Lairs.size()];
    for (const int32_t lair : Lairs) {
        const MapInfo* map = FindMap(game, lair);
        if (map && map->NameMap == boss.mapName) {
            mapId = lair;
        }
    }
    return {.mapId = mapId, .area = boss.id, .typeMap = static_cast<int32_t>(SAN_BOSS)};
}

bool IsUp(const Game& game, const Hunted& hunted) {
    return game.Now() >= hunted.renewsAt;
}

void SendState(Session& session, const PBInt& skin) {
    const BossInfoUi* boss = FindBoss(session.game, &BossInfoUi::spinId, skin.Value);
    if (!boss) {
        return;
    }
    const Hunted& hunted = session.game.State<Hunts>().bySkin[boss->spinId];
    const bool up = IsUp(session.game, hunted);
    session.Send(CMDClient::INFO_WORLDBOSS, {.bossId = boss->bossId,
                                             .lastKill = hunted.lastKill,
                                             .Active = up && boss->id != 0,
                                             .timeRenew = up ? 0 : hunted.renewsAt - session.game.Now()});
}

void Join(Session& session, const PBInt& id) {
    Game& game = session.game;
    const BossInfoUi* boss = id.Value == 0 ? nullptr : FindBoss(game, &BossInfoUi::id, id.Value);
    if (!boss) {
        return session.Notice("Không tìm thấy boss", Failure::Join);
    }
    Hunted& hunted = game.State<Hunts>().bySkin[boss->spinId];
    if (!IsUp(game, hunted)) {
        return session.Notice("Boss chưa hồi sinh", Failure::Join);
    }
    const Room lair = LairOf(game, *boss);
    JoinRoom(session, lair);
    if (StandingGuards(game, lair) == 0) {
        const Terrain& terrain = TerrainOf(game, lair.mapId);
        const Spot spot = terrain.monsterSpots.empty() ? terrain.spawn : terrain.monsterSpots.front();
        hunted.monster = SpawnMonster(game, lair, {boss->bossId, boss->level, TypeEnemy::BossEnemy, false}, spot);
    }
}

void OnKill(Session& session, const Kill& kill) {
    if (TypeBattle{kill.room.typeMap} != SAN_BOSS) {
        return;
    }
    Game& game = session.game;
    const BossInfoUi* boss = FindBoss(game, &BossInfoUi::id, kill.room.area);
    if (!boss || StandingGuards(game, kill.room) != 0) {
        return;
    }
    Hunted& hunted = game.State<Hunts>().bySkin[boss->spinId];
    hunted.lastKill = session.Me().main.Name;
    hunted.renewsAt = game.Now() + RenewMs;
    if (!boss->listGiftDieRandom.empty()) {
        const auto which = static_cast<std::size_t>(game.Random(0, std::ssize(boss->listGiftDieRandom) - 1));
        const giftJson& drop = boss->listGiftDieRandom[which];
        Bag::Give(game, session.Me(), {{.infoId = drop.infoId, .Number = drop.number}}, Enum_AddNewItems::BOSS_WORLD);
    }
    game.SendToAll(CMDClient::SERVER_NOTICE_RUNTEXT, {fmt::format("{} đã hạ gục {}!", hunted.lastKill, boss->name)});
    game.After(LeaveAfterMs, [room = kill.room](Game& later) {
        for (Session* player : later.PlayersIn(room)) {
            SendHome(*player);
        }
    });
}

} // namespace

void AddBossHuntRules(Rules& rules) {
    rules.On(Request::SenInfoBoss, SendState);
    rules.On(Request::PlayerJoinSpecialByIdBoss, Join);
    rules.onKill.push_back(OnKill);
}

} // namespace solvarin::sandbox
