#include "engine/scene/Component.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/SlotStore.hpp"
#include "engine/routines/RoutineScheduler.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneGraph.hpp"

#include <array>
#include <utility>

namespace solvarin {
namespace {

/// Where components live: a store for each size in cache lines, up to `StoredLines`, and the general heap beyond.
/// Left to the heap, a unit's components lay scattered among its strings, lists and the driver's blocks, and every walk
/// over them (a step's list, the drawables, the figures' posing) missed the caches one component after another. Here
/// those made one after another, as a template instance's, lie together in their size's store, and the crowd's many
/// components of one size lie in runs of slots in the order they were made, which is the order the steps run them in.
constexpr std::size_t StoredLines = 16;

template <std::size_t Lines>
using ComponentStore = SlotStore<Lines * CacheLine, CacheLine>;

template <std::size_t Lines>
ComponentStore<Lines>& StoreOf() {
    // Never destroyed: a component may outlive the others' statics.
    static auto* store = new ComponentStore<Lines>;
    return *store;
}

template <std::size_t Lines>
void* TakeFrom() {
    return StoreOf<Lines>().Take();
}

template <std::size_t Lines>
void GiveTo(void* place) {
    StoreOf<Lines>().Give(place);
}

template <std::size_t Lines>
Component::StoreRoom RoomOf() {
    const ComponentStore<Lines>& store = StoreOf<Lines>();
    return {store.FreeCount(), store.FreshCount()};
}

template <std::size_t... Index>
constexpr std::array<void* (*)(), sizeof...(Index)> Takers(std::index_sequence<Index...>) {
    return {&TakeFrom<Index + 1>...};
}

template <std::size_t... Index>
constexpr std::array<void (*)(void*), sizeof...(Index)> Givers(std::index_sequence<Index...>) {
    return {&GiveTo<Index + 1>...};
}

template <std::size_t... Index>
constexpr std::array<Component::StoreRoom (*)(), sizeof...(Index)> Rooms(std::index_sequence<Index...>) {
    return {&RoomOf<Index + 1>...};
}

constexpr auto Take = Takers(std::make_index_sequence<StoredLines>());
constexpr auto Give = Givers(std::make_index_sequence<StoredLines>());
constexpr auto Room = Rooms(std::make_index_sequence<StoredLines>());

std::size_t LinesOf(std::size_t size) {
    return (size + CacheLine - 1) / CacheLine;
}

} // namespace

void* Component::operator new(std::size_t size) {
    const std::size_t lines = LinesOf(size);
    return lines <= StoredLines ? Take[lines - 1]() : ::operator new(size);
}

void Component::operator delete(void* place, std::size_t size) {
    if (!place) {
        return;
    }
    if (const std::size_t lines = LinesOf(size); lines <= StoredLines) {
        Give[lines - 1](place);
    } else {
        ::operator delete(place);
    }
}

Component::StoreRoom Component::RoomFor(std::size_t size) {
    const std::size_t lines = LinesOf(size);
    return lines <= StoredLines ? Room[lines - 1]() : StoreRoom{};
}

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
