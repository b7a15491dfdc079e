/*
 * Runs the stages of the offline game: a countdown on the fixed step, and attacks on the button's
 * click. Reset prepares a stage for the current level, and both ways out of a stage lead to it:
 * NextLevel after the last kill, or a restart at the same level when the time runs down.
 */
#include "startup/offline/GameManagerOffline.hpp"

#include "core/WorldLayers.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/templates/Templates.hpp"

#include <fmt/core.h>

namespace solvarin {
namespace {

constexpr std::string_view EnemyTemplate = "Offline/EnemyOffline";
constexpr Vec2 PlayerStart{-6.55f, 1.62f};
constexpr std::int64_t MsPerLevel = 60'000;
constexpr std::int64_t StageEndsAtMs = 5'000;
constexpr std::int64_t AttackCooldownMs = 2'000;
constexpr float AttackRadius = 2;
/// Room beside either end of the walk, for the character's own width.
constexpr float ViewMargin = 1.2f;

} // namespace

void GameManagerOffline::OnStart() {
    _btnAtk->Clicked.Add(this, &GameManagerOffline::OnClickAtk);
    _joystick->Steered.Add(_playerOffline.Get(), &PlayerOffline::Input);
    Reset();
}

void GameManagerOffline::OnLateFrame() {
    Node& view = _camera->GetNode();
    const float halfWidth = _camera->HalfExtent().x;
    const float hero = _playerOffline->GetNode().Position().x;
    // Keeps the character in view with 1.2 units to spare: with a half width of 5 and the
    // character at 0, x stays between -3.8 and 3.8. The arena's clamp comes second, so its edges
    // win; a view wider than the arena is centred on it.
    float x = std::clamp(view.Position().x, hero + ViewMargin - halfWidth, hero - ViewMargin + halfWidth);
    const Rect art = _arena->WorldBounds();
    x = halfWidth * 2 < art.Width() ? std::clamp(x, art.min.x + halfWidth, art.max.x - halfWidth) : art.Center().x;
    view.SetPosition({x, view.Position().y});
}

void GameManagerOffline::Reset() {
    _time = _level * MsPerLevel;
    _enemyLeft = _level;
    ShowStatus();
    // The pool only grows, by one monster per new level, so its size matches _level, and Init
    // revives those already there.
    while (std::ssize(_poolEnemy) < _level) {
        _poolEnemy.emplace_back(Templates::Instantiate<EnemyOffline>(EnemyTemplate, &GetNode()));
    }
    for (const Ref<EnemyOffline>& enemy : _poolEnemy) {
        enemy->Init();
    }
    _playerOffline->GetNode().SetPosition(PlayerStart);
}

void GameManagerOffline::NextLevel() {
    ++_level;
    Reset();
}

void GameManagerOffline::OnFixedStep() {
    _time -= Time::FixedStepMs;
    ShowStatus();
    // Had the monsters all died, the next stage would have begun then.
    if (_time <= StageEndsAtMs) {
        // Level 1 counts from 60,000 ms down to 5,000, so one try lasts 55 seconds.
        Reset();
    }
}

void GameManagerOffline::OnClickAtk() {
    if (Time::NowMs() < _cdAtk) {
        return;
    }
    _cdAtk = Time::NowMs() + AttackCooldownMs;
    _playerOffline->Atk();

    // One slot per pooled monster; the number of colliders found then cuts the list to size.
    std::vector<Collider*> reached(_poolEnemy.size());
    const LayerMask enemyMask = LayerMask::Of(Service<WorldLayers>().enemy);
    reached.resize(Physics::OverlapCircle(_playerOffline->GetNode().Position(), AttackRadius, enemyMask, reached));
    for (const Collider* collider : reached) {
        if (auto* enemy = collider->GetNode().GetComponent<EnemyOffline>(); enemy && enemy->TakeDamage()) {
            --_enemyLeft;
        }
    }
    // Checked after the loop, since NextLevel revives the monsters and the remaining colliders
    // would hit them in the new stage.
    if (_enemyLeft <= 0) {
        NextLevel();
    }
}

void GameManagerOffline::ShowStatus() {
    _timeLeftText->SetText(fmt::format("{}s", std::llround(_time / 1000.0)));
    _comboText->SetText(std::to_string(_enemyLeft));
    _cooldown->SetFillAmount(Fraction(_cdAtk - Time::NowMs(), AttackCooldownMs));
}

} // namespace solvarin
