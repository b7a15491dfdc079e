/*
 * Casts the listed skills of six classes, and the arts, in front of three monsters in the sandbox,
 * and compares what is drawn and reported with a table. For each cast the test resets the stage,
 * presses the skill as a player would, and watches frame by frame, gathering the effects seen into
 * one set of bits. Afterwards it reads the requests that reached the server, the monster's health
 * and the effect pools. The order matters: requests are forgotten just before the cast, and the
 * pools are inspected only after the longest cast has had time to end.
 */
#include "characters/PlayerManager.hpp"
#include "characters/visual/PlayerVisual.hpp"
#include "characters/visual/attacks/AttackPlaybacks.hpp"
#include "combat/skills/SkillLoadout.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "combat/targeting/OnClickManager.hpp"
#include "core/PoolingObject.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "protocol/Records.hpp"
#include "sandbox/world/Fighter.hpp"
#include "sandbox/world/Skills.hpp"
#include "sandbox/world/Stage.hpp"
#include "sandbox/world/Travel.hpp"
#include "sandbox/world/Vitals.hpp"
#include "tests/support/Journey.hpp"
#include "world/GameManager.hpp"
#include "world/enemies/EnemyManager.hpp"
#include "world/state/CurrentMap.hpp"

namespace solvarin {
namespace {

/// What a cast takes from the pool, or does to its caster.
enum Sight { Shot = 1, Impact = 2, Beam = 4, Palm = 8, Rope = 16, Pose = 32 };

// Names the pool from which each effect is taken. Pose has no entry because it is no pooled
// object; Watch reads it from the player's animation state.
constexpr std::pair<Sight, std::string_view> PoolKeys[] = {
    {Shot, "BulletSkill"}, {Impact, "ImpactSkill"}, {Beam, "Thienxa"}, {Palm, "TuChuong"}, {Rope, "DayTroi"}};

struct Cast {
    std::int32_t index;
    // The exact set of Sight bits, compared for equality, so an effect too many fails just as a
    // missing one does.
    int shows;
    /// Of the three monsters that stand a unit apart.
    std::size_t targets = 1;
    // How many hits the cast reports to the server, as opposed to how many monsters a single
    // report names.
    std::size_t reports = 1;
};

struct Caster {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    std::string name;
    std::int32_t type;
    // Arts are looked up under owner 0 instead of the caster's class, and they are announced and
    // reported through requests of their own.
    bool castsArts;
    std::vector<Cast> casts;
};

// clang-format off
const Caster Casters[] = {
    {"Wind", 1, false, {{1, Pose | Impact}, {2, Pose | Palm | Shot | Impact, 3}, {5, Pose, 3}}},
    {"Lightning", 2, false, {{1, Pose | Impact}, {2, Pose | Palm | Shot | Impact}, {5, Pose, 1, 2}}},
    {"Water", 3, false, {{1, Pose | Impact}, {2, Pose | Shot | Impact, 2}, {5, Pose | Impact, 3}}},
    {"Fire", 4, false, {{1, Pose | Impact}, {2, Pose | Shot | Impact, 2}, {5, Pose, 3}}},
    {"Earth", 5, false, {{1, Pose | Impact}, {2, Pose | Shot | Impact, 2}, {5, Pose, 1, 2}}},
    {"Star", 10, false, {{1, Pose | Impact}, {2, Pose | Shot | Impact, 2}, {4, Pose | Impact}, {5, Pose | Shot | Impact, 3}}},
    {"AttackingArts", 1, true,
     {{1, Pose | Palm | Beam, 3}, {5, Pose | Shot | Rope}, {6, Pose | Shot | Impact, 3}, {7, Pose | Shot, 3},
      {8, Pose | Beam}, {9, Pose | Impact}, {10, Pose | Impact, 3}, {11, Pose | Impact}, {12, Pose | Impact, 3},
      {14, Pose | Shot | Impact, 3}, {17, Pose | Shot | Impact, 3}, {21, Pose | Shot, 3}, {22, Pose | Beam}}},
    {"SelfBuffArts", 1, true,
     {{2, Pose | Impact}, {3, Pose | Impact}, {4, Pose | Impact}, {13, Pose | Impact}, {15, Pose | Impact}, {16, Impact},
      {19, Pose | Impact}, {20, Pose | Impact}, {23, Pose | Impact}, {24, Pose | Impact}, {101, Pose | Impact},
      {102, Pose | Impact}, {103, Pose | Impact}, {18, Shot | Impact}}},
};
// clang-format on

class SkillsJourney : public Journey, public testing::WithParamInterface<Caster> {
protected:
    /// A fresh arrival, in good health and knowing the skill, before three monsters that nothing kills.
    std::int32_t SetStage(std::int32_t idSkill) {
        const std::int32_t nearest = Server().Run([&](sandbox::Game& game) {
            sandbox::Session& me = *game.Players().front();
            const sandbox::Room village{.mapId = 0};
            sandbox::Quieten(game);
            // Clears what earlier casts left on the fighter; the same character goes through the
            // whole list, and a lingering condition could change the next result.
            FindFighter(game, *me.room, me.Me().Id())->condition = {};
            Teach(game, me.Me(), idSkill);
            me.Me().activeDisciple = 0;
            me.Send(CMDClient::SKILL_DATA, me.Me().skills);
            RefreshCharacter(game, me.Me());
            Restore(game, me.Me());
            JoinRoom(me, village, sandbox::Spot{2600, 300});
            RemoveMonsters(game, *me.room);
            // A million health points outlast a cast, and without patrols the monsters keep the
            // places on which the order of the targets depends.
            const sandbox::Breed dummy{.kind = 1, .patrols = false, .hp = 1'000'000};
            // Spawned from the farthest to the nearest. The caster stands at 2600, so these are
            // 680, 590 and 500 away, and the nearest, created last, has the highest id. The
            // expected target list is built on that order.
            SpawnMonster(game, *me.room, dummy, {3280, 300});
            SpawnMonster(game, *me.room, dummy, {3190, 300});
            return SpawnMonster(game, *me.room, dummy, {3100, 300});
        });
        // The client may still count as ready from the previous stage, so it gets a moment to take
        // in the change of map before the flag is trusted.
        Wait(100ms);
        WaitUntil([&] { return Game().Map().readyToPlay && Game().Enemies().CheckExists(nearest); }, "the monsters");
        Wait(1500ms);
        Game().Enemies().GetEnemyByIdInMap(nearest)->OnEnemySelected();
        // Drops what arriving and selecting the monster have sent, so the counts taken later
        // belong to the cast alone.
        Server().ForgetRequests();
        return nearest;
    }

