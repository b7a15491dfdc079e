/*
 * Builds a rig's asset path from a look, gives the figure that rig and starts the clip.
 */
#include "combat/EffectLook.hpp"

#include "core/bundles/Animations.hpp"
#include "engine/animation/RigView.hpp"

#include <fmt/format.h>

namespace solvarin {

void EffectLook::PlayOn(RigView& figure) const {
    fmt::memory_buffer path;
    // With the folder "@Projectile/", a rig "abc" becomes "@Projectile/abc_SkeletonData.asset".
    fmt::format_to(fmt::appender(path), "{}{}{}", folder, rig, rig.ends_with(".asset") ? "" : "_SkeletonData.asset");
    UtilityCode::SetAssetDataSpineInstance_Bundle(figure, {path.data(), path.size()});
    figure.Play(clip, {.loop = loop, .speed = speed});
}

} // namespace solvarin
