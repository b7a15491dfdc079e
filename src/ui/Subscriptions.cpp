#include "ui/Subscriptions.hpp"

#include <utility>

namespace solvarin {

void Subscriptions::EndFor(const Object& owner) {
    for (const std::weak_ptr<EventBase* const>& watch : std::exchange(_events, {})) {
        if (const auto event = watch.lock()) {
            (*event)->RemoveAll(&owner);
        }
    }
}

} // namespace solvarin
