/*
 * Fills the screen with strangers and monsters and keeps them busy with a steady stream of server
 * messages. The constructor places everyone; each call of Feed then sends its share of steering,
 * shots, hits and position corrections, which four rotas hand out among the runners. The census
 * looks at the client's scene and counts what is really visible, including texts of different
 * owners that cover one another. Feeding also works without a client in the process, by reckoning
 * the positions, but the census needs one.
 */
#include "tests/support/Crowd.hpp"

#include "characters/PlayerManager.hpp"
#include "characters/input/InputCodec.hpp"
#include "characters/target/HpBar.hpp"
#include "characters/visual/overhead/NamePlate.hpp"
#include "characters/visual/overhead/PlateSpacing.hpp"
#include "combat/effects/EffectsManager.hpp"
#include "combat/effects/TextUp.hpp"
#include "combat/projectiles/BulletSkill.hpp"
#include "engine/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scenes.hpp"
#include "protocol/records/CombatRecords.hpp"
#include "protocol/records/MovementRecords.hpp"
#include "sandbox/Sandbox.hpp"
#include "sandbox/world/Stage.hpp"
#include "sandbox/world/Travel.hpp"
#include "world/GameManager.hpp"
#include "world/enemies/EnemyManager.hpp"
#include "world/map/UnitRenderer.hpp"

#include <algorithm>

