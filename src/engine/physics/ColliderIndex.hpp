#pragma once

#include "engine/physics/Collider.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace solvarin {

/// Which colliders a search looks at; each kind includes those before it.
enum class ColliderKind : std::uint8_t { Scenery, Solid, Any };

/// The enabled colliders, found by place. Each layer and kind has a tree of its own, so that a search for the floor
/// pays nothing for the crowd that stands on it.
class ColliderIndex {
public:
    ColliderIndex();
    ~ColliderIndex();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    const std::vector<Collider*>& All() const { return _colliders; }

    /// Says that nodes may have moved. The next search looks at every collider again.
    void Invalidate() { _isStale = true; }

    /// Calls `visit(Collider&, const ConvexShape&)` for every piece that may reach into `area`. It must change nothing.
    template <class Visitor>
    void Search(const Rect& area, LayerMask layers, ColliderKind kinds, Visitor visit) {
        Search(area, layers, kinds, &visit, [](void* visitor, Collider& collider, const ConvexShape& piece) {
            (*static_cast<Visitor*>(visitor))(collider, piece);
        });
    }

private:
    struct Partition;
    using Visit = void (*)(void* visitor, Collider&, const ConvexShape&);

    void Search(const Rect& area, LayerMask layers, ColliderKind kinds, void* visitor, Visit visit);
    void Refresh(Collider& collider);
    void DropPieces(Collider& collider);
    int PartitionOf(const Collider& collider);

    std::vector<Collider*> _colliders;
    std::vector<std::unique_ptr<Partition>> _partitions;
    bool _isStale = false;
};

} // namespace solvarin
