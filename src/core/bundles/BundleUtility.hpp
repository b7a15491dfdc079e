#pragma once

#include "engine/base/Callback.hpp"

#include <string_view>

/// A queue of bundle loads, served one after another, for the screens that live in bundles.
namespace solvarin::BundleUtility {

/// Runs `actionDone` when the bundle of the asset path `url` is mounted, or `actionFail` if it cannot be.
void LoadGameObjInBundle(std::string_view url, Callback<> actionDone, Callback<> actionFail = {});

} // namespace solvarin::BundleUtility
