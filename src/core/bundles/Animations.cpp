/*
 * Gives rigs and animators their data, and plays or queues clips on them. Rigs and controllers
 * that are looked up through AnimationCaches are shared by all figures, by path or by skin id.
 * Starting a rig afresh drops its listeners, so handlers are added after Reinitialize. Where the
 * work is delayed, the action runs through Later and reaches the figure by reference.
 */
#include "core/bundles/Animations.hpp"

#include "engine/Engine.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/RigData.hpp"
#include "engine/animation/RigPlayer.hpp"

#include <fmt/core.h>

#include <map>

namespace solvarin::UtilityCode {
namespace {

constexpr float LateStartSeconds = 0.1f;

/// World objects change their looks all the time, so what they have used is held for good.
struct AnimationCaches {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Asset<RigData>, std::less<>> rigsByPath;
    std::map<std::int64_t, Asset<RigData>> petsBySkin;
    std::map<std::int64_t, Asset<RigData>> enemiesBySkin;
    std::map<std::string, Asset<AnimatorController>, std::less<>> controllersByPath;
};

// The first lookup of a path settles its entry, even when TryLoad gives null; a later call gets
// that entry whatever its hasFallback says. The reference stays valid while other paths are added,
// because map nodes do not move.
const Asset<RigData>& CachedRig(std::string_view path, bool hasFallback = false) {
    auto& rigs = Service<AnimationCaches>().rigsByPath;
    auto found = rigs.find(path);
    if (found == rigs.end()) {
        found = rigs.emplace(path, hasFallback ? Assets::TryLoad<RigData>(path) : Assets::Load<RigData>(path)).first;
    }
    return found->second;
}

/// A skin that is missing is looked for again next time: a later bundle may bring it.
Asset<RigData> CachedSkin(std::map<std::int64_t, Asset<RigData>>& skins, fmt::format_string<std::int64_t&> path,
                          std::int64_t skin, std::int64_t defaultSkin) {
    if (const auto known = skins.find(skin); known != skins.end()) {
        return known->second;
    }
    if (const Asset<RigData> data = Assets::TryLoad<RigData>(fmt::format(path, skin))) {
        return skins[skin] = data;
    }
    // The default is not stored under the missing skin, since the lookup above would then return
    // it for good. If pet 7 is missing, pet 1 is shown and 7 is tried again at the next call.
    return Assets::Load<RigData>(fmt::format(path, defaultSkin));
}

void Listen(Event<std::string_view>& event, const RigHandler& handler) {
    if (handler) {
        event.Add(handler);
    }
}

template <class Action>
void Later(RigPlayer& spine, Action action) {
    // The figure has to be a Component as well: the cast of a reference throws std::bad_cast when
    // it is not.
    CallAfter(LateStartSeconds, {&dynamic_cast<Component&>(spine), std::move(action)});
}

} // namespace

void SetAssetDataSpineInstance(RigPlayer& spine, std::string_view path, const RigHandler& handleSpineEvent) {
    spine.Reinitialize(Assets::Load<RigData>(path));
    Listen(spine.Signalled, handleSpineEvent);
}

void SetAssetDataSpineInstance_Bundle(RigPlayer& spine, std::string_view path, const RigHandler& handleSpineEvent,
                                      const RigHandler& handleSpineEnd, std::string_view pathChar) {
    const bool hasFallback = !pathChar.empty();
    const Asset<RigData>& data = CachedRig(path, hasFallback);
    // The second path is looked up only when the first gave nothing, and it is loaded without a
    // further fallback.
    spine.Reinitialize(data || !hasFallback ? data : CachedRig(pathChar));
    Listen(spine.Signalled, handleSpineEvent);
    Listen(spine.ClipCompleted, handleSpineEnd);
}

void SetAssetDataSpineInstance_Bundle(RigPlayer& spine, std::string_view path, const RigHandler& handleSpineEvent,
                                      const RigHandler& handleSpineStart, const RigHandler& handleSpineEnd) {
    // Four arguments select the overload with pathChar, which stays empty here, so this one has no
    // fallback.
    SetAssetDataSpineInstance_Bundle(spine, path, handleSpineEvent, handleSpineEnd);
    Listen(spine.ClipStarted, handleSpineStart);
}

void SetAssetDataSpineInstance_BundlePlayer(RigPlayer& spine, std::string_view path, const RigHandler& handleSpineEvent,
                                            std::string_view pathChar) {
    SetAssetDataSpineInstance_Bundle(spine, path, handleSpineEvent, {}, pathChar);
}

void SetAssetDataSpine(RigPlayer& spine, std::string_view path, const RigHandler& handleSpineEvent) {
    spine.SetData(Assets::Load<RigData>(path));
    // The data is read when the delay is over, so a SetData made in between wins over this path.
    // Listeners added in between are dropped by the restart.
    Later(spine, [&spine, handleSpineEvent] {
        spine.Reinitialize(spine.Data());
        Listen(spine.Signalled, handleSpineEvent);
    });
}

void SetAssetDataSpine_Bundle(RigPlayer& spine, std::string_view path, const RigHandler& handleSpineEvent) {
    SetAssetDataSpine(spine, path, handleSpineEvent);
}

void SetAssetDataSpine_Bundle(RigPlayer& spine, std::string_view path, const RigHandler& handleSpineEvent,
                              const RigHandler& handleSpineEnd) {
    spine.Reinitialize(CachedRig(path));
    // The rig is already running during the delay, so these handlers miss what it signals or
    // completes in the first 0.1 seconds.
    Later(spine, [&spine, handleSpineEvent, handleSpineEnd] {
        Listen(spine.Signalled, handleSpineEvent);
        Listen(spine.ClipCompleted, handleSpineEnd);
    });
}

void SetAssetDataSpinePetInstance_Bundle(RigPlayer& spine, int skinID) {
    constexpr int DefaultPet = 1;
    // Pets and enemies have separate caches because the same number may name one of each.
    spine.Reinitialize(CachedSkin(Service<AnimationCaches>().petsBySkin,
                                  "Assets/AssetBundles/Resource/Pet/SpineAsset/{}/pet.asset", skinID, DefaultPet));
}

void SetAssetDataSpineEnemyInstance_Bundle(RigPlayer& spine, std::int64_t skinID) {
    constexpr int DefaultEnemy = 0;
    spine.Reinitialize(CachedSkin(Service<AnimationCaches>().enemiesBySkin,
                                  "Assets/AssetBundles/Resource/Enemy/{}/SkeletonAsset.asset", skinID, DefaultEnemy));
}

void SetAnimationSpine(RigPlayer& spine, std::string_view nameAnim, bool loop, float timeScale) {
    // The time scale belongs to the whole figure, so a clip that cannot be played must leave it as
    // it was.
    if (spine.Play(nameAnim, {.loop = loop})) {
        spine.SetTimeScale(timeScale);
    }
}

void SetAnimationSpine(RigPlayer& spine, std::string_view nameAnim, float timeScale, bool loop) {
    // A bool and a float convert to each other silently, so the order of the arguments matters
    // here.
    SetAnimationSpine(spine, nameAnim, loop, timeScale);
}

void AddAnimationSpine(RigPlayer& spine, std::string_view nameAnim, float timeScale, bool loop, float Delayed) {
    if (spine.Queue(nameAnim, {.loop = loop, .delay = Delayed})) {
        // The scale is set at once, not when the queued clip begins, so it also changes the speed
        // of the clip now running.
        spine.SetTimeScale(timeScale);
    }
}

float GetDurationAnimationSpine(const RigPlayer* spine, std::string_view nameAnim, float timeScale) {
    // A clip of 3 seconds at a time scale of 1.5 lasts 2.
    return spine && spine->HasClip(nameAnim) ? spine->ClipLength(nameAnim) / timeScale : -1;
}

void SetAnimator_Bundle(Animator& animator, std::string_view path) {
    auto& controllers = Service<AnimationCaches>().controllersByPath;
    if (const auto known = controllers.find(path); known != controllers.end()) {
        animator.SetController(known->second);
    } else if (const Asset<AnimatorController> controller = AnimatorController::FromTemplate(path)) {
        // Only a template that was found is stored; a missing one is looked for again at the next
        // call.
        controllers.emplace(path, controller);
        animator.SetController(controller);
    }
}

} // namespace solvarin::UtilityCode
