#pragma once

#include "engine/base/Callback.hpp"

#include <memory>
#include <utility>
#include <vector>

namespace solvarin {

/// The listener list of an `Event`, whatever its arguments.
class EventBase {
public:
    EventBase();
    EventBase(const EventBase&);
    EventBase& operator=(const EventBase&);
    ~EventBase();

    /// Removes every listener that `owner` owns.
    void RemoveAll(const Object* owner);
    void Clear();

    /// The number of listeners whose owner lives.
    std::size_t Count() const;
    bool Empty() const { return Count() == 0; }

    /// Empties when this event is destroyed, so that a subscriber that may outlive it can still take its listeners
    /// out safely. A copy of the event has a watch of its own.
    std::weak_ptr<EventBase* const> Watch() const;

protected:
    using Caller = void (*)(const void* arguments, const CallbackBase& listener);

    void Append(const CallbackBase& listener);
    void RemoveLast(const CallbackBase& listener);
    bool Holds(const CallbackBase& listener) const;
    void Notify(Caller caller, const void* arguments) const;

private:
    std::vector<CallbackBase>& Editable();

    /// Copied on write, so that a notification keeps its snapshot without allocating.
    std::shared_ptr<std::vector<CallbackBase>> _listeners;
    /// Made by the first `Watch`.
    mutable std::shared_ptr<EventBase* const> _self;
};

/// Listeners called in the order of adding, as the list stood when the notification began.
/// One whose owner is gone is skipped; one that throws is logged and the rest still run.
template <class... Args>
class Event : public EventBase {
public:
    using Listener = Callback<Args...>;

    /// Appends; a listener added twice is called twice.
    void Add(const Listener& listener) { Append(listener); }

    template <class Owner, class Target>
    void Add(Owner* owner, Target target) {
        Append(Listener(owner, std::move(target)));
    }

    /// Appends unless an equal listener is there.
    void AddOnce(const Listener& listener) {
        if (!Holds(listener)) {
            Append(listener);
        }
    }

    /// Takes out the last equal listener, if there is one.
    void Remove(const Listener& listener) { RemoveLast(listener); }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        RemoveLast(Listener(owner, method));
    }

    void Invoke(const Args&... args) const {
        const auto call = [&](const CallbackBase& listener) { listener.Call<Args...>(args...); };
        const Caller caller = [](const void* bound, const CallbackBase& listener) {
            (*static_cast<decltype(&call)>(bound))(listener);
        };
        Notify(caller, &call);
    }

    void operator()(const Args&... args) const { Invoke(args...); }
};

} // namespace solvarin
