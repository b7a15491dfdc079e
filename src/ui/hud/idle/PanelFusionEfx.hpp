#pragma once

#include "engine/animation/Animator.hpp"
#include "ui/Panelbase.hpp"

namespace solvarin {

/// The flashes of a fusion with the disciple and of its end, behind the other panels.
class PanelFusionEfx final : public Panelbase {
public:
    void Init() override { GetNode().SetAsFirstSibling(); }

    void OpenFusionEfx() { Play(*_animatorFusion, "open"); }
    void CloseFusionEfx() { _animatorFusion->GetNode().SetActive(false); }
    void OpenSplitEfx() { Play(*_animatorSplit, "opensplit"); }
    void CloseSplitEfx() { _animatorSplit->GetNode().SetActive(false); }

private:
    static void Play(Animator& animator, std::string_view state) {
        animator.GetNode().SetActive(true);
        animator.Play(state);
    }

    Bound<Animator> _animatorFusion{this, "_animatorFusion"};
    Bound<Animator> _animatorSplit{this, "_animatorSplit"};
};

} // namespace solvarin
