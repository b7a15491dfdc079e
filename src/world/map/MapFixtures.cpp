/*
 * Holds the small components that bring a map's fixtures to life. The portal and the fading sprite
 * listen to the triggers of a box collider on their own node and tell characters by tag. Boats
 * rock by tweens that a timer renews, while an ornament's pose is worked out from the clock on
 * every frame.
 */
#include "world/map/MapFixtures.hpp"

#include "engine/base/Random.hpp"
#include "engine/base/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/templates/Element.hpp"
#include "engine/tweens/Tweens.hpp"

namespace solvarin {
namespace {

constexpr float FadedAlpha = 0.3f;
constexpr float FadeSeconds = 0.5f;
constexpr float RockSeconds = 2;
constexpr double SwayRadiansPerSecond = 4.5;

} // namespace

bool IsLocalCharacter(const Collider& collider) {
    return collider.GetNode().Tag() == "LocalPlayer";
}

void MapPortal::OnCreate() {
    GetNode().GetOrAddComponent<BoxCollider>().TriggerEntered.Add(this, &MapPortal::OnTriggerEnter);
}

void MapPortal::OnTriggerEnter(const Collider& other) {
    if (IsLocalCharacter(other)) {
        other.GetNode().SetPosition(_posTele->Position());
    }
}

void ObjFaded::OnCreate() {
    Collider& area = GetNode().GetOrAddComponent<BoxCollider>();
    area.TriggerEntered.Add(this, &ObjFaded::OnTriggerEnter);
    area.TriggerExited.Add(this, &ObjFaded::OnTriggerExit);
}

void ObjFaded::OnTriggerEnter(const Collider& other) {
    if (IsLocalCharacter(other) || other.GetNode().Tag() == "Player") {
        _listCol.push_back(&other);
        // Only the first to enter starts the fade. Later ones just join the list.
        if (_listCol.size() == 1) {
            FadeTo(FadedAlpha);
        }
    }
}

void ObjFaded::OnTriggerExit(const Collider& other) {
    // With two characters inside, the sprite stays faded until the second leaves. A collider that
    // was never listed erases nothing and starts no fade.
    if (std::erase(_listCol, &other) > 0 && _listCol.empty()) {
        FadeTo(1);
    }
}

void ObjFaded::FadeTo(float alpha) {
    auto& sprite = GetNode().GetOrAddComponent<SpriteRenderer>();
    // Ends a fade still under way, so that two tweens do not set the colour at once.
    _tween.Kill();
    _tween = Tweens::Property(this, sprite, &Drawable::GetColor, &Drawable::SetColor, Colors::White.WithAlpha(alpha),
                              FadeSeconds);
}

void BoatIdle::Configure(const Element& element) {
    _ratioMin = element.Float("ratioMin", _ratioMin);
    _ratioMax = element.Float("ratioMax", _ratioMax);
}

void BoatIdle::OnStart() {
    // The interval equals the length of a turn, so a new angle is drawn as the last turn ends.
    CallRepeating(0, RockSeconds, {this, &BoatIdle::Rock});
}

void BoatIdle::Rock() {
    for (const auto& boat : GetNode().Children()) {
        Tweens::Rotate(this, *boat, Random::Range(_ratioMin, _ratioMax), RockSeconds).SetEase(Ease::InOutBack);
    }
}

void Ornament::Configure(const Element& element) {
    _sway = element.Vector("sway");
    _spin = element.Float("spin");
}

void Ornament::OnCreate() {
    // OnFrame sets the position from this point, so moving the node later has no lasting effect.
    _rest = GetNode().LocalPosition();
}

void Ornament::OnFrame() {
    // Kept in double until the sine and the remainder are taken, as a float would lose fractions
    // of a second when the clock grows large. A spin of 90 at 5 seconds gives 450, hence 90
    // degrees.
    const double now = Time::Now();
    GetNode().SetLocalPosition(_rest + _sway * static_cast<float>(std::sin(now * SwayRadiansPerSecond)));
    GetNode().SetLocalRotation(static_cast<float>(std::fmod(now * _spin, 360)));
}

} // namespace solvarin
