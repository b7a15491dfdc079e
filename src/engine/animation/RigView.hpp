#pragma once

#include "engine/animation/RigPlayer.hpp"
#include "engine/render/Drawable.hpp"

namespace solvarin {

/// A figure in the world, with the rig's origin on the node. It advances while it runs and is posed only when seen.
/// Attributes: `rig`, `clip` (played whenever the data is set), `loop`, `skin`, `speed`, and those of `Drawable`.
class RigView : public Drawable, public RigPlayer {
public:
    void Draw(DrawList& list) override;

protected:
    void Configure(const Element& element) override;
    /// The reach of the rig's data.
    Rect MeasureBounds() const override;

private:
    void OnFrame() override;
    void OnDataChanged() override;
    void OnTracksChanged() override;
    void OnSkinChanged() override { SetBlank(false); }
};

/// Keeps its node on a bone of a figure; it does not turn with the bone. Attributes: `bone`, `offset`.
class BoneFollower : public Component {
public:
    /// Without a figure, or while the figure lacks the bone, the node stays where it is.
    void Follow(RigView* figure, std::string bone);
    void SetFigure(RigView* figure) { _figure = figure; }

    /// From the bone, in the figure's coordinates.
    void SetOffset(Vec2 offset) { _offset = offset; }

protected:
    void Configure(const Element& element) override;

private:
    void OnLateFrame() override;

    LastingRef<RigView> _figure;
    std::string _bone;
    Vec2 _offset;
};

} // namespace solvarin
