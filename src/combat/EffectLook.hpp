#pragma once

#include <string_view>

namespace solvarin {

class RigView;

/// The folders that the rigs of projectiles and impacts lie in.
namespace EffectFolder {

inline constexpr std::string_view Skills = "@Effect/Impact/Solvarin_Impact/";
inline constexpr std::string_view Impacts = "@Effect/Impact/";
inline constexpr std::string_view Projectiles = "@Projectile/";
inline constexpr std::string_view GreatBoss = "@Enemy/1000/";

} // namespace EffectFolder

/// One clip of one effect's rig.
struct EffectLook {
    bool IsEmpty() const { return rig.empty(); }

    /// Gives the figure the rig and plays the clip from its start.
    void PlayOn(RigView& figure) const;

    constexpr EffectLook Looping(float atSpeed = 1) const { return {rig, clip, folder, true, atSpeed}; }

    /// Without the ending "_SkeletonData", unless it has an extension.
    std::string_view rig;
    std::string_view clip;
    std::string_view folder = EffectFolder::Skills;
    bool loop = false;
    float speed = 1;
};

} // namespace solvarin
