#pragma once

#include "characters/PlayerManager.hpp"
#include "combat/skills/SkillLoadout.hpp"
#include "protocol/Records.hpp"
#include "tests/world/WorldFixture.hpp"
#include "world/enemies/EnemyManager.hpp"
#include "world/join/WorldEntry.hpp"
#include "world/state/CurrentMap.hpp"

namespace solvarin {

using namespace std::chrono_literals;

/// The world as a login has built it, ready to join maps whose records the test writes.
class MapFixture : public WorldFixture {
protected:
    static constexpr std::int64_t OtherId = 100002;

    /// The village's ground is level from x 0 to 38, at this height in server units.
    static constexpr std::int32_t Floor = 300;

    void SetUp() override {
        WorldFixture::SetUp();
        Game().Loadout().SaveInfoSkill();
        Game().Loadout().SaveInfoBiThuat();
        const LoginInfoPB login = Login();
        std::string error;
        ASSERT_TRUE(Game().Entry().AddMyPlayer(&login, error)) << error;
    }

    static LoginInfoPB Login() {
        return {
            .dataMain = MainCharacterPB{.Id = MyId, .Name = "Mây", .Type = 1, .Level = 1},
            .skillData = SkillDataPB{},
            .Bag = BagPB{.maxSlotHanhTrang = 20},
            .propInfo = PropsInfoPB{.Id = MyId},
        };
    }

    static OtherCharacterPB Character(std::int64_t id, std::int32_t x = 1600) {
        return {.Id = id,
                .Name = fmt::format("P{}", id),
                .Type = 1,
                .Level = 1,
                .Cx = x,
                .Cy = Floor,
                .currentHp = 80,
                .maxHp = 100,
                .currentSpeed = 1000};
    }

    /// The kind has the id of its skin.
    static EnemyInfoPB Kind(TypeEnemy type, std::int32_t skin = 2) {
        return {.Id = skin, .spinId = skin, .Type = static_cast<std::int32_t>(type), .Name = "Nấm", .Level = 3};
    }

    static EnemyDataPB Monster(std::int32_t idInMap, std::int32_t kind = 2, std::int32_t x = 2000) {
        return {.idInMap = idInMap,
                .enemyId = kind,
                .Cx = x,
                .Cy = Floor + 20,
                .currentHP = 50,
                .maxHp = 50,
                .typeMove = 1};
    }

    /// The first village, with nobody but the player.
    static InfoMapToPlayerJoinPB Village() {
        return {.idArea = 1, .typeMap = 1, .otherPlayers = {Character(MyId, 1400)}};
    }

    void AwaitMap() {
        for (int step = 0; step < 100 && !Game().Map().readyToPlay; ++step) {
            engine.Advance(20ms);
        }
        ASSERT_TRUE(Game().Map().readyToPlay);
    }

    void Join(const InfoMapToPlayerJoinPB& map = Village()) {
        Receive(CMDClient::INFOR_ROOM, map);
        AwaitMap();
        TakeRequests();
    }

    /// How often a request has been made since the requests were last taken.
    std::ptrdiff_t TakeCount(std::string_view request) { return std::ranges::count(TakeRequests(), request); }

    template <class T>
    static std::vector<T*> OnMap() {
        return Scenes::Root().GetComponentsInChildren<T>(Search::ActiveOnly);
    }

    static bool IsLoading() {
        return CanvasNotice::Instance()->GetNode().FindByName("LoaddingImage")->IsActiveInHierarchy();
    }
};

} // namespace solvarin
