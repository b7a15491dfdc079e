#include "combat/effects/StatusEffects.hpp"

#include "characters/EffectInterfaces.hpp"
#include "characters/MyPlayer.hpp"
#include "characters/PlayerManager.hpp"
#include "characters/disciples/UeThoVisual.hpp"
#include "characters/effects/Effect_Kimgiap.hpp"
#include "characters/visual/PlayerVisual.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Time.hpp"
#include "engine/templates/Templates.hpp"
#include "world/GameManager.hpp"
#include "world/enemies/EnemyVisual.hpp"
#include "world/units/WorldUnits.hpp"

#include <algorithm>
#include <limits>

namespace solvarin {

namespace {

constexpr std::int64_t Endless = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Over = std::numeric_limits<std::int64_t>::min();

bool IsEndless(EffectType type) {
    return type == EffectType::AURA_VANG || type == EffectType::ZSKILL_CHANGE_SKIN;
}

/// The node that is scaled and mirrored with the unit's figure.
Node& AnchorOf(Node& unit) {
    if (const auto* player = unit.GetComponentInChildren<PlayerVisual>()) {
        return player->GetTransformEfx();
    }
    if (const auto* disciple = unit.GetComponent<UeThoVisual>()) {
        return disciple->Figure().GetNode();
    }
    if (const auto* monster = unit.GetComponentInChildren<EnemyVisual>()) {
        return monster->GetTransformVisual();
    }
    return unit;
}

/// The effects drawn about the head of a figure 2.9 units tall, as their objects are made, at about `DrawnHead`.
bool HangsAtHead(EffectType type) {
    using enum EffectType;
    return type == CHOANG_BY_TK || type == HON_LOAN || type == SILENT_BY_BT || type == CAM_HOI_MAU_BY_BT;
}

constexpr float DrawnHead = 2.8f;

/// How far below a monster's top its head effects circle, so that they stay under its health bar and name.
constexpr float HeadDepth = 0.5f;

/// Where on its anchor an effect hangs. A monster is as tall as its figure, and its head effects follow its head
/// rather than a height made for players, which would lay them over a short monster's name.
Vec2 PlaceOn(Node& unit, EffectType type) {
    const auto* monster = unit.GetComponentInChildren<EnemyVisual>();
    if (!monster || !HangsAtHead(type)) {
        return {};
    }
    // The anchor is the visual, within which a giant's layout may lift or lower the figure.
    const float top = monster->FigureBounds().max.y - monster->GetTransformVisual().LocalPosition().y;
    return {0, top - HeadDepth - DrawnHead};
}

/// Null when the unit has left, or is not a `T`.
template <class T>
T* UnitAs(const UnitEffectInfo& effect) {
    return effect.unit ? effect.unit->GetComponent<T>() : nullptr;
}

template <class T>
T* ObjectAs(const UnitEffectInfo& effect) {
    return effect.Obj ? effect.Obj->GetComponent<T>() : nullptr;
}

} // namespace

const UnitEffectInfo* StatusEffects::Find(std::int64_t unitId, EffectType type) const {
    const auto found = std::ranges::find_if(_effects, [&](const UnitEffectInfo& effect) {
        return effect.IdUnit == unitId && effect.FxType == type && effect.unit && effect.Obj;
    });
    return found != _effects.end() ? &*found : nullptr;
}

void StatusEffects::ActiveEffectVisual(const Struct_HandleAddEffect& event) {
    if (event.TypeTarget == TypeTarget::Player && !_game.Targeting().IsAlive(TypeTarget::Player, event.IdTarget)) {
        return;
    }
    UnitEffectInfo* effect = Edit(event.IdTarget, event.EfxType);
    if (!effect) {
        effect = Attach(event);
    }
    if (!effect) {
        return;
    }
    // A timed effect's value becomes its end on the effect clock. That of an endless one names a skin or an aura.
    Struct_HandleAddEffect timed = event;
    if (!IsEndless(event.EfxType)) {
        timed.Value = SaturatingAdd(Tick, event.Value);
    }
    effect->DurationTime = IsEndless(event.EfxType) ? Endless : timed.Value;
    if (auto* bound = event.EfxType == EffectType::BI_TROI_TUYET_KI_4 ? UnitAs<IEffect_Troi>(*effect) : nullptr) {
        bound->IEffect_Troi_ActiveEffect();
    }
    if (auto* ability = ObjectAs<EffectAbility>(*effect)) {
        ability->Init(timed, Tick);
    }
}

UnitEffectInfo* StatusEffects::Attach(const Struct_HandleAddEffect& event) {
    // The unit may have left while the event waited.
    if (!event.TransformTarget) {
        Log::Info("ko co {}", NameOf(event.EfxType));
        return nullptr;
    }
    Node* object = TakeObject(event.EfxType);
    if (!object) {
        Log::Error("ko co {}", NameOf(event.EfxType));
        return nullptr;
    }
    object->SetParent(&AnchorOf(*event.TransformTarget));
    object->SetLocalPosition(PlaceOn(*event.TransformTarget, event.EfxType));
    object->SetLocalScale({1, 1});
    object->SetActive(true);
    return &_effects.emplace_back(UnitEffectInfo{.IdUnit = event.IdTarget,
                                                 .FxType = event.EfxType,
                                                 .unit = event.TransformTarget,
                                                 .Obj = object,
                                                 .EfxIsMy = event.IsMe});
}

Node* StatusEffects::TakeObject(EffectType type) {
    std::vector<LastingRef<Node>>& parked = _pool[type];
    if (!parked.empty()) {
        Node* object = parked.back().Get();
        parked.pop_back();
        return object;
    }
    const Element* source = Templates::Find("Assets/AssetBundles/Resource/Effect/Passive/Effects/" + NameOf(type));
    if (!source) {
        return nullptr;
    }
    Node& object = Templates::Instantiate(*source);
    object.SetActive(false);
    return &object;
}

void StatusEffects::ChangeEffectVisual(const Struct_HandleAddEffect& event) {
    const UnitEffectInfo* effect = Find(event.IdTarget, EffectType::DE_TRUNG_TK);
    if (auto* guardian = effect ? ObjectAs<Effect_Kimgiap>(*effect) : nullptr) {
        guardian->ChangeAnimAtk(event.TransformTarget.Get());
    }
}

void StatusEffects::Expire(std::int64_t unitId, EffectType type) {
    if (UnitEffectInfo* effect = Edit(unitId, type)) {
        effect->DurationTime = Over;
    }
}

void StatusEffects::CheckExpired() {
    if (_effects.empty()) {
        return;
    }
    Tick += Time::FixedStepMs;
    for (auto index = std::ssize(_effects) - 1; index >= 0; --index) {
        const UnitEffectInfo effect = _effects[index];
        // A unit in the pool must not bring its effects to whoever gets it next.
        if (Tick >= effect.DurationTime || !effect.unit) {
            _effects.erase(_effects.begin() + index);
            Dispose(effect);
        }
    }
    UpdateCrowdControl();
}

void StatusEffects::Clear() {
    if (_effects.empty()) {
        return;
    }
    for (const UnitEffectInfo& effect : std::exchange(_effects, {})) {
        Dispose(effect);
    }
    UpdateCrowdControl();
}

void StatusEffects::Dispose(const UnitEffectInfo& effect) {
    // Monsters and disciples show the icons of their effects too, so theirs are taken off as well: left to the next
    // list of effects, an icon would stay for an effect that has ended.
    if (auto* icons = UnitAs<IEffect_IconBuff>(effect)) {
        icons->IEffect_UnactiveIcon(static_cast<std::int64_t>(effect.FxType));
    }
    if (effect.FxType == EffectType::TANG_HINH_TK && effect.unit) {
        _game.Units().ChangeTrangThaiKhongTheTanCong(effect.IdUnit, false);
    }
    const bool isRope = effect.FxType == EffectType::BI_TROI_TUYET_KI_4 || effect.FxType == EffectType::TROI_TUYET_KI_4;
    if (auto* roped = isRope ? UnitAs<IEffect_Troi>(effect) : nullptr) {
        roped->IEffect_Troi_UnActiveEffect();
    }
    if (auto* ability = ObjectAs<EffectAbility>(effect)) {
        ability->Dispose();
    }
    if (effect.Obj && !effect.Obj->IsDoomed()) {
        effect.Obj->SetActive(false);
        effect.Obj->SetParent(nullptr);
        _pool[effect.FxType].push_back(effect.Obj);
    }
}

void StatusEffects::UpdateCrowdControl() const {
    const auto suffers = [this](EffectType type) {
        return std::ranges::any_of(
            _effects, [type](const UnitEffectInfo& effect) { return effect.EfxIsMy && effect.FxType == type; });
    };
    MyPlayer& me = _game.Players().GetMyPlayer();
    me.SetCC_HonLoan(suffers(EffectType::HON_LOAN));
    me.SetCC_Stun(suffers(EffectType::CHOANG_BY_TK) || suffers(EffectType::BI_TROI_TUYET_KI_4) ||
                  suffers(EffectType::MA_PHONG_BA));
    me.SetCC_Slient(suffers(EffectType::SILENT_BY_BT));
}

} // namespace solvarin
