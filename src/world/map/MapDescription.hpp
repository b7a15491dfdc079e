#pragma once

#include "engine/assets/Assets.hpp"
#include "engine/base/Color.hpp"
#include "engine/base/Math.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

class Json;
class Sprite;

/// A row of "MapShape": what can be stood on.
struct MapShape {
    /// One-way; `left` is the left end of its surface.
    struct Platform {
        Vec2 left;
        float width = 0;

        void ReadJson(const Json& json);
    };

    /// The height of the ground line, which goes on level beyond its ends.
    float GroundAt(float x) const;
    Vec2 OnGround(float x) const { return {x, GroundAt(x)}; }

    void ReadJson(const Json& json);

    std::string name;
    float width = 0;
    float height = 0;
    std::vector<Vec2> ground;
    std::vector<Platform> platforms;
    /// By gate index, the point in front of that gate.
    std::vector<Vec2> entries;
};

/// A row of "MapLayout": what stands on a map. An x alone is a place on the ground.
struct MapLayout {
    struct Prop {
        std::string sprite;
        float x = 0;
        /// Negative mirrors.
        float scale = 1;

        void ReadJson(const Json& json);
    };

    struct Npc {
        std::int32_t chatId = 0;
        float x = 0;

        void ReadJson(const Json& json);
    };

    struct Portal {
        Vec2 from;
        Vec2 to;

        void ReadJson(const Json& json);
    };

    void ReadJson(const Json& json);

    std::int32_t id = 0;
    std::string theme;
    std::string shape;
    std::vector<Prop> props;
    /// Props in front of the characters.
    std::vector<Prop> screens;
    std::vector<Npc> npcs;
    std::vector<Portal> portals;
    std::vector<float> boats;
    std::optional<float> beanTree;
    std::optional<float> hint;
};

/// A row of "MapTheme": how a map looks.
struct MapTheme {
    /// One of the theme's sprites. Throws when it has none of that name.
    Asset<Sprite> Picture(std::string_view sprite) const;

    void ReadJson(const Json& json);

    std::string name;
    Color clouds;
    Color motes;
    bool motesGlow = false;
    /// The motes' velocity.
    Vec2 wind;
    std::vector<std::string> trees;
    std::vector<std::string> plants;
};

/// All that the catalogues say about one map (docs/MAPS.md).
struct MapDescription {
    /// Throws when a row is missing or makes no sense.
    static MapDescription Load(std::int32_t mapId);

    MapLayout layout;
    MapShape shape;
    MapTheme theme;
};

} // namespace solvarin
