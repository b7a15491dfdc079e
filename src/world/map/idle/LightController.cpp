/*
 * Blends a day light and a night light by the local time and switches a map's lamps. RunTicktack
 * reads the clock and starts a tick each second; a tick reads it again, sets the blend and hands
 * the wanted lamp state to SetLight. _settedLight holds back further calls to the lamps until Tick
 * clears it at a change of hour.
 */
#include "world/map/idle/LightController.hpp"

#include "engine/base/Time.hpp"

#include <ctime>

namespace solvarin {
namespace {

constexpr int DawnHour = 5;
constexpr int DuskHour = 17;
constexpr int MinutesPerHour = 60;

} // namespace

void LightController::RunTicktack() {
    ReadClock();
    _lastHour = _hour;
    CallRepeating(1, 1, {this, &LightController::Tick});
}

void LightController::ReadClock() {
    const std::time_t now = Time::WallMs() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    _hour = local.tm_hour;
    _minute = local.tm_min;
}

void LightController::Tick() {
    ReadClock();
    if (_hour != _lastHour) {
        _lastHour = _hour;
        _settedLight = false;
    }
    SetLight(_hour >= DuskHour || _hour < DawnHour ? SwitchToNight() : SwitchToDay());
}

bool LightController::SwitchToNight() {
    if (_hour == DuskHour) {
        SetDarkness(Fraction(_minute, MinutesPerHour));
        return _minute >= MinutesPerHour / 2;
    }
    if (_hour > DuskHour) {
        SetDarkness(1);
    }
    return true;
}

bool LightController::SwitchToDay() {
    if (_hour == DawnHour) {
        // Darkness falls through the dawn hour: 5:45 gives 1 - 45 / 60 = 0.25.
        SetDarkness(1 - Fraction(_minute, MinutesPerHour));
        return _minute < MinutesPerHour / 2;
    }
    SetDarkness(0);
    return false;
}

void LightController::SetDarkness(float darkness) {
    // A higher falloff is a dimmer light, so the two run against each other: a darkness of 0.25
    // leaves the day light an alpha of 0.75 and the night light 0.25.
    _lightDay->SetFalloffIntensity(darkness);
    _lightNight->SetFalloffIntensity(1 - darkness);
}

void LightController::SetLight(bool on) {
    if (std::exchange(_settedLight, true)) {
        return;
    }
    for (Light2D* lamp : _lightsOnMap->GetComponentsInChildren<Light2D>()) {
        lamp->SetEnabled(on);
    }
}

} // namespace solvarin
