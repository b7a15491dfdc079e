#pragma once
#include "engine/animation/RigView.hpp"
#include "engine/scene/Bound.hpp"

#include <string_view>

namespace solvarin {

/// The cloud, board or beast that a unit stands on in flight. It goes beside the figure's node, under the one that is
/// mirrored for facing. Template: "Ingame/Player/Mount".
class FlyingMount final : public Component {
public:
    /// Its scale under a figure of ordinary size.
    static constexpr float BaseScale = 0.3f;

    /// The mount's item id; 0 for none. One without a picture looks like the first mount.
    void ChangeSkinFly(std::int64_t id);
    bool IsSet() const { return _idFly != 0; }
    void SetScale(float scale);

    void Show(bool shown) { GetNode().SetActive(shown && IsSet()); }
    /// Where the rider's feet go to bob with the mount; zero while it is hidden.
    Vec2 RiderOffset() const;

private:
    void Place();

    Bound<RigView> _mount{this, "mount"};
    Bound<RigView> _wing{this, "wing"};
    std::int64_t _idFly = 0;
    float _scale = BaseScale;
    Vec2 _position;
    std::string_view _boneCenterFly;
};

} // namespace solvarin
