/*
 * Strews sprites over a map in passes that share one list of taken stretches along x. The layout's
 * own props go first and reserve their feet; trees are then tried at random steps and dropped
 * where a stretch is taken or a platform would be covered; plants come last, on the ground and on
 * the platforms. Reserve must be called before PlantAll to keep the strewn things away. One
 * generator and one last pick serve the random choices, so the order of the draws is part of the
 * result: a draw added or removed shifts what is strewn after it.
 */
#include "world/map/PropPlanter.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Node.hpp"

namespace solvarin {
namespace {

/// Props stand on the far edge of the ground's lip, behind the line on which characters walk.
constexpr Vec2 FarEdge{0, 0.08f};

/// The share of a prop's width that counts as its foot; a tree's crown may overhang its neighbours.
constexpr float FootShare = 0.6f;

constexpr float MinTreeGap = 1.2f;
constexpr float MaxTreeGap = 3;
constexpr float MinPlantGap = 0.9f;
constexpr float MaxPlantGap = 2.6f;
constexpr float PlantRoom = 1;
constexpr float MinScale = 0.8f;
constexpr float MaxScale = 1.05f;
constexpr float PlatformMargin = 0.9f;
constexpr float PlatformDepth = 0.6f;
constexpr float PlatformPlantScale = 0.75f;

float FootOf(const Sprite& sprite, float scale) {
    // A negative scale mirrors the sprite, so its absolute value is taken: a sprite 2 wide at
    // scale -0.9 has a foot of 2 * 0.9 * 0.6 = 1.08.
    return sprite.Bounds().Width() * std::abs(scale) * FootShare;
}

} // namespace

PropPlanter::PropPlanter(const MapDescription& map, Node& parent)
    : _map(map), _parent(parent), _random(static_cast<std::uint32_t>(map.layout.id)) {}

void PropPlanter::Reserve(float x, float width) {
    // x is the middle: Reserve(10, 4) takes 8 to 12. Stretches may overlap, since each is tested
    // on its own.
    _taken.push_back({x - width / 2, x + width / 2});
}

void PropPlanter::PlantAll() {
    for (const MapLayout::Prop& prop : _map.layout.props) {
        PlantProp(prop);
    }
    // PickNext takes a remainder by the number of names, so an empty list must not reach it.
    if (!_map.theme.trees.empty()) {
        StrewTrees();
    }
    if (!_map.theme.plants.empty()) {
        StrewPlants();
        for (const MapShape::Platform& platform : _map.shape.platforms) {
            StrewOnPlatform(platform);
        }
    }
}

void PropPlanter::PlantProp(const MapLayout::Prop& prop) {
    const Asset<Sprite> sprite = _map.theme.Picture(prop.sprite);
    const float foot = FootOf(*sprite, prop.scale);
    Plant(sprite, {prop.x, LowestGround(prop.x, foot)}, prop.scale, Row::Props);
    // The foot is reserved without a test, so the layout's props may stand as close together as
    // the layout puts them.
    Reserve(prop.x, foot);
}

void PropPlanter::StrewTrees() {
    // A planted tree adds its foot to the step: after one with a foot of 1.5 at x = 4, the next
    // trial lies between 6.7 and 8.5. This alone spaces the trees, which are not reserved, so
    // plants may grow in front of them.
    for (float x = Between(0, MinTreeGap); x < _map.shape.width; x += Between(MinTreeGap, MaxTreeGap)) {
        const Asset<Sprite> sprite = PickNext(_map.theme.trees);
        // The tests below need the size, so sprite and scale are drawn first; a rejected trial
        // still uses up its draws and moves _lastPick.
        const float scale = RandomScale();
        const float foot = FootOf(*sprite, scale);
        // The whole picture, crown included, must find room, while the ground is measured under
        // the foot only.
        const Rect room = Affine::From(_map.shape.OnGround(x), 0, {scale, std::abs(scale)}).Bounds(sprite->Bounds());
        if (IsFree(x, room.Width()) && !TouchesPlatform(room)) {
            Plant(sprite, {x, LowestGround(x, foot)}, scale, Row::Trees);
            x += foot;
        }
    }
}

void PropPlanter::StrewPlants() {
    const MapShape& shape = _map.shape;
    for (float x = Between(0, MinPlantGap); x < shape.width; x += Between(MinPlantGap, MaxPlantGap)) {
        if (IsFree(x, PlantRoom)) {
            const Asset<Sprite> sprite = PickNext(_map.theme.plants);
            // The slope is read over one unit of ground centred on the plant: a rise of 0.1 tilts
            // it by about 5.7 degrees.
            const Vec2 slope = shape.OnGround(x + 0.5f) - shape.OnGround(x - 0.5f);
            Plant(sprite, shape.OnGround(x), RandomScale(), Row::Plants).SetLocalRotation(slope.Angle());
        }
    }
}

void PropPlanter::StrewOnPlatform(const MapShape::Platform& platform) {
    // Plants keep 0.9 from both ends: a platform 4 wide gets its first between 0.9 and 1.8 and
    // none from 3.1 on, and one 1.8 wide gets none.
    const float first = PlatformMargin + Between(0, MinPlantGap);
    for (float x = first; x < platform.width - PlatformMargin; x += Between(MinPlantGap, MaxPlantGap)) {
        const Asset<Sprite> sprite = PickNext(_map.theme.plants);
        Plant(sprite, platform.left + Vec2{x, 0}, RandomScale() * PlatformPlantScale, Row::Plants);
    }
}

Node& PropPlanter::Plant(Asset<Sprite> sprite, Vec2 position, float scale, Row row) {
    Node& node = Node::Create("prop", &_parent);
    node.SetLocalPosition(position + FarEdge);
    // Only x carries the sign, so a negative scale mirrors the prop but leaves it upright.
    node.SetLocalScale({scale, std::abs(scale)});
    auto& renderer = node.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSorting(SortingLayer::Default, static_cast<int>(row));
    return node;
}

bool PropPlanter::IsFree(float x, float width) const {
    // The comparisons are strict, so neighbours may touch: with 8 to 12 taken, a width of 2 fits
    // at x = 13 but not at 12.9.
    return std::ranges::none_of(_taken,
                                [=](Stretch taken) { return x + width / 2 > taken.from && x - width / 2 < taken.to; });
}

bool PropPlanter::TouchesPlatform(const Rect& room) const {
    // A platform is hard to make out in front of a tree.
    return std::ranges::any_of(_map.shape.platforms, [&room](const MapShape::Platform& platform) {
        const Vec2 inset{PlatformMargin, 0};
        const Vec2 right = platform.left + Vec2{platform.width, 0};
        return room.Overlaps({platform.left + inset - Vec2{0, PlatformDepth}, right - inset});
    });
}

float PropPlanter::LowestGround(float x, float width) const {
    const MapShape& shape = _map.shape;
    // The lowest of three points keeps a prop from floating on a slope: heights of 1, 1.2 and 1.4
    // put it at 1.
    return std::min({shape.GroundAt(x - width / 2), shape.GroundAt(x), shape.GroundAt(x + width / 2)});
}

float PropPlanter::Between(float min, float max) {
    // The standard distributions differ from one library to the next; the generator does not.
    return Lerp(min, max, Fraction(static_cast<double>(_random()), std::mt19937::max()));
}

float PropPlanter::RandomScale() {
    const float scale = Between(MinScale, MaxScale);
    return _random() % 2 == 0 ? scale : -scale;
}

Asset<Sprite> PropPlanter::PickNext(const std::vector<std::string>& names) {
    // Never the same entry twice running.
    const std::size_t others = std::max<std::size_t>(names.size() - 1, 1);
    // Steps on by 1 to size - 1 places, short of a full round: with 4 names and a last pick of 3,
    // a draw of 5 gives 3 + 1 + 5 % 3 = 6, and 6 % 4 = 2. A single name is picked each time. Trees
    // and plants share _lastPick, and the last remainder brings it into the range of either list.
    _lastPick = (_lastPick + 1 + _random() % others) % names.size();
    return _map.theme.Picture(names[_lastPick]);
}

} // namespace solvarin
