#include "engine/scene/SceneGraph.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Prefetch.hpp"
#include "engine/routines/RoutineScheduler.hpp"

#include <algorithm>
#include <cstdint>

namespace solvarin {
namespace {

/// The frame in which a crowd arrives starts thousands of components; room for more than this is let go once they
/// have started, rather than kept for the frames after, which start a few.
constexpr std::size_t KeptStartRoom = 1024;

} // namespace

SceneGraph::SceneGraph() : _root(new Node("")) {
    _root->_activeInHierarchy = true;
}

void SceneGraph::Run(ComponentStep step) {
    constexpr void (Component::* Methods[])() = {&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame};
    const auto index = static_cast<std::size_t>(step);
    StartPending();
    const std::vector<Listed>& list = _stepLists[index];
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The components lie scattered: fetch a few ahead, so that their misses overlap. A step may grow the list.
        constexpr std::size_t FetchAhead = 8;
        if (i + FetchAhead < list.size() && list[i + FetchAhead].IsAwake()) {
            Prefetch(list[i + FetchAhead].Get());
        }
        // What the crowd's steps read lies mostly three and four lines in, after the engine's own fields and a
        // drawable's (a figure's tracks, a system's particles, the unit that an impact follows): those lines too.
        if (i + FetchAhead / 2 < list.size() && list[i + FetchAhead / 2].IsAwake()) {
            // By address, since the lines may lie beyond a small component.
            const auto soon = reinterpret_cast<std::uintptr_t>(list[i + FetchAhead / 2].Get());
            Prefetch(reinterpret_cast<const void*>(soon + 192));
            Prefetch(reinterpret_cast<const void*>(soon + 256));
        }
        if (const Listed listed = list[i]; listed.IsAwake()) {
            ++_stepsRun;
            listed.Get()->Notify(Methods[index]);
        }
    }
    Compact(index);
}

void SceneGraph::StartPending() {
    for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* component = _pendingStart[i].Get();
        if (component && component->_running && !std::exchange(component->_started, true)) {
            component->Notify(&Component::OnStart);
        }
    }
    _pendingStart.clear();
    if (_pendingStart.capacity() > KeptStartRoom) {
        _pendingStart.shrink_to_fit();
    }
}

void SceneGraph::Enlist(Component& component) {
    if (!component._started) {
        _pendingStart.emplace_back(component);
    }
    for (std::size_t step = 0; step < _stepLists.size(); ++step) {
        if (component._stepIndex[step] == Component::Unlisted) {
            component._stepIndex[step] = static_cast<std::int32_t>(_stepLists[step].size());
            _stepLists[step].emplace_back(&component);
        }
    }
}

void SceneGraph::Delist(Component& component) {
    for (std::size_t step = 0; step < _stepLists.size(); ++step) {
        Delist(component, step, Component::Unlisted);
    }
}

void SceneGraph::Excuse(Component& component, ComponentStep step) {
    Delist(component, static_cast<std::size_t>(step), Component::Unwanted);
}

void SceneGraph::Rest(Component& component, ComponentStep step) {
    const auto index = static_cast<std::size_t>(step);
    if (component._stepIndex[index] >= 0) {
        _stepLists[index][static_cast<std::size_t>(component._stepIndex[index])].SetResting(true);
    }
}

void SceneGraph::Wake(Component& component, ComponentStep step) {
    const auto index = static_cast<std::size_t>(step);
    if (component._stepIndex[index] >= 0) {
        _stepLists[index][static_cast<std::size_t>(component._stepIndex[index])].SetResting(false);
    }
}

bool SceneGraph::IsResting(const Component& component, ComponentStep step) const {
    const auto index = static_cast<std::size_t>(step);
    return component._stepIndex[index] >= 0 &&
           _stepLists[index][static_cast<std::size_t>(component._stepIndex[index])].IsResting();
}

void SceneGraph::Delist(Component& component, std::size_t step, std::int32_t mark) {
    if (component._stepIndex[step] >= 0) {
        _stepLists[step][static_cast<std::size_t>(std::exchange(component._stepIndex[step], mark))] = Listed();
        ++_holes[step];
    }
}

void SceneGraph::Compact(std::size_t step) {
    std::vector<Listed>& list = _stepLists[step];
    if (_holes[step] == 0 || _holes[step] * 4 < list.size()) {
        return;
    }
    // Only what follows the first hole moves, and only what moves is told its new place.
    auto kept = std::ranges::find(list, nullptr, &Listed::Get);
    for (auto entry = kept; entry != list.end(); ++entry) {
        if (Component* component = entry->Get()) {
            component->_stepIndex[step] = static_cast<std::int32_t>(kept - list.begin());
            *kept++ = *entry;
        }
    }
    list.erase(kept, list.end());
    _holes[step] = 0;
}

void SceneGraph::Doom(Node& node) {
    _doomed.emplace_back(node);
}

void SceneGraph::DestroyDoomed() {
    while (!_doomed.empty()) {
        // Every doomed component says its farewells before any is deleted, as they may still use each other.
        const std::size_t count = _doomed.size();
        ForEachDoomed(count, [](Node& node) { node.SetActive(false); });
        ForEachDoomed(count, &Retire);
        Service<RoutineScheduler>().Sweep();
        ForEachDoomed(count, [](Node& node) {
            // Again, for whatever was moved under the node meanwhile.
            Retire(node);
            Node& parent = *node._parent;
            node.Detach().reset();
            parent.ChildrenChanged();
        });
        _doomed.erase(_doomed.begin(), _doomed.begin() + count);
    }
}

void SceneGraph::ForEachDoomed(std::size_t count, void (*action)(Node&)) {
    for (std::size_t i = 0; i < count; ++i) {
        if (Node* node = _doomed[i].Get()) {
            action(*node);
        }
    }
}

void SceneGraph::Retire(Node& node) {
    // A farewell may add to the node, so look again until nothing new turns up.
    for (bool foundAny = true; std::exchange(foundAny, false);) {
        for (Component* component : node.ComponentsBelow(Search::IncludeInactive)) {
            if (!std::exchange(component->_destroyed, true)) {
                foundAny = true;
                component->SyncRunning();
                if (component->_created) {
                    component->Notify(&Component::OnDestroy);
                }
                component->EndLease();
            }
        }
    }
}

void SceneGraph::ClearScene() {
    for (const auto& node : _root->_children) {
        if (!node->_keptAcrossScenes) {
            node->Destroy();
        }
    }
    DestroyDoomed();
}

void SceneGraph::Quit() {
    for (Component* component : _root->ComponentsBelow(Search::IncludeInactive)) {
        if (component->_created) {
            component->Notify(&Component::OnQuit);
        }
    }
    ClearScene();
    while (!_root->_children.empty()) {
        _root->DestroyChildren();
        DestroyDoomed();
    }
}

} // namespace solvarin
