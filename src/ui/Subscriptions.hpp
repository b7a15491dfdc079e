#pragma once

#include "core/PubSub.hpp"
#include "engine/base/Event.hpp"

#include <memory>
#include <type_traits>
#include <vector>

namespace solvarin {

/// The events that a screen or panel listens to, so that all its listeners can end at once.
class Subscriptions {
public:
    template <class... Args>
    void Add(Event<Args...>& event, const std::type_identity_t<Callback<Args...>>& listener) {
        event.Add(listener);
        Keep(event, listener);
    }

    /// A bus's records of one type. As with `Scope::Subscribe`, a listener that is already there stays there once.
    template <std::derived_from<IMessagePubSub> T>
    void Add(Scope& scope, const std::type_identity_t<Callback<T>>& listener) {
        Event<T>& event = scope.Subscribers<T>();
        event.AddOnce(listener);
        Keep(event, listener);
    }

    /// Removes, from each event subscribed to here, every listener of the owners that subscribed, and forgets them.
    void EndAll();

private:
    struct Subscription {
        std::weak_ptr<EventBase* const> event;
        LastingRef<const Object> owner;
    };

    void Keep(const EventBase& event, const CallbackBase& listener) {
        _subscriptions.push_back({event.Watch(), listener.Owner()});
    }

    std::vector<Subscription> _subscriptions;
};

} // namespace solvarin
