#pragma once

#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "startup/offline/EnemyOffline.hpp"
#include "startup/offline/JoystickOffline.hpp"
#include "startup/offline/PlayerOffline.hpp"

namespace solvarin {

/// The rules of the offline game: stage n gives n minutes to kill n monsters.
class GameManagerOffline : public Component {
public:
    void NextLevel();

protected:
    void OnStart() override;

private:
    /// A window narrower than the arena would hide its ends, where the character starts: the view then follows the
    /// character, as far as the arena goes.
    void OnLateFrame() override;
    void OnFixedStep() override;
    void Reset();
    void OnClickAtk();
    void ShowStatus();

    Bound<PlayerOffline> _playerOffline{this, "_playerOffline"};
    Bound<JoystickOffline> _joystick{this, "_joystick"};
    Bound<Label> _comboText{this, "_comboText"};
    Bound<Label> _timeLeftText{this, "_timeLeftText"};
    Bound<Button> _btnAtk{this, "_btnAtk"};
    Bound<Image> _cooldown{this, "_cooldown"};
    Bound<Camera> _camera{this, "_camera"};
    Bound<SpriteRenderer> _arena{this, "_arena"};
    std::vector<Ref<EnemyOffline>> _poolEnemy;
    int _level = 1;
    int _enemyLeft = 0;
    // In milliseconds: what is left of the stage, and the time from which the next attack is allowed.
    std::int64_t _time = 0;
    std::int64_t _cdAtk = 0;
};

} // namespace solvarin
