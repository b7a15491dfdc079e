#pragma once

#include "engine/physics/Collider.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace solvarin {

/// Which colliders a search looks at; each kind includes those before it.
enum class ColliderKind : std::uint8_t { Scenery, Solid, Any };

/// What the index did since it was made, for tests.
struct ColliderIndexStatistics {
    std::size_t refreshed = 0; ///< Colliders compared with their nodes again.
    std::size_t moved = 0;     ///< Pieces handed to their tree at a new place.
    std::size_t listed = 0;    ///< Colliders read to list those that are listened to.
};

/// The enabled colliders, found by place. Each layer and kind has a tree of its own, so that a search for the floor
/// pays nothing for the crowd that stands on it: a tree catches up with its colliders' nodes only when it is searched.
class ColliderIndex {
public:
    ColliderIndex();
    ~ColliderIndex();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// The collider's shape, layer or kind has changed: the next search places it afresh.
    void Replace(Collider& collider);
    const std::vector<Collider*>& All() const { return _colliders; }
    /// Those that have ever been given a listener, in the same order.
    const std::vector<Collider*>& Listened();
    /// A collider has been given its first listener.
    void ListenersChanged() { _listenedIsStale = true; }

    /// Says that nodes may have moved. The next search of each tree looks at its colliders again.
    void Invalidate();

    const ColliderIndexStatistics& Statistics() const { return _statistics; }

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
    void PlaceWaiting();
    void Refresh(Partition& partition);
    void Refresh(Collider& collider, Partition& partition);
    void DropPieces(Collider& collider);
    int PartitionOf(const Collider& collider);

    std::vector<Collider*> _colliders;
    std::vector<Collider*> _listened;
    bool _listenedIsStale = false;
    std::vector<std::unique_ptr<Partition>> _partitions;
    /// Added or replaced since the last search, and in no tree yet.
    std::vector<Collider*> _waiting;
    ColliderIndexStatistics _statistics;
};

} // namespace solvarin
