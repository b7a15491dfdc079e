#pragma once

#include "characters/target/HpBar.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/tweens/Tween.hpp"

namespace solvarin {

/// A monster of the offline game, which patrols the ground around it and never strikes back.
class EnemyOffline : public Component {
public:
    static constexpr int FullHp = 10;

    /// Prepares it for a stage, wherever it stands.
    void Init();

    /// One hit; true when it was the one that killed.
    bool TakeDamage();

private:
    void FindPatrolPoints();
    Routine HandlePoints();
    Routine PatrolAfterHit();
    void StopPatrol();

    Bound<RigView> _spine{this, "_spine"};
    Bound<Node> _spineParent{this, "_spineParent"};
    Bound<HpBar> _hpBar{this, "_hpBar"};
    int _hp = FullHp;
    Tween _sequence;
    int _indexPos = 0;
    std::vector<Vec2> _posMove;
};

} // namespace solvarin
