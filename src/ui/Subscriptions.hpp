#pragma once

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
        _events.push_back(event.Watch());
    }

    /// Removes every listener of `owner` from the events subscribed to here, and forgets them.
    void EndFor(const Object& owner);

private:
    std::vector<std::weak_ptr<EventBase* const>> _events;
};

} // namespace solvarin
