#pragma once

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Bound.hpp"

namespace solvarin {

/// A glow, which dims as its falloff rises from 0 to 1.
class Light2D final : public SpriteRenderer {
public:
    Light2D() { SetBlend(Blend::Additive); }

    float FalloffIntensity() const { return 1 - GetColor().a; }
    void SetFalloffIntensity(float falloff) { SetColor(GetColor().WithAlpha(1 - falloff)); }
};

/// Turns a map's day into night by the device's clock. No map starts it yet.
class LightController final : public Component {
public:
    void RunTicktack();

    /// Switches the lamps, once in each hour.
    void SetLight(bool on);

    /// Each blends the two lights for the present minute and says whether the lamps should burn.
    bool SwitchToNight();
    bool SwitchToDay();

private:
    void ReadClock();
    void Tick();
    void SetDarkness(float darkness);

    Bound<Light2D> _lightDay{this, "LightDay"};
    Bound<Light2D> _lightNight{this, "LightNight"};
    Bound<Node> _lightsOnMap{this, "LightsOnMap"};
    int _hour = 0;
    int _lastHour = 0;
    int _minute = 0;
    bool _settedLight = false;
};

} // namespace solvarin
