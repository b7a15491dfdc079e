#include "engine/physics/ColliderIndex.hpp"

#include "engine/base/Prefetch.hpp"
#include "engine/scene/Node.hpp"

#include <box2d/b2_dynamic_tree.h>

#include <cstring>

namespace solvarin {
namespace {

b2AABB ToBox2D(const Rect& rect) {
    return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}};
}

/// Bit for bit, so that a transform which is not a number still equals itself.
bool IsSame(const Affine& a, const Affine& b) {
    return std::memcmp(&a, &b, sizeof(Affine)) == 0;
}

} // namespace

struct ColliderIndex::Partition {
    Layer layer;
    ColliderKind kind = ColliderKind::Scenery;
    b2DynamicTree tree;
};

ColliderIndex::ColliderIndex() = default;
ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(Collider& collider) {
    _colliders.push_back(&collider);
    collider._isStale = true;
    Invalidate();
}

void ColliderIndex::Remove(Collider& collider) {
    DropPieces(collider);
    std::erase(_colliders, &collider);
}

void ColliderIndex::Search(const Rect& area, LayerMask layers, ColliderKind kinds, void* visitor, Visit visit) {
    if (std::exchange(_isStale, false)) {
        // The colliders and their nodes lie scattered: fetch them a few ahead, so that their misses overlap.
        constexpr std::size_t FetchAhead = 8;
        for (std::size_t i = 0; i < _colliders.size(); ++i) {
            if (i + FetchAhead < _colliders.size()) {
                Prefetch(_colliders[i + FetchAhead]);
            }
            if (i + FetchAhead / 2 < _colliders.size()) {
                Prefetch(&_colliders[i + FetchAhead / 2]->GetNode());
            }
            Refresh(*_colliders[i]);
        }
    }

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
        if (partition->kind <= kinds && layers.Contains(partition->layer)) {
            Query query{partition->tree, visitor, visit};
            partition->tree.Query(&query, ToBox2D(area));
        }
    }
}

void ColliderIndex::Refresh(Collider& collider) {
    const Node& node = collider.GetNode();
    if (std::exchange(collider._isStale, false) || node.GetLayer() != collider._indexedLayer) {
        DropPieces(collider);
        collider._indexedLayer = node.GetLayer();
        collider._partition = PartitionOf(collider);
        collider._pieces.assign(collider.PieceCount(), {&collider, {}, b2_nullNode});
    } else if (IsSame(node.WorldTransform(), collider._indexedAt)) {
        return;
    }
    collider._indexedAt = node.WorldTransform();

    b2DynamicTree& tree = _partitions[collider._partition]->tree;
    for (int i = 0; Collider::Piece & piece : collider._pieces) {
        piece.shape = collider.PieceNow(i++);
        if (!piece.shape.IsSane()) {
            if (piece.proxy != b2_nullNode) {
                tree.DestroyProxy(std::exchange(piece.proxy, b2_nullNode));
            }
        } else if (piece.proxy == b2_nullNode) {
            piece.proxy = tree.CreateProxy(ToBox2D(piece.shape.Bounds()), &piece);
        } else {
            tree.MoveProxy(piece.proxy, ToBox2D(piece.shape.Bounds()), {0, 0});
        }
    }
}

void ColliderIndex::DropPieces(Collider& collider) {
    for (const Collider::Piece& piece : collider._pieces) {
        if (piece.proxy != b2_nullNode) {
            _partitions[collider._partition]->tree.DestroyProxy(piece.proxy);
        }
    }
    collider._pieces.clear();
}

int ColliderIndex::PartitionOf(const Collider& collider) {
    const ColliderKind solid = collider.AttachedBody() ? ColliderKind::Solid : ColliderKind::Scenery;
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
    return static_cast<int>(_partitions.size()) - 1;
}

} // namespace solvarin
