/*
 * Empties the list and removes each owner's listeners, skipping events and owners that no longer
 * exist.
 */
#include "ui/Subscriptions.hpp"

#include <utility>

namespace solvarin {

void Subscriptions::EndAll() {
    for (const Subscription& subscription : std::exchange(_subscriptions, {})) {
        const auto event = subscription.event.lock();
        if (event && subscription.owner) {
            (*event)->RemoveAll(subscription.owner.Get());
        }
    }
}

} // namespace solvarin
