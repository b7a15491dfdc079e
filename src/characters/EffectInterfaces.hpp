#pragma once
#include "core/catalogues/CharacterKinds.hpp"
#include "engine/base/Math.hpp"

// What status effects can do to a unit without knowing its class. They find these on the unit's node or above their
// own: `GetNode().GetComponentInParent<IEffect_Troi>()`.
namespace solvarin {

class IEffect {
public:
    virtual ~IEffect() = default;
};

/// A unit that can take another shape.
class IEffect_Shapeshifting : public IEffect {
public:
    /// True when facing right.
    virtual bool FaceFlip() const = 0;
    virtual void IEffect_Shapeshifting_Active(std::int64_t idSkin) = 0;
    virtual void IEffect_Shapeshifting_UnActive() = 0;
    virtual bool IEffect_Shapeshifting_IsActive() const = 0;
    virtual Vec2 IEffect_Shapeshifting_GetPosCreateBullet() const = 0;
};

/// A character that can fuse with its disciple.
class IEffect_Fusion : public IEffect_Shapeshifting {
public:
    virtual void IEffect_Fusion_ActiveEffect() = 0;
    virtual void IEffect_Fusion_UnActiveEffect() = 0;
};

/// A unit that can turn invisible: others lose sight of it, its own player sees an outline.
class IEffect_TangHinh : public IEffect {
public:
    virtual void IEffect_TangHinh_ActiveEffect() = 0;
    virtual void IEffect_TangHinh_ActiveEffect_Local() = 0;
    virtual void IEffect_TangHinh_UnActiveEffect() = 0;
    virtual void IEffect_TangHinh_UnActiveEffect_Local() = 0;
};

/// A unit that can bind another, or be bound.
class IEffect_Troi : public IEffect {
public:
    virtual void IEffect_Troi_ActiveEffect() = 0;
    virtual void IEffect_Troi_UnActiveEffect() = 0;
};

/// A unit whose class decides the look of an aura.
class IEffect_Aura {
public:
    virtual ~IEffect_Aura() = default;
    virtual TypeCharacter GetTypeCharacter() const = 0;
};

/// A unit that shows the icons of its buffs.
class IEffect_IconBuff {
public:
    virtual ~IEffect_IconBuff() = default;
    virtual void IEffect_ActiveIcon(std::int64_t idIcon) = 0;
    virtual void IEffect_UnactiveIcon(std::int64_t idIcon) = 0;
    virtual void IEffect_UnactiveAllIcon() = 0;
};

} // namespace solvarin