namespace solvarin {
namespace {

// Places are in the server's hundredths of a unit. The ground is level here, and the view reaches 1066 to each side.
constexpr std::int32_t Floor = 300;
constexpr std::int32_t Middle = 2000;
// Runners keep to 1250 to 2750 and monsters to 1400 to 2600, both well inside the view.
constexpr std::int32_t RunnersReach = 750;
constexpr std::int32_t MonstersReach = 600;

// Most of the skills throw five projectiles and show five numbers, so few messages keep many of both on the screen.
constexpr int ShotsPerSecond = 160;
constexpr int HitsPerSecond = 70;
constexpr int CorrectionsPerSecond = 100;
// Steering takes whatever the other three leave of the total, so raising one of them lowers it.
// The total must stay above their sum of 330.
constexpr int SteeringPerSecond = Crowd::MessagesPerSecond - ShotsPerSecond - HitsPerSecond - CorrectionsPerSecond;

constexpr std::int64_t FirstRunnerId = 5'000'000;
constexpr std::int64_t Health = 1'000'000;
constexpr std::int32_t CommonMonsterKinds = 8;
constexpr std::size_t TurnsBetweenJumps = 37;
constexpr std::size_t TurnsBetweenCriticalHits = 7;

struct Class {
    std::int32_t type;
    std::int32_t rangedSkill;
};

// Each type is paired with the skill its runners shoot with.
constexpr Class Classes[] = {{1, 141}, {2, 241}, {3, 341}, {4, 441}, {5, 541}, {10, 641}};

// Spaces the places evenly from the left end; the right end itself stays free. Four monsters with
// a reach of 600 stand at 1400, 1700, 2000 and 2300. The count must not be zero.
std::int32_t Spread(int index, int count, std::int32_t reach) {
    return Middle - reach + 2 * reach * index / count;
}

/// Every other one is in a guild, and of ten, one has a title, one an aura, one a name plate and one a pet.
OtherCharacterPB Stranger(int index, std::int32_t type, std::int32_t x) {
    // Zero stands for none. The ids cycle through four in a row: index 13 gets pet 11002, because
    // 13 % 10 is 3 and 13 / 10 % 4 is 1.
    const auto oneInTen = [index](int which, std::int32_t firstId) {
        return index % 10 == which ? firstId + index / 10 % 4 : 0;
    };
    return {.Id = FirstRunnerId + index,
            .Name = fmt::format("ChiếnBinh{}", index),
            .Type = type,
            .Level = 20 + index % 30,
            .Cx = x,
            .Cy = Floor,
            .currentHp = Health,
            .maxHp = Health,
            .currentDanhHieuId = oneInTen(1, 13001),
            .guildName = index % 2 == 0 ? "Rồng Lửa" : "",
            .petId = oneInTen(3, 11001),
            .currentSpeed = 1000,
            .idHaoQuang = oneInTen(5, 39001),
            .idBangTen = oneInTen(7, 40001)};
}

/// A character's run, in the server's units a second.
constexpr std::int32_t RunSpeed = 700;

bool IsOnScreen(const Drawable* drawable) {
    return drawable && drawable->IsRunning() && drawable->WorldBounds().Overlaps(VisibleWorld());
}

// Accepts null, so a unit the client hasn't created simply counts as not shown.
bool ShowsFigure(Node* unit) {
    const Node* figure = unit ? unit->FindByName("spine", Search::ActiveOnly) : nullptr;
    return figure && IsOnScreen(figure->GetComponent<Drawable>());
}

} // namespace

// Turns a rate per second into whole messages per feed and carries the remainder over. At 160 a
// second and, say, 50 feeds, four feeds serve 3 runners each and the fifth serves 4, which makes
// 16 in all. The list of runners must not be empty.
template <class Action>
int Crowd::Rota::ForThoseDue(std::vector<Runner>& runners, Action action) {
    int served = 0;
    for (_credit += _perSecond; _credit >= FeedsPerSecond; _credit -= FeedsPerSecond) {
        // The position is kept between calls, so each feed continues where the last one stopped
        // and everyone gets a turn.
        action(runners[_next++ % runners.size()]);
        ++served;
    }
    return served;
}

Crowd::Crowd(sandbox::Sandbox& server, int size)
    : _server(server),
      _shots(size * ShotsPerSecond),
      _hits(size * HitsPerSecond),
      _corrections(size * CorrectionsPerSecond),
      _steering(size * SteeringPerSecond) {
    _server.Run([&](sandbox::Game& game) {
        // A player must already be in the game, since the crowd is built in that player's room and
        // sent to that session.
        sandbox::Session& me = *game.Players().front();
        sandbox::Quieten(game);
        sandbox::Place(me, {Middle, Floor});

        const int monsters = size * Wanted.monsters;
        for (int index = 0; index < monsters; ++index) {
            const sandbox::Breed breed{.kind = 1 + index % CommonMonsterKinds, .hp = Health};
            _monsters.push_back(SpawnMonster(game, *me.room, breed, {Spread(index, monsters, MonstersReach), Floor}));
        }

        // Neighbours in the rotas stand far apart.
        constexpr int Stride = 37;
        const int players = size * Wanted.players;
        for (int index = 0; index < players; ++index) {
            const Class& own = Classes[index % std::ssize(Classes)];
            // Steps of 37 around the row: with 100 players the first four take places 0, 37, 74
            // and 11. Places repeat if the number of players is a multiple of 37.
            const auto record = Stranger(index, own.type, Spread(index * Stride % players, players, RunnersReach));
            me.Send(CMDClient::PLAYER_JOIN_ROOM, record);
            _runners.push_back(
                {.id = record.Id, .skill = own.rangedSkill, .runsLeft = index % 2 == 0, .reckonedX = record.Cx});
        }
    });
}

// With a client in the process its own picture of the runner counts, so corrections agree with
// what is on screen. A runner it doesn't have is taken to be in the middle.
sandbox::Spot Crowd::SpotOf(const Runner& runner) {
    if (!Engine::Exists()) {
        return {runner.reckonedX, Floor};
    }
    const Node* body = Game().Players().GetTransformPlayer(runner.id);
    const Vec2 spot = body ? UtilityCode::EncodeVector2Server(body->Position()) : Vec2{Middle, Floor};
    return {static_cast<std::int32_t>(spot.x), static_cast<std::int32_t>(spot.y)};
}

int Crowd::Feed() {
    if (!Engine::Exists()) {
        for (Runner& runner : _runners) {
            // Nobody simulates the run here, so each feed moves the runner by its share of a
            // second.
            runner.reckonedX += (runner.runsLeft ? -RunSpeed : RunSpeed) / FeedsPerSecond;
        }
    }
    return _server.Run([this](sandbox::Game& game) {
        sandbox::Session& me = *game.Players().front();
        int sent = _steering.ForThoseDue(_runners, [&](Runner& runner) { Steer(me, runner); });
        sent += _shots.ForThoseDue(_runners, [&](const Runner& runner) { Shoot(me, runner); });
        sent += _hits.ForThoseDue(_runners, [&](const Runner& runner) { Hit(me, runner); });
        sent += _corrections.ForThoseDue(_runners, [&](const Runner& runner) {
            const sandbox::Spot spot = SpotOf(runner);
            me.Send(CMDClient::POSITION_IDLE, {.playerId = runner.id, .Cx = spot.x, .Cy = spot.y});
        });
        return sent;
    });
}

void Crowd::Steer(sandbox::Session& me, Runner& runner) {
    // Turns a runner back once it is out of reach: at 2760 the offset is 760, so it runs left.
    // Inside the reach the direction stays as it is.
    if (const std::int32_t offset = SpotOf(runner).x - Middle; std::abs(offset) > RunnersReach) {
        runner.runsLeft = offset > 0;
    }
    // The counter is shared with the hits and the choice of targets, so jumps don't fall on every
    // 37th steering message exactly.
    const bool jumps = ++_turn % TurnsBetweenJumps == 0;
    const FrameInput input{.Move = {runner.runsLeft ? -1.0f : 1.0f, 0}, .JumpDown = jumps, .JumpHeld = jumps};
    me.Send(CMDClient::MOVE_STATE, {runner.id, UtilityCode::EncodeInput(input, false, false, 0)});
}

void Crowd::Shoot(sandbox::Session& me, const Runner& runner) {
    me.Send(CMDClient::PLAYER_CREATE_BULLET,
            {.playerId = runner.id, .idSkill = runner.skill, .enemyId = DistantMonster(runner)});
}

void Crowd::Hit(sandbox::Session& me, const Runner& runner) {
    // Ranges from 1000 to 9999. The remaining health is worked out from the full amount each time,
    // so hits don't add up and no monster runs out of it.
    const auto damage = static_cast<std::int64_t>(1000 + ++_turn % 9000);
    const EffectType kind = _turn % TurnsBetweenCriticalHits == 0 ? EffectType::DAMAGE_CRIT : EffectType::DAMAGE_ALL;
    const InfoTypePB result{{{static_cast<std::int32_t>(kind), damage},
                             {static_cast<std::int32_t>(EffectType::CURRENT_HP), Health - damage}}};
    me.Send(CMDClient::PLAYER_ATTACK_SUCCESS,
            {.idAttack = runner.id, .idSkill = runner.skill, .listTargetEnemies = {{DistantMonster(runner), result}}});
}

// Monsters are stored from left to right, so a runner left of the middle gets one from the second
// half and its shot crosses the screen. With eight monsters that means indexes 4 to 7. At least
// two are needed, or the remainder would divide by zero.
std::int32_t Crowd::DistantMonster(const Runner& runner) {
    const std::size_t half = _monsters.size() / 2;
    return _monsters[(SpotOf(runner).x < Middle ? half : 0) + ++_turn % half];
}

Crowd::Census Crowd::TakeCensus() {
    Census census;
    for (Runner& runner : _runners) {
        if (Node* body = Game().Players().GetTransformPlayer(runner.id); ShowsFigure(body)) {
            ++census.players;
            const Vec2 now = body->Position();
            // Compares with the last two counted places, so a runner that has turned and happens
            // to stand where it was last time still counts as moving.
            census.movingPlayers += std::ranges::any_of(runner.lastCounted, [now](Vec2 then) { return then != now; });
            runner.lastCounted = {now, runner.lastCounted[0]};
        }
    }
    for (const auto& monster : Game().Enemies()) {
        census.monsters += ShowsFigure(monster->GetTransform());
    }
    for (const BulletSkill* bullet : Game().SkillHolder().GetComponentsInChildren<BulletSkill>(Search::ActiveOnly)) {
        census.projectiles += IsOnScreen(bullet->GetNode().GetComponentInChildren<Drawable>());
    }
    for (const Ref<TextUp>& number : Game().Effects().Numbers().Live()) {
        census.numbers += IsOnScreen(number->GetNode().GetComponentInChildren<WorldText>());
    }
    census.overlappingTexts = static_cast<int>(OverlappingTexts().size());
    return census;
}

std::vector<Crowd::WorldTextOnScreen> Crowd::WorldTextsOnScreen() {
    // What a text belongs to: the parts of one plate, of one number or of one townsperson are laid out together.
    const auto ownerOf = [](const Node& node) {
        for (const Node* above = &node; above; above = above->Parent()) {
            if (above->GetComponent<NamePlate>() || above->GetComponent<TextUp>() ||
                above->GetComponent<UnitRenderer>()) {
                return above;
            }
        }
        return &node;
    };
    std::vector<WorldTextOnScreen> texts;
    const Rect view = VisibleWorld();
    for (const WorldText* text : Scenes::Root().GetComponentsInChildren<WorldText>(Search::ActiveOnly)) {
        // Uses the painted area, so only texts that really reach into the view are listed.
        const Rect bounds = PaintedBounds(*text);
        if (text->IsRunning() && text->HasText() && bounds.Overlaps(view)) {
            texts.push_back({bounds, ownerOf(text->GetNode()), text->Text()});
        }
    }
    // The target's bar, over a unit or on its plate.
    if (const HpBar& bar = Game().TargetHpBar(); bar.IsSeen()) {
        const Drawable& frame = *bar.GetNode().FindByName("frame")->GetComponent<Drawable>();
        texts.push_back({frame.WorldBounds(), &bar.GetNode(), "the target's bar"});
    }
    return texts;
}

std::vector<std::pair<Crowd::WorldTextOnScreen, Crowd::WorldTextOnScreen>> Crowd::OverlappingTexts() {
    const auto onOneAnother = [](const Rect& a, const Rect& b) {
        // Strict comparisons, so rectangles that merely share an edge don't overlap.
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    const std::vector<WorldTextOnScreen> texts = WorldTextsOnScreen();
    std::vector<std::pair<WorldTextOnScreen, WorldTextOnScreen>> pairs;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Starting after i compares each pair once and no text with itself.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[i].owner != texts[j].owner && onOneAnother(texts[i].bounds, texts[j].bounds)) {
                pairs.emplace_back(texts[i], texts[j]);
            }
        }
    }
    return pairs;
}

} // namespace solvarin
