/*
 * Finds colliders by place, with one Box2D tree for each pair of layer and kind in use. Added and
 * replaced colliders wait in a list until a search places them, and moved nodes are noticed only
 * when a search reaches a tree marked stale, so whoever moves nodes must call `Invalidate` before
 * searching. A tree stores pointers to the colliders' `Piece` entries, which therefore must not
 * move in memory while they have a proxy.
 */
#include "engine/physics/ColliderIndex.hpp"

#include "engine/base/Prefetch.hpp"
#include "engine/scene/Node.hpp"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace solvarin {
namespace {

/// The partition of a collider that is in none.
constexpr int Unplaced = -1;

/// How far a piece that has moved may go before its tree hears of it, beyond the tree's own margin. The crowd runs
/// about a seventh of a unit in a fixed step; a piece that stays put keeps its first, snug box.
constexpr float Room = 0.5f;

b2AABB ToBox2D(const Rect& rect) {
    return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}};
}

/// Bit for bit, so that a transform which is not a number still equals itself.
bool IsSame(const Affine& a, const Affine& b) {
    // Zero and minus zero count as different, which costs one more refresh and changes no result.
    return std::memcmp(&a, &b, sizeof(Affine)) == 0;
}

} // namespace

struct ColliderIndex::Partition {
    Layer layer;
    ColliderKind kind = ColliderKind::Scenery;
    b2DynamicTree tree;
    std::vector<Collider*> members;
    /// Whether nodes may have moved since the members were last compared with them.
    bool isStale = false;
};

ColliderIndex::ColliderIndex() = default;
// Defined here because destroying the list needs the complete `Partition`, which the header only
// declares.
ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(Collider& collider) {
    _colliders.push_back(&collider);
    _listenedIsStale |= collider._isListened;
    collider._partition = Unplaced;
    _waiting.push_back(&collider);
    Invalidate();
}

void ColliderIndex::Remove(Collider& collider) {
    DropPieces(collider);
    // A collider that no search has placed yet has no pieces to drop but still stands in this
    // list.
    std::erase(_waiting, &collider);
    std::erase(_colliders, &collider);
    // Makes the next call of `Listened` leave the removed collider out.
    _listenedIsStale |= collider._isListened;
}

const std::vector<Collider*>& ColliderIndex::Listened() {
    if (std::exchange(_listenedIsStale, false)) {
        _statistics.listed += _colliders.size();
        _listened.clear();
        std::ranges::copy_if(_colliders, std::back_inserter(_listened), &Collider::_isListened);
    }
    return _listened;
}

void ColliderIndex::Replace(Collider& collider) {
    // One that is unplaced is waiting already; queueing it again would place it twice.
    if (collider._partition != Unplaced) {
        DropPieces(collider);
        _waiting.push_back(&collider);
    }
}

void ColliderIndex::Invalidate() {
    for (const auto& partition : _partitions) {
        partition->isStale = true;
    }
}

void ColliderIndex::Search(const Rect& area, LayerMask layers, ColliderKind kinds, void* visitor, Visit visit) {
    // Comes before the loop, as it may add partitions.
    PlaceWaiting();

    struct Query {
        bool QueryCallback(int proxy) const {
            const auto& piece = *static_cast<const Collider::Piece*>(tree.GetUserData(proxy));
            visit(visitor, *piece.collider, piece.shape);
            return true;
        }

        const b2DynamicTree& tree;
        void* visitor;
        Visit visit;
    };
    for (const auto& partition : _partitions) {
        // Relies on the order of the kinds: a search for `Solid` takes scenery and solid trees but
        // no triggers. Trees passed over here stay stale and cost nothing until a search wants
        // them.
        if (partition->kind <= kinds && layers.Contains(partition->layer)) {
            if (std::exchange(partition->isStale, false)) {
                Refresh(*partition);
            }
            Query query{partition->tree, visitor, visit};
            partition->tree.Query(&query, ToBox2D(area));
        }
    }
}

