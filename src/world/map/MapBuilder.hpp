#pragma once

#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Bound.hpp"
#include "world/map/MapTerrain.hpp"

namespace solvarin {

class PropPlanter;

/// Fills the template that all maps share with one map's drawing, colliders and fixtures (docs/MAPS.md).
/// Attribute: `map`, the id. A map that the catalogues do not describe fails to instantiate.
class MapBuilder final : public Component {
private:
    void Configure(const Element& element) override;
    void OnCreate() override;

    void DressBackdrop();
    void BuildColliders();
    void PlaceGates(PropPlanter& planter);
    void PlaceFigures(PropPlanter& planter);
    void PlaceFixtures(PropPlanter& planter);
    Node& Place(std::string_view templatePath, Vec2 position, Node& parent);

    Bound<ScreenOverlay> _layerBGSky{this, "layerBGSky"};
    Bound<SpriteRenderer> _clouds{this, "clouds"};
    Bound<Node> _layersBG{this, "layersBG"};
    Bound<ParticleSystem> _motes{this, "motes"};
    Bound<MapTerrain> _terrain{this, "terrain"};
    Bound<Node> _edgeColTop{this, "edgeColTop"};
    Bound<Node> _edgeColRight{this, "edgeColRight"};
    Bound<Node> _props{this, "props"};
    Bound<Node> _boats{this, "boats"};
    Bound<Node> _missionHide{this, "missionHide"};
    BoundList<Node> _edgeOutside{this, "edgeOutside"};
    MapDescription _map;
};

} // namespace solvarin
