#pragma once

#include "engine/base/Callback.hpp"

#include <cstdint>
#include <string_view>

namespace solvarin {

class Animator;
class RigPlayer;

/// Hears a rig's named event, or the name of the clip that started or completed.
using RigHandler = Callback<std::string_view>;

// Gives figures (`RigView`, `RigWidget`) their data. Each loader starts the figure afresh, which drops its listeners,
// and then adds the handlers that are given. A missing asset leaves the figure without data.
namespace UtilityCode {

/// From the built-in resources.
void SetAssetDataSpineInstance(RigPlayer& spine, std::string_view path, const RigHandler& handleSpineEvent = {});

/// From the bundles, falling back on `pathChar` when that is given. A path once found missing stays so.
void SetAssetDataSpineInstance_Bundle(RigPlayer& spine, std::string_view path, const RigHandler& handleSpineEvent = {},
                                      const RigHandler& handleSpineEnd = {}, std::string_view pathChar = {});
void SetAssetDataSpineInstance_Bundle(RigPlayer& spine, std::string_view path, const RigHandler& handleSpineEvent,
                                      const RigHandler& handleSpineStart, const RigHandler& handleSpineEnd);
void SetAssetDataSpineInstance_BundlePlayer(RigPlayer& spine, std::string_view path, const RigHandler& handleSpineEvent,
                                            std::string_view pathChar);

/// These set the data at once, but start afresh and add the handler only 100 ms later.
void SetAssetDataSpine(RigPlayer& spine, std::string_view path, const RigHandler& handleSpineEvent = {});
void SetAssetDataSpine_Bundle(RigPlayer& spine, std::string_view path, const RigHandler& handleSpineEvent = {});

/// Starts afresh at once, and adds the handlers 100 ms later.
void SetAssetDataSpine_Bundle(RigPlayer& spine, std::string_view path, const RigHandler& handleSpineEvent,
                              const RigHandler& handleSpineEnd);

/// A skin without data shows the default one.
void SetAssetDataSpinePetInstance_Bundle(RigPlayer& spine, int skinID);
void SetAssetDataSpineEnemyInstance_Bundle(RigPlayer& spine, std::int64_t skinID);

/// Plays a clip on the first track and sets the figure's time scale; nothing when there is no such clip.
void SetAnimationSpine(RigPlayer& spine, std::string_view nameAnim, bool loop = true, float timeScale = 1);
void SetAnimationSpine(RigPlayer& spine, std::string_view nameAnim, float timeScale, bool loop);

/// The same, after the running clip and a further `Delayed` seconds.
void AddAnimationSpine(RigPlayer& spine, std::string_view nameAnim, float timeScale, bool loop, float Delayed);

/// In seconds at that time scale; -1 without a figure or without the clip.
float GetDurationAnimationSpine(const RigPlayer* spine, std::string_view nameAnim, float timeScale);

/// Gives `animator` the states of the bundle template at `path`; nothing when there are none.
void SetAnimator_Bundle(Animator& animator, std::string_view path);

} // namespace UtilityCode
} // namespace solvarin
