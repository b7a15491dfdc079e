/*
 * Turns one map's description into nodes under the shared template. Configure loads the rows into
 * _map, which OnCreate and its helpers then read. OnCreate sizes the edge markers, adds colliders,
 * dresses the backdrop, builds the terrain and places gates, figures and fixtures. Those last
 * three steps report the ground they take to one PropPlanter, so planting has to come after them.
 * Positions are local to the map's node, with the map's lower left corner at the origin.
 */
#include "world/map/MapBuilder.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/templates/Templates.hpp"
#include "world/map/MapDescription.hpp"
#include "world/map/NpcVisual.hpp"
#include "world/map/PropPlanter.hpp"

namespace solvarin {
namespace {

/// From the map's edge to the middle of its gate. The right-hand gate stands further in: where the camera stops at
/// the edge, the HUD's action buttons cover the last units of the map.
constexpr float LeftGateInset = 1.8f;
constexpr float RightGateInset = 4.2f;

/// The room kept free of strewn props.
constexpr float GateRoom = 3;
constexpr float FigureRoom = 1.6f;
constexpr float FixtureRoom = 2.6f;

/// Thick, so that nothing fast passes through.
constexpr float WallThickness = 10;

/// Boats lie on the water behind the ground.
constexpr float BoatLift = 0.5f;

constexpr float MotesPerSquareUnit = 0.012f;
constexpr float MoteSpreadDegrees = 25;

// Puts a child node on the layer it is named after and returns its new collider, so the caller has
// only the shape left to set.
template <class Shape>
Shape& AddScenery(Node& map, std::string_view layer) {
    Node& node = Node::Create(std::string(layer), &map);
    node.SetLayer(Layer::Named(layer));
    return node.AddComponent<Shape>();
}

SpriteRenderer& SpriteOf(Node& node) {
    return node.GetOrAddComponent<SpriteRenderer>();
}

} // namespace

void MapBuilder::Configure(const Element& element) {
    _map = MapDescription::Load(element.Int("map"));
}

void MapBuilder::OnCreate() {
    const MapShape& shape = _map.shape;
    // MapManager reads these nodes for the camera's bounds and for GetEdge, so they must follow
    // the map's size.
    _edgeColTop->SetLocalPosition({0, shape.height});
    _edgeColRight->SetLocalPosition({shape.width, 0});
    BuildColliders();

    DressBackdrop();
    _terrain->Build(shape, _map.theme);

    PropPlanter planter(_map, *_props);
    PlaceGates(planter);
    PlaceFigures(planter);
    PlaceFixtures(planter);
    planter.PlantAll();
}

void MapBuilder::BuildColliders() {
    const MapShape& shape = _map.shape;
    AddScenery<EdgeCollider>(GetNode(), "Ground").SetPoints(shape.ground);

    for (const MapShape::Platform& platform : shape.platforms) {
        auto& surface = AddScenery<EdgeCollider>(GetNode(), "Oneway");
        surface.SetOneWay(true);
        // A platform is a level edge of two points: left {5, 3} with width 4 gives {5, 3} and {9,
        // 3}.
        surface.SetPoints({platform.left, platform.left + Vec2{platform.width, 0}});
    }

    // For a 40 by 20 map, `outside` runs from (-10, -10) to (50, 30). The side walls take its full
    // height and the ceiling fills the gap between them, so the upper corners are closed. There is
    // no wall below, where the ground line is the floor.
    const Rect outside = Rect{{}, {shape.width, shape.height}}.Expanded(WallThickness);
    const Rect left{outside.min, {0, outside.max.y}};
    const Rect right{{shape.width, outside.min.y}, outside.max};
    const Rect ceiling{{0, shape.height}, {shape.width, outside.max.y}};
    for (const Rect& wall : {left, right, ceiling}) {
        auto& box = AddScenery<BoxCollider>(GetNode(), "Default");
        box.SetOffset(wall.Center());
        box.SetSize(wall.Size());
    }
}

void MapBuilder::DressBackdrop() {
    const MapTheme& theme = _map.theme;
    _layerBGSky->SetSprite(theme.Picture("sky"));
    _clouds->SetColor(theme.clouds);
    // A child's name doubles as the name of its sprite, so a layer that the theme has no picture
    // for makes Picture throw.
    for (const auto& layer : _layersBG->Children()) {
        SpriteOf(*layer).SetSprite(theme.Picture(layer->Name()));
    }

    const Vec2 size{_map.shape.width, _map.shape.height};
    _motes->GetNode().SetLocalPosition(size / 2);
    _motes->SetColor(theme.motes);
    ParticleSystem::Settings& motes = _motes->settings;
    motes.area = size;
    // The rate grows with the area, which keeps the density alike on all maps: 100 by 20 units
    // give 2000 * 0.012 = 24.
    motes.rate = size.x * size.y * MotesPerSquareUnit;
    motes.speed = Vec2{0.6f, 1.2f} * theme.wind.Length();
    motes.angle = {theme.wind.Angle() - MoteSpreadDegrees, theme.wind.Angle() + MoteSpreadDegrees};
    if (theme.motesGlow) {
        motes.sprite = nullptr;
        _motes->SetBlend(Blend::Additive);
    }
}

void MapBuilder::PlaceGates(PropPlanter& planter) {
    const MapShape& shape = _map.shape;
    for (int index = 0; index < _edgeOutside.Count(); ++index) {
        Node& gate = _edgeOutside[index];
        // Throws when the shape lists fewer entries than the template has gates.
        const Vec2 entry = shape.entries.at(index);
        // The entry's side picks the gate's side. On a map 40 wide, an entry at 5 puts the gate at
        // 1.8 and one at 30 puts it at 35.8.
        const float x = entry.x < shape.width / 2 ? LeftGateInset : shape.width - RightGateInset;
        gate.SetLocalPosition(shape.OnGround(x));
        // Set in world space, and only after the gate has moved, since moving the gate would carry
        // this point along.
        gate.FindByName("posBack")->SetPosition(GetNode().Position() + entry);
        SpriteOf(*gate.FindByName("arch")).SetSprite(_map.theme.Picture("gate"));
        planter.Reserve(x, GateRoom);
    }
}

void MapBuilder::PlaceFigures(PropPlanter& planter) {
    const MapLayout& layout = _map.layout;
    for (const MapLayout::Npc& npc : layout.npcs) {
        auto& figure = Templates::Instantiate<NpcVisual>(NpcVisual::TemplatePath, &GetNode());
        figure.GetNode().SetLocalPosition(_map.shape.OnGround(npc.x));
        // NpcVisual looks its row up by this id in OnStart, so the id must be set before that
        // runs.
        figure.SetIdChatNpc(npc.chatId);
        planter.Reserve(npc.x, FigureRoom);
    }
    if (layout.beanTree) {
        Place("@Map0/Fixtures/BeanTree", _map.shape.OnGround(*layout.beanTree), GetNode());
        planter.Reserve(*layout.beanTree, FixtureRoom);
    }
}

void MapBuilder::PlaceFixtures(PropPlanter& planter) {
    const MapLayout& layout = _map.layout;
    const MapShape& shape = _map.shape;
    if (layout.hint) {
        // Hangs under _missionHide, so that MapManager::ActiveMissionHide shows and hides it.
        Place("@Map0/Fixtures/HintBoard", shape.OnGround(*layout.hint), *_missionHide);
        planter.Reserve(*layout.hint, FixtureRoom);
    }
    for (const MapLayout::Portal& portal : layout.portals) {
        Node& ring = Place("@Map0/Fixtures/Portal", portal.from, GetNode());
        // The target is relative to the ring: from (10, 2) to (30, 8) gives (20, 6).
        ring.FindByName("posTele")->SetLocalPosition(portal.to - portal.from);
        planter.Reserve(portal.from.x, FixtureRoom);
    }
    for (const MapLayout::Prop& screen : layout.screens) {
        Node& node = Place("@Map0/Fixtures/Screen", shape.OnGround(screen.x), GetNode());
        // Only x keeps the sign, so -1.5 mirrors the picture without turning it upside down.
        // Screens reserve no room.
        node.SetLocalScale({screen.scale, std::abs(screen.scale)});
        SpriteOf(node).SetSprite(_map.theme.Picture(screen.sprite));
    }
    for (const float x : layout.boats) {
        Node& boat = Place("@Map0/Fixtures/Boat", shape.OnGround(x) + Vec2{0, BoatLift}, *_boats);
        SpriteOf(boat).SetSprite(_map.theme.Picture("boat"));
        planter.Reserve(x, FixtureRoom);
    }
}

Node& MapBuilder::Place(std::string_view templatePath, Vec2 position, Node& parent) {
    Node& node = Templates::Instantiate(templatePath, &parent);
    node.SetLocalPosition(position);
    return node;
}

} // namespace solvarin
