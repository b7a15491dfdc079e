#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/tweens/Tween.hpp"
#include "engine/widgets/Widget.hpp"

namespace solvarin {

/// The marker of a lucky wheel, which hops round the nodes named "ListSlot". A start during a run is ignored.
class SpineSelectSlot : public Component {
public:
    /// Stays set for later runs.
    void SetActionWhenSpineDone(Callback<> action) { ActionWhenDone = std::move(action); }

    /// A free run: that many fast steps, the done action, and a further stretch while the server answers.
    void StartSpine(int targetSlotCount);
    void RollRandomTest();

    /// A prize run: a fast lap, then slow steps onto the slot, which counts from 1, and the done action.
    /// For a slot that the ring lacks, the run ends with the done action after the lap.
    void StartTarget(int targetSlotCount);

    int GetNextCount(int step) const { return step < ListSlot.Count() - 1 ? step + 1 : 0; }
    bool IsSpinning() const { return _isSpinning; }

protected:
    void Configure(const Element& element) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin(int target);
    void End();
    Routine FreeRun(int steps);
    Routine PrizeRun(bool hasSlot);
    Routine Steps(int count, float pace);
    void PlaceOn(int slot);
    Vec2 PositionOf(int slot) const;

    Bound<Widget> selectEfx{this, "selectEfx"};
    BoundList<Widget> ListSlot{this, "ListSlot"};
    float Speed = 10;
    float timeStep = 1;
    int targetSelectCount = 0;
    int currentSelectCount = 0; ///< Where the marker rests between runs.
    int selectCount = 0;        ///< Where it is heading during one.
    Callback<> ActionWhenDone;
    Tween _hop;
    bool _isSpinning = false;
};

} // namespace solvarin