    // An object without a rig counts as drawn as soon as it is taken. One with a rig counts only
    // when the rig is active and has its data, because until then nothing can be seen.
    static bool IsDrawn(const Node* object) {
        const auto* rig = object->GetComponentInChildren<RigView>(Search::ActiveOnly);
        return !object->GetComponentInChildren<RigView>() || (rig && rig->HasData());
    }

    static const std::list<Node*>& Taken(std::string_view key) {
        // Registers the key first, so that the lookup below finds a list, even an empty one, for
        // an effect not used yet. Without it the result of a failed find would be dereferenced.
        PoolingObject::Instance()->AddNewKey(key);
        return PoolingObject::Instance()->GetAllPooledObjects().find(key)->second;
    }

    /// The colour of the light in the palms, or of the beam, as it is first drawn.
    static void NoteLight(Sight sight, const std::list<Node*>& taken, std::optional<Color>& light) {
        // Keeps the first colour that is really drawn; later frames may fade it.
        if (light || taken.empty() || !IsDrawn(taken.front())) {
            return;
        }
        const Node& shown = *taken.front();
        if (sight == Palm) {
            // The palms' transparency is evened out to 1 so that only the hue is compared. The
            // beam below keeps its own, because the test also checks that it is see-through.
            light = shown.Find("visual")->GetComponent<RigView>()->GetColor().WithAlpha(1);
        } else if (sight == Beam) {
            light = shown.GetComponentInChildren<SpriteRenderer>()->GetColor();
        }
    }

