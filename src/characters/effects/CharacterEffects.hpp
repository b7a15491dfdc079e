#pragma once

#include "characters/effects/EffectAbility.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/routines/Routine.hpp"
#include "engine/scene/Bound.hpp"

namespace solvarin {

class ComponentRegistry;
class IEffect_TangHinh;

/// The flash that hides a change of shape.
class Effect_BienHinh final : public EffectAbility {
public:
    void Init(const Struct_HandleAddEffect& event, std::int64_t tick) override;
    void Dispose() override;

private:
    Routine Flash(Ref<RigView> figure, std::string_view clip);

    Bound<RigView> _visual{this, "visual"};
    Bound<RigView> _visual1{this, "visual1"};
    Bound<RigView> _visual2{this, "visual2"};
};

/// Hides a player from the others; the local one sees itself as an outline.
class Effect_Invisible final : public EffectAbility {
public:
    void Init(const Struct_HandleAddEffect& event, std::int64_t tick) override;
    void Dispose() override;

private:
    Ref<IEffect_TangHinh> _master;
    bool isMe = false;
};

/// The coils around one who is bound. The binder shows none.
class Effect_Troi final : public EffectAbility {
public:
    void Init(const Struct_HandleAddEffect& event, std::int64_t tick) override;

private:
    Routine Tighten();

    Bound<RigView> _visual{this, "visual"};
};

/// A shadow clone that appears, strikes and vanishes, over and over.
class EffectPhanThanChiThuat final : public EffectAbility {
public:
    void Init(const Struct_HandleAddEffect& event, std::int64_t tick) override;

private:
    Routine Haunt(std::string attack);
    Wait Perform(std::string_view clip);

    Bound<RigView> _visual{this, "visual"};
};

/// A blaze around a character, in the colour of its class.
class EffectAura final : public Component {
private:
    void OnEnable() override;

    Bound<RigView> _aura{this, "aura"};
};

/// A shield that bursts after some seconds. Attribute: `delayBetween`.
class Effect_Skill4TuDiep final : public Component {
private:
    void Configure(const Element& element) override;
    void OnEnable() override;
    Routine Burst();

    Bound<RigView> _shield{this, "shield"};
    Bound<RigView> _bomb{this, "bomb"};
    float _delayBetween = 3;
};

/// Registers these and the guardian.
void RegisterCharacterEffects(ComponentRegistry& registry);

} // namespace solvarin
