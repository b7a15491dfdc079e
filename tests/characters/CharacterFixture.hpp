/*
 * Gives character tests a loaded map, the local character on it and helpers to add others, press
 * keys and let time pass. A step is 20 ms of engine time, so 50 steps make a second.
 */
#pragma once

#include "characters/PlayerManager.hpp"
#include "characters/input/PlayerInput.hpp"
#include "characters/motion/PlayerHandler.hpp"
#include "characters/visual/PlayerVisual.hpp"
#include "engine/input/Input.hpp"
#include "tests/world/WorldFixture.hpp"
#include "world/map/MapManager.hpp"
#include "world/state/CurrentMap.hpp"

namespace solvarin {

/// The local character standing in the meadow village, moved one fixed step at a time.
/// The ground is level at 3 up to x 38; a platform at 6.7 spans x 37 to 41.
class CharacterFixture : public WorldFixture {
protected:
    static constexpr float GroundY = 3;

    // The map has to be loaded before the character is placed, because the visual is given the
    // map's edge.
    void SetUp() override {
        WorldFixture::SetUp();
        LoadMap(0);
        const OtherCharacterPB me = Record(MyId, 14);
        Game().Players().UpdateMyPropertiesBasic(&me);
        PutMeOnTheMap();
        TakeRequests();
    }

    void LoadMap(std::int32_t id) {
        // The map before is switched off, not destroyed, and the reference then moves to the new
        // one.
        if (map) {
            map->GetNode().SetActive(false);
        }
        map = Templates::Instantiate<MapManager>(fmt::format("@Map{0}/Map_{0}", id), &Game().MapHolder());
    }

    void PutMeOnTheMap() {
        Me().InitVisual(Game().PlayersHolder(), map->GetEdge());
        Game().Input().Init(Me());
        Me().HandleJoinMap();
        // 800 ms for the character to settle before a test begins.
        Step(40);
    }

    static OtherCharacterPB Record(std::int64_t id, float x, std::int32_t type = 1) {
        OtherCharacterPB record;
        record.Id = id;
        record.Name = "Gió Nam";
        record.Type = type;
        // Positions travel in hundredths: x 14 is sent as 1400.
        record.Cx = Truncate(x * 100);
        record.Cy = Truncate(GroundY * 100);
        record.maxHp = record.currentHp = 100;
        record.currentSpeed = 1000;
        record.timeCooldownDanhThuong = 400;
        return record;
    }

    Player& AddOther(const OtherCharacterPB& record) {
        Player& player = Game().Players().AddPlayer(PlayerProperties(record));
        player.InitVisual(Game().PlayersHolder(), map->GetEdge());
        return player;
    }

    static MyPlayer& Me() { return Game().Players().GetMyPlayer(); }
    static PlayerHandler& Motor() { return *Me().GetHandler(); }
    static PlayerVisual& Visual() { return *Me().GetVisual(); }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            engine.Step(std::chrono::milliseconds(20));
        }
    }

    /// Returns how many steps it took.
    int StepUntil(const std::function<bool()>& done, int most = 1000) {
        int steps = 0;
        for (; !done() && steps < most; ++steps) {
            Step();
        }
        // Reaching the limit fails the test, even if the condition came true on that very last
        // step.
        EXPECT_LT(steps, most);
        return steps;
    }

    static void Hold(Key key) { Service<Input>().Post({.kind = InputEvent::Kind::KeyDown, .key = key}); }
    static void Release(Key key) { Service<Input>().Post({.kind = InputEvent::Kind::KeyUp, .key = key}); }

    // Takes steps + 1 steps in all: the last one lets the release be handled.
    void Press(Key key, int steps = 1) {
        Hold(key);
        Step(steps);
        Release(key);
        Step();
    }

    Ref<MapManager> map;
};

} // namespace solvarin
