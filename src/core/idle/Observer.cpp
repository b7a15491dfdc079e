/*
 * Keeps lists of subscribers by key and calls those of one key in turn. ObserverPure passes its
 * subscriptions on to the same code and logs them.
 */
#include "core/idle/Observer.hpp"

#include "engine/base/Log.hpp"

namespace solvarin {

void ObserverHub::AddSub(const std::string& key, Ref<ISubject> sub) {
    _observers[key].push_back(sub);
}

void ObserverHub::RemoveSub(const std::string& key, Ref<ISubject> sub) {
    std::vector<Ref<ISubject>>& subscribers = _observers[key];
    // Only the first match goes, so a subscriber added twice stays subscribed once.
    if (const auto first = std::ranges::find(subscribers, sub); first != subscribers.end()) {
        subscribers.erase(first);
    }
}

void ObserverHub::NotifySub(const std::string& key) const {
    const auto found = _observers.find(key);
    if (found == _observers.end()) {
        return;
    }
    // The copy keeps the loop valid when a subscriber adds or removes subscriptions while being
    // notified.
    const std::vector<Ref<ISubject>> snapshot = found->second;
    for (const Ref<ISubject>& subscriber : snapshot) {
        if (subscriber) {
            NotifySub(*subscriber);
        }
    }
}

void ObserverPure::AddSub(const std::string& key, Ref<ISubject> sub) {
    ObserverHub::AddSub(key, sub);
    Log::Info("Add Sub Success");
}

void ObserverPure::RemoveSub(const std::string& key, Ref<ISubject> sub) {
    ObserverHub::RemoveSub(key, sub);
    Log::Info("Remove Sub Success");
}

} // namespace solvarin
