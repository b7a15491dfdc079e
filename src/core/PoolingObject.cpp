/*
 * Hands out nodes by key and takes them back for reuse. Each key has one list of nodes in use and
 * one of parked nodes, and a Ticket on each pooled node remembers its place in them, so moving or
 * removing a node needs no search.
 */
#include "core/PoolingObject.hpp"

#include "core/bundles/Resources.hpp"
#include "engine/templates/Templates.hpp"

#include <fmt/core.h>

namespace solvarin {

/// Rides on a pooled node and knows its place in the pool's lists.
class PoolingObject::Ticket final : public Component {
public:
    using List = std::list<Node*>;

    Ticket(PoolingObject& pool, List& used, List& unused) : _pool(pool), _used(used), _unused(unused) {}

    bool BelongsTo(const PoolingObject& pool) const { return _pool.Get() == &pool; }
    bool IsParked() const { return _parked; }

    void SetParked(bool parked) {
        List& from = CurrentList();
        // The old list must be fetched before the flag changes, since CurrentList depends on it.
        // Splicing keeps _place valid, and adding at the end leaves the longest parked node in
        // front.
        _parked = parked;
        CurrentList().splice(CurrentList().end(), from, _place);
    }

protected:
    void OnAttach() override { _place = _used.insert(_used.end(), &GetNode()); }

    void OnDestroy() override {
        // The lists belong to the pool, so they may be touched only while it still exists.
        if (_pool) {
            CurrentList().erase(_place);
        }
    }

private:
    List& CurrentList() const { return _parked ? _unused : _used; }

    LastingRef<PoolingObject> _pool;
    List& _used;
    List& _unused;
    List::iterator _place;
    bool _parked = false;
};

void PoolingObject::OnCreate() {
    Singleton::OnCreate();
    // Hundreds are parked here and taken again in any order.
    GetNode().SetChildrenUnordered();
}

Node* PoolingObject::GetObject(std::string_view typeName) {
    if (typeName.empty()) {
        return nullptr;
    }
    // Creates both lists if needed; the lookups below use their results unchecked.
    AddNewKey(typeName);
    Ticket::List& parked = _unusedObjects.find(typeName)->second;
    // Skips nodes that are already marked for destruction but still listed.
    const auto oldest = std::ranges::find(parked, false, &Node::IsDoomed);

    Node* object = nullptr;
    if (oldest != parked.end()) {
        object = *oldest;
        object->GetComponent<Ticket>()->SetParked(false);
    } else if (const Element* source = UtilityCode::GetUrlPrefab(typeName)) {
        object = &Templates::Instantiate(*source);
        object->AddComponent<Ticket>(*this, _usedObjects.find(typeName)->second, parked);
    } else {
        throw std::invalid_argument(fmt::format("the pool has no template for \"{}\"", typeName));
    }
    object->SetActive(true);
    return object;
}

void PoolingObject::ReturnObject(Component& obj) {
    Node& object = obj.GetNode();
    Ticket* ticket = object.GetComponent<Ticket>();
    object.SetActive(false);
    if (!ticket || !ticket->BelongsTo(*this)) {
        // Without a ticket of this pool there is no list to park the node in.
        object.Destroy();
    } else if (!ticket->IsParked()) {
        ticket->SetParked(true);
        object.Recycle();
        object.SetParent(&GetNode());
        object.SetPosition(ParkPosition);
    }
}

void PoolingObject::AddNewKey(std::string_view key) {
    // Both maps gain their keys together, so testing one is enough.
    if (!_unusedObjects.contains(key)) {
        _unusedObjects.try_emplace(std::string(key));
        _usedObjects.try_emplace(std::string(key));
    }
}

} // namespace solvarin
