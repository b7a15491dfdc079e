#pragma once

#include "engine/base/Event.hpp"

#include <concepts>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>

namespace solvarin {

/// Marks a record that can be published.
struct IMessagePubSub {};

/// A typed, synchronous bus: `PubSub::Scope(PlayerScope).Subscribe<HopTheInfo>({this, &GameManager::GetHopTheInfo})`.
class Scope {
public:
    /// A handler that is already subscribed stays subscribed once.
    template <std::derived_from<IMessagePubSub> T>
    void Subscribe(const Callback<T>& handler) {
        Subscribers<T>().AddOnce(handler);
    }

    template <std::derived_from<IMessagePubSub> T>
    void Unsubscribe(const Callback<T>& handler) {
        Subscribers<T>().Remove(handler);
    }

    /// Calls the handlers of exactly this type, in the order of subscribing, before it returns.
    template <std::derived_from<IMessagePubSub> T>
    void Publish(const T& message) {
        Subscribers<T>().Invoke(message);
    }

    /// The handlers of exactly this type, for a subscriber that ends all of its subscriptions at once.
    template <std::derived_from<IMessagePubSub> T>
    Event<T>& Subscribers() {
        std::shared_ptr<void>& subscribers = _subscribers[typeid(T)];
        if (!subscribers) {
            subscribers = std::make_shared<Event<T>>();
        }
        return *static_cast<Event<T>*>(subscribers.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> _subscribers;
};

/// The only scope in use; its records are in `PlayerEvents.hpp`.
inline constexpr std::string_view PlayerScope = "PlayerScope";

namespace PubSub {

/// The scope of that name, made on first use.
solvarin::Scope& Scope(std::string_view scopeKey);

} // namespace PubSub
} // namespace solvarin
