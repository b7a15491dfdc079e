#include "engine/scene/Component.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/routines/RoutineScheduler.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneGraph.hpp"

namespace solvarin {

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    SyncRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Service<RoutineScheduler>().Start(std::move(routine), this, &_deactivations);
}

void Component::StopAllRoutines() {
    StopRoutinesOf(this);
}

void Component::OnFixedStep() {
    Service<SceneGraph>().Excuse(*this, ComponentStep::Fixed);
}

void Component::OnFrame() {
    Service<SceneGraph>().Excuse(*this, ComponentStep::Frame);
}

void Component::OnLateFrame() {
    Service<SceneGraph>().Excuse(*this, ComponentStep::LateFrame);
}

void Component::Rest(ComponentStep step) {
    Service<SceneGraph>().Rest(*this, step);
}

void Component::Wake(ComponentStep step) {
    Service<SceneGraph>().Wake(*this, step);
}

void Component::ResolveBindings() {
    for (Binding* binding = _firstBinding; binding; binding = binding->_next) {
        binding->Resolve(*this);
    }
}

void Component::Create() {
    if (!std::exchange(_created, true)) {
        Notify(&Component::OnCreate);
    }
}

void Component::SyncRunning() {
    const bool shouldRun = _created && !_destroyed && _enabled && _node->IsActiveInHierarchy();
    if (shouldRun == _running) {
        return;
    }
    _running = shouldRun;
    if (shouldRun) {
        Service<SceneGraph>().Enlist(*this);
        Notify(&Component::OnRunningChanged);
        Notify(&Component::OnEnable);
    } else {
        Service<SceneGraph>().Delist(*this);
        Notify(&Component::OnDisable);
        Notify(&Component::OnRunningChanged);
    }
}

void Component::Notify(void (Component::*step)()) {
    try {
        (this->*step)();
    } catch (...) {
        Log::CurrentException(_node->Path());
    }
}

} // namespace solvarin
