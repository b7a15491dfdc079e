/*
 * Draws a health bar with a second strip that shows recent loss, and keeps it at the unit it
 * follows. `UpdateFill` changes the bar at once, while `OnLateFrame` drains the strip down to it
 * and moves the whole. A unit with a name plate has the plate carry the frame and supply its
 * place; otherwise the bar stands at a set height above the anchor.
 */
#include "characters/target/HpBar.hpp"

#include "characters/target/OnClickTarget.hpp"
#include "characters/visual/overhead/NamePlate.hpp"
#include "characters/visual/overhead/PlateSpacing.hpp"
#include "engine/base/Time.hpp"
#include "engine/scene/Node.hpp"
#include "world/GameManager.hpp"
#include "world/enemies/Enemy.hpp"

namespace solvarin {

namespace {

/// Whole bars a second.
constexpr float DrainSpeed = 0.9f;

float HeightOver(std::int32_t skin) {
    switch (skin) {
        case 51:
        case 54:
            return 5;
        case 1000:
            return 3.3f;
        default:
            return 2.5f;
    }
}

/// The root of the unit that the node belongs to, which is what returns to the pool.
Node* UnitOf(Node* anchor) {
    const auto* unit = anchor ? anchor->GetComponentInParent<OnClickTarget>() : nullptr;
    return unit ? &unit->GetNode() : anchor;
}

} // namespace

HpBar& GameManager::TargetHpBar() {
    return *GetNode().Find("targetHpBar")->GetComponent<HpBar>();
}

void HpBar::OnCreate() {
    // Taken once, before `Resize` starts to overwrite the size.
    _fullSize = _bar->Size();
}

void HpBar::UpdateFill(std::int64_t cur, std::int64_t max) {
    _fill = Fraction(static_cast<double>(cur), static_cast<double>(max));
    Resize(*_bar, _fill);
}

void HpBar::Follow(Node* anchor, float height) {
    Node* unit = UnitOf(anchor);
    if (unit != _unit.Get()) {
        // Another unit's loss must not drain here. The fill is read now, so `UpdateFill` for the
        // new unit belongs before this call.
        _lossFill = _fill;
    }
    _follows = true;
    _unit = unit;
    _anchor = anchor;
    _height = height;

    NamePlate* plate = unit ? unit->GetComponentInChildren<NamePlate>() : nullptr;
    if (plate != _plate.Get()) {
        if (_plate) {
            _plate->Carry(nullptr);
        }
        _plate = plate;
        if (plate) {
            plate->Carry(&*_frame);
        }
    }
    Service<PlateSpacing>().SetTarget(unit, plate ? nullptr : &*_frame);
}

void HpBar::SetLocalPos(const Enemy& enemy) {
    Follow(&enemy.GetOverhead(), HeightOver(enemy.GetEnemyIdSkin()));
}

void HpBar::OnDestroy() {
    // The plate makes room for a bar only while it carries one.
    if (_plate) {
        _plate->Carry(nullptr);
    }
}

void HpBar::OnLateFrame() {
    // A drop from 1 to 0.55 drains in half a second; after healing the strip jumps up with the
    // fill.
    _lossFill = std::max(_fill, _lossFill - DrainSpeed * Time::Delta());
    Resize(*_loss, _lossFill);
    if (!_follows) {
        return;
    }
    const bool isSeen = _unit && _anchor && _anchor->IsActiveInHierarchy();
    _frame->GetNode().SetActive(isSeen);
    if (isSeen) {
        GetNode().SetPosition(_plate ? _plate->CarriedSpot() : _anchor->Position() + Vec2{0, _height});
    }
}

void HpBar::Resize(SpriteRenderer& part, float fill) const {
    // The last hit point still shows as a dot.
    const float width = Lerp(_fullSize.y, _fullSize.x, fill);
    part.SetEnabled(fill > 0);
    part.SetSize({width, _fullSize.y});
    // Keeps the left end in place: a bar 4 wide and 0.5 high at half fill is 2.25 wide and shifts
    // by -0.875, so a centred sprite still begins at -2.
    part.GetNode().SetLocalPosition({(width - _fullSize.x) / 2, 0});
}

} // namespace solvarin
