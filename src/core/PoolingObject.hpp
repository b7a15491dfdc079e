#pragma once

#include "core/Singleton.hpp"

#include <list>
#include <map>
#include <string>
#include <string_view>

namespace solvarin {

/// Parks projectiles, monsters, drops and the like for reuse, by the keys of `UtilityCode::GetUrlPrefab`.
/// The world scene carries one: `<PoolingObject/>`. Reusing and parking allocate nothing.
class PoolingObject final : public Singleton<PoolingObject> {
public:
    using ObjectsByKey = std::map<std::string, std::list<Node*>, std::less<>>;

    static constexpr Vec2 ParkPosition{-9999, -9999};

    /// The object parked longest ago, or else a new one at the top of the scene; active. The caller places and
    /// parents it. Null for an empty key; a key without a template throws.
    Node* GetObject(std::string_view typeName);

    /// The same as its main component: `pool->Get<TextUp>("TextUp")`. Throws if there is no such object.
    template <class T>
    T& Get(std::string_view typeName) {
        return *Ref<T>(Ref<Node>(GetObject(typeName))->GetComponent<T>());
    }

    /// Deactivates the component's node and parks it under the key that it was handed out by; every `Ref` to it
    /// turns false. Returning it twice is harmless. One that never came from this pool is destroyed.
    void ReturnObject(Component& obj);

    void AddNewKey(std::string_view key);

    const ObjectsByKey& GetAllPooledObjects() const { return _usedObjects; }
    const ObjectsByKey& GetAllPooledObjectsDangCho() const { return _unusedObjects; }

protected:
    void OnCreate() override;

private:
    class Ticket;

    ObjectsByKey _usedObjects;
    ObjectsByKey _unusedObjects;
};

} // namespace solvarin
