/*
 * Keeps callbacks under string names, so that a caller can run one by knowing its name alone.
 */
#pragma once

#include "engine/base/Callback.hpp"
#include "engine/base/Log.hpp"

#include <map>
#include <string>

namespace solvarin {

/// Actions by name.
class ButtonController {
public:
    /// Replaces an action of the same name.
    void AddAction(const std::string& Key, Callback<> Value) { ListAction[Key] = std::move(Value); }

    void InvokeAction(const std::string& Key) const {
        // `find` leaves the map unchanged, where `operator[]` would insert an empty callback for
        // an unknown name.
        if (const auto action = ListAction.find(Key); action != ListAction.end()) {
            action->second();
        } else {
            Log::Error("Key {} khong ton tai trong list action", Key);
        }
    }

private:
    std::map<std::string, Callback<>> ListAction;
};

} // namespace solvarin
