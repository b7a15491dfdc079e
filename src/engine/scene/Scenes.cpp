/*
 * Scenes are kept as builder functions by name, and a request to load one waits in a shared table
 * until `ApplyPendingChange` carries it out. That call clears the old nodes, runs the builder,
 * then tells the listeners of `Loaded`. The table holds one request at a time.
 */
#include "engine/scene/Scenes.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/templates/Templates.hpp"

#include <map>
#include <stdexcept>

namespace solvarin::Scenes {
namespace {

struct SceneTable {
    std::map<std::string, std::function<void()>, std::less<>> builders;
    std::shared_ptr<SceneLoad> pending;
    std::string current;
    Event<std::string> loaded;
};

Node* FindTagged(Node& node, std::string_view tag) {
    // An inactive node ends the search of its whole branch.
    if (!node.IsActiveInHierarchy()) {
        return nullptr;
    }
    if (node.Tag() == tag) {
        return &node;
    }
    for (const auto& child : node.Children()) {
        if (Node* found = FindTagged(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void Register(std::string name, std::string templatePath) {
    Register(std::move(name), [path = std::move(templatePath)] { Templates::Instantiate(path); });
}

void Register(std::string name, std::function<void()> build) {
    // A name registered again gets the new builder.
    Service<SceneTable>().builders[std::move(name)] = std::move(build);
}

void Load(std::string_view name) {
    LoadAsync(name)->progress = SceneLoad::Ready;
}

std::shared_ptr<SceneLoad> LoadAsync(std::string_view name) {
    auto& table = Service<SceneTable>();
    if (!table.builders.contains(name)) {
        throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
    }
    // Replaces a request still waiting, whose `isDone` is then not set by `ApplyPendingChange`.
    table.pending = std::make_shared<SceneLoad>(std::string(name));
    return table.pending;
}

const std::string& CurrentName() {
    return Service<SceneTable>().current;
}

Event<std::string>& Loaded() {
    return Service<SceneTable>().loaded;
}

Node& Root() {
    return Service<SceneGraph>().Root();
}

Node* FindWithTag(std::string_view tag) {
    return FindTagged(Root(), tag);
}

void ApplyPendingChange() {
    auto& table = Service<SceneTable>();
    if (!table.pending) {
        return;
    }
    // A request below `Ready` is only raised to it here and waits for a later call; `Load` sets
    // `Ready` itself and skips that wait.
    const bool wasReady = std::exchange(table.pending->progress, SceneLoad::Ready) == SceneLoad::Ready;
    if (!wasReady || !table.pending->allowActivation) {
        return;
    }
    // Taken out before anything runs, so that a load requested by an `OnDestroy` or by the builder
    // stays pending for the next call.
    const std::shared_ptr<SceneLoad> load = std::exchange(table.pending, nullptr);
    Service<SceneGraph>().ClearScene();
    table.current = load->name;
    Guarded("building the scene " + load->name, table.builders.at(load->name));
    load->progress = 1;
    load->isDone = true;
    table.loaded.Invoke(load->name);
}

} // namespace solvarin::Scenes
