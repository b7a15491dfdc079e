/*
 * Names the boot, start menu and offline scenes in one place.
 */
#pragma once

namespace solvarin {

inline constexpr const char* BootScene = "Boot";
inline constexpr const char* StartMenuScene = "FirstSceneNew";
inline constexpr const char* OfflineScene = "GameplayOffline";

} // namespace solvarin
