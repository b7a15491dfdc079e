/*
 * Loads what the catalogues say about a map and answers where its ground lies. Load finds the
 * layout by id, follows the two names in it to the shape and the theme, and checks the shape
 * before returning. The ReadJson methods fill rows by field name, and small parts such as props
 * and portals by position in an array. GroundAt relies on the ground line that IsSound has
 * checked.
 */
#include "world/map/MapDescription.hpp"

#include "core/catalogues/Catalogues.hpp"
#include "engine/assets/Json.hpp"
#include "engine/render/Sprite.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

constexpr float MaxExtent = 1000;

/// Reads the elements of a JSON array into `fields`, in order. Those beyond its end keep their values.
template <class... Fields>
void ReadTuple(const Json& json, Fields&... fields) {
    const std::vector<Json> elements = json.Elements();
    // A fold over the comma runs from left to right, so `next` pairs the first element with the
    // first field.
    std::size_t next = 0;
    ((next < elements.size() ? elements[next++].Read(fields) : void()), ...);
}

Vec2 ReadPoint(const Json& json) {
    Vec2 point;
    ReadTuple(json, point.x, point.y);
    return point;
}

std::vector<Vec2> ReadPoints(const Json& json) {
    std::vector<Vec2> points;
    for (const Json& element : json.Elements()) {
        points.push_back(ReadPoint(element));
    }
    return points;
}

Color ReadColor(const Json& json) {
    // Text that is not a colour gives white.
    return Color::Parse(json.As<std::string>()).value_or(Colors::White);
}

template <class Row, class Key>
Row RequireRow(std::string_view catalogue, Key Row::* field, const Key& key) {
    std::vector<Row> rows = UtilityCode::GetListDataJson<Row>(catalogue);
    const auto found = std::ranges::find(rows, key, field);
    if (found == rows.end()) {
        throw std::runtime_error(fmt::format("{} has no row {}", catalogue, key));
    }
    // The list is local, so its row can be moved out. Of several rows with the same key, the first
    // is taken.
    return std::move(*found);
}

bool IsExtent(float length) {
    // NaN fails too, since comparing it gives false.
    return length > 0 && length <= MaxExtent;
}

bool IsSound(const MapShape& shape) {
    // Equal x counts as going back, so a ground line with x 0, 5, 5 is refused. GroundAt therefore
    // never divides by a width of zero.
    const auto goesBack = [](Vec2 a, Vec2 b) { return b.x <= a.x; };
    return IsExtent(shape.width) && IsExtent(shape.height) && shape.ground.size() >= 2 &&
           std::ranges::adjacent_find(shape.ground, goesBack) == shape.ground.end() &&
           std::ranges::all_of(shape.platforms, IsExtent, &MapShape::Platform::width);
}

} // namespace

void MapShape::Platform::ReadJson(const Json& json) {
    ReadTuple(json, left.x, left.y, width);
}

float MapShape::GroundAt(float x) const {
    // Finds the first point at or beyond x. With points (0, 2) and (10, 4), x = 5 lies halfway and
    // gives 3, while x = 12 finds none and gives 4. The ground must not be empty, which Load makes
    // sure of.
    const auto right = std::ranges::lower_bound(ground, x, {}, &Vec2::x);
    if (right == ground.begin()) {
        return ground.front().y;
    }
    if (right == ground.end()) {
        return ground.back().y;
    }
    const Vec2 left = right[-1];
    return Lerp(left.y, right->y, InverseLerp(left.x, right->x, x));
}

void MapShape::ReadJson(const Json& json) {
    json.ReadFields("name, width, height, platforms", name, width, height, platforms);
    ground = ReadPoints(json["ground"]);
    entries = ReadPoints(json["entries"]);
}

void MapLayout::Prop::ReadJson(const Json& json) {
    // ["rock", 12] sets the sprite and x, and leaves the scale at 1.
    ReadTuple(json, sprite, x, scale);
}

void MapLayout::Npc::ReadJson(const Json& json) {
    ReadTuple(json, chatId, x);
}

void MapLayout::Portal::ReadJson(const Json& json) {
    ReadTuple(json, from.x, from.y, to.x, to.y);
}

void MapLayout::ReadJson(const Json& json) {
    json.ReadFields("id, theme, shape, props, screens, npcs", id, theme, shape, props, screens, npcs);
    json.ReadFields("portals, boats, beanTree, hint", portals, boats, beanTree, hint);
}

Asset<Sprite> MapTheme::Picture(std::string_view sprite) const {
    // Theme "forest" and sprite "gate" give "@Map0/Themes/forest/gate".
    Asset<Sprite> picture = Assets::Load<Sprite>(fmt::format("@Map0/Themes/{}/{}", name, sprite));
    if (!picture) {
        throw std::runtime_error(fmt::format("The map theme {} has no sprite {}", name, sprite));
    }
    return picture;
}

void MapTheme::ReadJson(const Json& json) {
    json.ReadFields("name, motesGlow, trees, plants", name, motesGlow, trees, plants);
    clouds = ReadColor(json["clouds"]);
    motes = ReadColor(json["motes"]);
    wind = ReadPoint(json["wind"]);
}

MapDescription MapDescription::Load(std::int32_t mapId) {
    MapDescription map;
    map.layout = RequireRow("MapLayout", &MapLayout::id, mapId);
    map.shape = RequireRow("MapShape", &MapShape::name, map.layout.shape);
    map.theme = RequireRow("MapTheme", &MapTheme::name, map.layout.theme);
    // Only the shape is checked here. A picture that the theme lacks shows up when Picture is
    // called.
    if (!IsSound(map.shape)) {
        throw std::runtime_error(fmt::format("The map shape {} has a bad size or ground line", map.shape.name));
    }
    return map;
}

} // namespace solvarin
