#pragma once

#include "core/Singleton.hpp"

#include <any>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace solvarin {

/// A subscriber of an observer hub.
class ISubject {
public:
    virtual ~ISubject() = default;
    virtual void OnNotify(std::span<const std::any> data) = 0;
};

/// Subscribers by key, notified in the order of subscribing. One that has been destroyed is skipped.
class ObserverHub {
public:
    void AddSub(const std::string& key, Ref<ISubject> sub);
    void RemoveSub(const std::string& key, Ref<ISubject> sub);
    void NotifySub(const std::string& key) const;
    void NotifySub(ISubject& sub) const { sub.OnNotify({}); }

private:
    std::map<std::string, std::vector<Ref<ISubject>>> _observers;
};

/// The hub that lives in the scene.
class Observer final : public SingletonPersisten<Observer>, public ObserverHub {};

/// A second hub in the scene. Like the others, it serves one thread at a time.
class ObserverMultiThread final : public SingletonPersisten<ObserverMultiThread>, public ObserverHub {};

/// A hub outside the scene, which logs its subscriptions.
class ObserverPure final : private ObserverHub {
public:
    using ObserverHub::NotifySub;

    void AddSub(const std::string& key, Ref<ISubject> sub);
    void RemoveSub(const std::string& key, Ref<ISubject> sub);
};

} // namespace solvarin