    /// All that shows in the time that the longest cast takes.
    int Watch() {
        int seen = 0;
        palmLight.reset();
        beamLight.reset();
        // Runs the full 5.5 seconds even when everything expected has been seen, so that late
        // effects are caught and finished ones have time to return to their pools.
        for (auto left = 5500ms; left > 0ms; left -= FrameTime) {
            RunFrame();
            for (const auto& [sight, key] : PoolKeys) {
                seen |= std::ranges::any_of(Taken(key), IsDrawn) ? sight : 0;
            }
            NoteLight(Palm, Taken("TuChuong"), palmLight);
            NoteLight(Beam, Taken("Thienxa"), beamLight);
            const StateAnimPlayer state = Game().Players().GetMyPlayer().GetVisual()->Current();
            // The states from Idle to ZSkill, both included, do not count as a pose; any state
            // outside that range does.
            seen |= state < StateAnimPlayer::Idle || state > StateAnimPlayer::ZSkill ? Pose : 0;
        }
        return seen;
    }

    // Stays empty when no such light was drawn, which is what casts without palms must show.
    std::optional<Color> palmLight;
    std::optional<Color> beamLight;
};

TEST_P(SkillsJourney, EveryCastShowsReportsAndTidiesUp) {
    const Caster& caster = GetParam();
    EnterWorld("Tester", caster.type);
    WaitUntil([] { return Game().Map().readyToPlay; }, "the map");

    for (const Cast& cast : caster.casts) {
        const TypeCharacter owner{caster.castsArts ? 0 : caster.type};
        const SkillProperties& skill = *Game().Skills().ListIndexSkill(owner, cast.index).at(0);
        SCOPED_TRACE(skill.NameSkill);
        const std::int32_t target = SetStage(skill.IdSkill);

        Game().Loadout().CallOnClickSkill(skill.IdSkill, !caster.castsArts, false);
        // Watch also carries the game through the whole cast, so the colours and requests checked
        // below exist only after this call.
        EXPECT_EQ(Watch(), cast.shows);
        // The light that gathers in the palms, and a beam of the caster's own, are of the colour of its class.
        const Color glow = ClassGlow(TypeCharacter{caster.type});
        EXPECT_EQ(palmLight, (cast.shows & Palm) ? std::optional(glow) : std::nullopt);
        // Only the first art's beam is compared with the class colour; other skills may use the
        // same pool for beams of a different look.
        if (cast.index == 1 && (cast.shows & Beam)) {
            ASSERT_TRUE(beamLight);
            EXPECT_EQ(beamLight->WithAlpha(1), glow);
            EXPECT_LT(beamLight->a, 1) << "what it crosses shows through";
        }

        const auto announced =
            Server().Requests(caster.castsArts ? Request::SendInfoCreateBulletBiThuat : Request::SendInfoCreateBullet);
        // The condition counts as 1 or 0: an art is announced once, and a class skill only if it
        // is a projectile.
        EXPECT_EQ(announced.size(), caster.castsArts || skill.TypeAttack == AttackType::Projectile);
        const auto reports = Server().Requests(caster.castsArts ? Request::SendInfoAttackSuccessBiThuat
                                                                : Request::SendInfoAttackSuccess);
        ASSERT_GE(reports.size(), cast.reports);
        // The guardian that hatches from the last art goes on to report its own blows.
        EXPECT_TRUE(reports.size() == cast.reports || cast.index == 18);
        EXPECT_EQ(reports.front().idSkill, skill.IdSkill);
        EXPECT_EQ(reports.front().targetMainId, target);
        // Ids fall with distance, following the order of spawning, and the list is cut to the
        // number of targets. With 2 targets, the report must name the nearest monster and the one
        // behind it.
        std::vector<std::int32_t> nearestFirst{target, target - 1, target - 2};
        nearestFirst.resize(cast.targets);
        EXPECT_EQ(reports.front().listEnemies, nearestFirst);

        const EnemyProperties& monster = Game().Enemies().GetEnemyByIdInMap(target)->GetProperties();
        // A skill that strengthens its caster need do no harm; for the others the nearest monster
        // must have lost health.
        EXPECT_TRUE(skill.IsSelfBuff() || monster.HeathPointCur < monster.HeathPointMax);
        for (const auto& [sight, key] : PoolKeys) {
            // Effects must be back in their pools by now, or repeated casts would pile them up.
            // Art 18 is excepted, as its guardian is still fighting.
            EXPECT_TRUE(Taken(key).empty() || cast.index == 18) << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, SkillsJourney, testing::ValuesIn(Casters),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace solvarin
