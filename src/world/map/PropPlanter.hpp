#pragma once

#include "world/map/MapDescription.hpp"

#include <random>
#include <vector>

namespace solvarin {

class Node;

/// Stands a map's props on its ground, and strews its theme's trees and plants where room is left.
/// The strewing is seeded by the map's id, so every player sees the same map at every visit.
class PropPlanter {
public:
    PropPlanter(const MapDescription& map, Node& parent);

    /// Keeps trees and plants away from something that another builds.
    void Reserve(float x, float width);

    /// The layout's own props, then the strewn ones.
    void PlantAll();

private:
    /// From the back to the front.
    enum class Row { Trees, Props, Plants };

    struct Stretch {
        float from = 0;
        float to = 0;
    };

    void PlantProp(const MapLayout::Prop& prop);
    void StrewTrees();
    void StrewPlants();
    void StrewOnPlatform(const MapShape::Platform& platform);

    Node& Plant(Asset<Sprite> sprite, Vec2 position, float scale, Row row);
    bool IsFree(float x, float width) const;
    bool TouchesPlatform(const Rect& room) const;
    float LowestGround(float x, float width) const;
    float Between(float min, float max);
    float RandomScale();
    Asset<Sprite> PickNext(const std::vector<std::string>& names);

    const MapDescription& _map;
    Node& _parent;
    std::vector<Stretch> _taken;
    std::mt19937 _random;
    std::size_t _lastPick = 0;
};

} // namespace solvarin
