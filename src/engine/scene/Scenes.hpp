#pragma once

#include "engine/base/Event.hpp"
#include "engine/scene/Node.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace solvarin {

/// A scene change in progress.
struct SceneLoad {
    /// Where `progress` rests until the scene may be activated.
    static constexpr float Ready = 0.9f;

    std::string name;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// The table of scenes, and the change from one to the next, which happens at the end of a frame.
namespace Scenes {

/// A scene is one template, instantiated after the previous scene has gone.
void Register(std::string name, std::string templatePath);
void Register(std::string name, std::function<void()> build);

/// Changes the scene at the end of this frame. A later request replaces an earlier one. An unknown name throws.
void Load(std::string_view name);

/// Prepares the scene during this frame and changes to it once `allowActivation` is set, a frame later at the earliest.
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

const std::string& CurrentName();

/// Raised with the new scene's name once it stands.
Event<std::string>& Loaded();

/// The nameless node above all others, for searches.
Node& Root();

/// The first `T` anywhere; slow, for start-up and tests.
template <class T>
T* FindComponent(Search search = Search::ActiveOnly) {
    return Root().GetComponentInChildren<T>(search);
}

/// The first active node with that tag; slow.
Node* FindWithTag(std::string_view tag);

/// The engine calls this at the end of every frame.
void ApplyPendingChange();

} // namespace Scenes
} // namespace solvarin
