#pragma once

#include "engine/base/Event.hpp"

#include <type_traits>

namespace solvarin {

template <class Signature>
struct HubEvent;

/// An `Event` whose arguments are written as a parameter list, so that they can carry names.
template <class... Parameters>
struct HubEvent<void(Parameters...)> {
    using Type = Event<std::remove_cvref_t<Parameters>...>;
};

} // namespace solvarin

/// Declares one event of a hub from its three names and its parameters: `add(listener)`, `remove(listener)` and
/// `notify(arguments...)`.
#define HUB_EVENT(add, remove, notify, parameters)            \
    HubEvent<void parameters>::Type notify;                   \
    void add(const decltype(notify)::Listener& listener) {    \
        notify.Add(listener);                                 \
    }                                                         \
    void remove(const decltype(notify)::Listener& listener) { \
        notify.Remove(listener);                              \
    }

/// Declares one event of a hub that has a name of its own besides its three: the event `event`, with `add(listener)`,
/// `remove(listener)` and `notify(arguments...)` over it.
#define HUB_EVENT_AS(event, add, remove, notify, parameters) \
    HubEvent<void parameters>::Type event;                   \
    void add(const decltype(event)::Listener& listener) {    \
        event.Add(listener);                                 \
    }                                                        \
    void remove(const decltype(event)::Listener& listener) { \
        event.Remove(listener);                              \
    }                                                        \
    template <class... Arguments>                            \
    void notify(const Arguments&... arguments) const {       \
        event(arguments...);                                 \
    }
