/*
 * Shows a summoned dragon through its arrival, stay and departure. `Init` and `Leave` both stop
 * the running sequence before they start another, so an arrival cut short cannot go on to its loop
 * during the departure.
 */
#include "characters/pets/RongThanVisual.hpp"

#include "engine/animation/RigData.hpp"
#include "engine/base/Log.hpp"

namespace solvarin {
namespace {

Asset<RigData> LoadFigure(TypeRong type) {
    switch (type) {
        case TypeRong::Rong_Thuong:
            return Assets::Load<RigData>("@Npc/NPC_RongThanTraiDat/rong_than1_SkeletonData");
        case TypeRong::Rong_Hac_Am:
            return Assets::Load<RigData>("@Npc/NPC_RongThanHacAm/rong_than1_SkeletonData");
        case TypeRong::Rong_Bichlam:
            return Assets::Load<RigData>("@Npc/NPC_RongThanBichlam/rong_than_bichlam_SkeletonData");
        default:
            // The dragon is still placed and made active, but with no figure.
            Log::Warning("There is no dragon of type {}", static_cast<int>(type));
            return nullptr;
    }
}

} // namespace

void RongThanVisual::Init(Vec2 pos, TypeRong type, State state) {
    _visual->SetData(LoadFigure(type));
    GetNode().SetPosition(pos);
    GetNode().SetActive(true);
    StopAllRoutines();
    StartRoutine(ChangeAnim(state));
}

void RongThanVisual::Leave() {
    StopAllRoutines();
    StartRoutine(ChangeAnim(State::Leaving));
}

void RongThanVisual::Dispose() {
    GetNode().SetActive(false);
}

Routine RongThanVisual::ChangeAnim(State state) {
    // A dragon already present goes straight to the loop.
    if (state != State::Present) {
        const std::string_view clip = state == State::Appearing ? "rong_than_start" : "rong_end";
        _visual->Play(clip);
        // Waits out the clip, which the loop or the switching off of the node would otherwise cut
        // short.
        co_await WaitSeconds(_visual->ClipLength(clip));
    }
    if (state == State::Leaving) {
        Dispose();
    } else {
        _visual->Play("rong_than_loop", {.loop = true});
    }
}

} // namespace solvarin
