#pragma once

#include "engine/Engine.hpp"
#include "engine/scene/Node.hpp"

namespace solvarin {

/// What `Instance()` gives: it stands in for a pointer, but `->` throws when there is no instance.
template <class T>
struct InstanceRef : LastingRef<T> {
    operator T*() const { return this->Get(); }
    friend bool operator==(const InstanceRef& instance, const T* object) { return instance.Get() == object; }
};

/// A component that registers itself as the one `Instance()` of its type. Overrides of its steps call the base's.
template <class T>
class StaticInstance : public Component {
public:
    static InstanceRef<T> Instance() { return {Service<Slot>().instance}; }

    /// False for a second `Singleton`, whose own `OnCreate` should then do nothing.
    bool IsInstance() const { return Instance().Get() == this; }

protected:
    void OnCreate() override { Service<Slot>().instance = static_cast<T*>(this); }

    void OnQuit() override {
        Service<Slot>().instance = nullptr;
        GetNode().Destroy();
    }

    /// Whether an instance exists and will still do so after this frame.
    static bool IsTaken() { return Instance() && !Instance()->GetNode().IsDoomed(); }

private:
    struct Slot {
        LastingRef<T> instance;
    };
};

/// A second one, created while the first is alive, destroys its own node without ever running.
template <class T>
class Singleton : public StaticInstance<T> {
protected:
    void OnCreate() override {
        if (this->IsTaken()) {
            this->GetNode().SetActive(false);
            this->GetNode().Destroy();
        } else {
            StaticInstance<T>::OnCreate();
        }
    }
};

/// A `Singleton` that survives scene loads.
template <class T>
class SingletonPersisten : public Singleton<T> {
protected:
    void OnCreate() override {
        Singleton<T>::OnCreate();
        if (this->IsInstance()) {
            this->GetNode().KeepAcrossScenes();
        }
    }
};

} // namespace solvarin
