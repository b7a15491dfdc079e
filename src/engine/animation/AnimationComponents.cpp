/*
 * Adds the animation components to the given registry, each under the name of its class, so that
 * they can be looked up by that name.
 */
#include "engine/animation/AnimationComponents.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/animation/RigWidget.hpp"
#include "engine/templates/ComponentRegistry.hpp"

namespace solvarin {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Add<Animator>("Animator");
    registry.Add<BoneFollower>("BoneFollower");
    registry.Add<RigView>("RigView");
    registry.Add<RigWidget>("RigWidget");
}

} // namespace solvarin