void ColliderIndex::PlaceWaiting() {
    for (Collider* collider : _waiting) {
        collider->_partition = PartitionOf(*collider);
        // Looked up after `PartitionOf`, which may just have created it.
        Partition& partition = *_partitions[collider->_partition];
        partition.members.push_back(collider);
        // The list gets its full size at once, since `Refresh` hands the address of each entry to
        // the tree.
        collider->_pieces.assign(collider->PieceCount(), {collider, {}, b2_nullNode});
        collider->_indexedAt = collider->GetNode().WorldTransform();
        Refresh(*collider, partition);
    }
    _waiting.clear();
}

void ColliderIndex::Refresh(Partition& partition) {
    // The colliders and their nodes lie scattered: fetch them a few ahead, so that their misses overlap.
    constexpr std::size_t FetchAhead = 8;
    const std::vector<Collider*>& members = partition.members;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i + FetchAhead < members.size()) {
            Prefetch(members[i + FetchAhead]);
        }
        // The node is reached through the collider, so its turn comes four steps after the
        // collider's own: member 8 is fetched at step 0 and its transform at step 4.
        if (i + FetchAhead / 2 < members.size()) {
            members[i + FetchAhead / 2]->GetNode().FetchTransform();
        }
        Collider& collider = *members[i];
        ++_statistics.refreshed;
        if (const Affine& now = collider.GetNode().WorldTransform(); !IsSame(now, collider._indexedAt)) {
            collider._indexedAt = now;
            Refresh(collider, partition);
        }
    }
}

void ColliderIndex::Refresh(Collider& collider, Partition& partition) {
    b2DynamicTree& tree = partition.tree;
    for (int i = 0; Collider::Piece & piece : collider._pieces) {
        // The shape is renewed even if the tree is not told, so visitors get the exact shape
        // although the tree's box is loose.
        piece.shape = collider.PieceNow(i++);
        if (!piece.shape.IsSane()) {
            if (piece.proxy != b2_nullNode) {
                // Clearing the proxy keeps `DropPieces` from destroying it again, and lets the
                // piece return to the tree once its shape is sane.
                tree.DestroyProxy(std::exchange(piece.proxy, b2_nullNode));
            }
        } else if (const Rect bounds = piece.shape.Bounds(); piece.proxy == b2_nullNode) {
            piece.proxy = tree.CreateProxy(ToBox2D(bounds), &piece);
            piece.room = bounds;
        } else if (!piece.room.Contains(bounds.min) || !piece.room.Contains(bounds.max)) {
            // A box from 0 to 1 that moves by 0.1 leaves its snug room and gets one from -0.4 to
            // 1.6; it can then go on to about 0.6 before the tree is touched again.
            ++_statistics.moved;
            piece.room = bounds.Expanded(Room);
            tree.MoveProxy(piece.proxy, ToBox2D(piece.room), {0, 0});
        }
    }
}

void ColliderIndex::DropPieces(Collider& collider) {
    if (collider._partition == Unplaced) {
        return;
    }
    Partition& partition = *_partitions[collider._partition];
    // Proxies go before the pieces are cleared, or the tree would keep pointers to entries that no
    // longer exist.
    for (const Collider::Piece& piece : collider._pieces) {
        if (piece.proxy != b2_nullNode) {
            partition.tree.DestroyProxy(piece.proxy);
        }
    }
    collider._pieces.clear();
    std::erase(partition.members, &collider);
    collider._partition = Unplaced;
}

int ColliderIndex::PartitionOf(const Collider& collider) {
    const ColliderKind solid = collider.AttachedBody() ? ColliderKind::Solid : ColliderKind::Scenery;
    // A trigger is filed under `Any` whether or not it has a body, so only searches for `Any` meet
    // it.
    const ColliderKind kind = collider.IsTrigger() ? ColliderKind::Any : solid;
    const Layer layer = collider.GetNode().GetLayer();
    for (int i = 0; i < std::ssize(_partitions); ++i) {
        if (_partitions[i]->layer == layer && _partitions[i]->kind == kind) {
            return i;
        }
    }
    Partition& added = *_partitions.emplace_back(std::make_unique<Partition>());
    added.layer = layer;
    added.kind = kind;
    // Partitions are never removed, even when empty, so the index stored in a collider stays
    // valid.
    return static_cast<int>(_partitions.size()) - 1;
}

} // namespace solvarin
