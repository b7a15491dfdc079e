#pragma once

#include "engine/base/Event.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"

#include <cstdint>
#include <optional>
#include <span>

namespace solvarin {

struct MapInfo;
struct PlayerProperties;

/// One map on a chart of the world: its name, whether the player or the mission is there, and a button to travel.
class ItemSelectInWorldMap final : public Component {
public:
    /// Without `myMapInfo`, no marks are shown.
    void Setup(const MapInfo& mapInfo, const MapInfo* myMapInfo, const PlayerProperties& playerProperties);

    /// Raised after the travel button has asked for the map: the window that holds the chart closes on it.
    Event<> Travelled;

private:
    void OnCreate() override;
    void Travel();
    void ShowMissionMarks();

    Bound<Node> InMapObj{this, "InMapObj"};
    Bound<Image> avatar{this, "avatar"};
    Bound<Label> txtNameMap{this, "txtNameMap"};
    Bound<Button> btnTeleMap{this, "btnTeleMap"};
    Bound<Node> _questMarkYet{this, "questMarkYet"};
    Bound<Node> _questMarkDone{this, "questMarkDone"};
    std::optional<std::int32_t> _idMap;
};

/// The region of the charts that holds a map, 0 to 3 in the order of their ids; none for the ids between regions
/// and for the battle modes.
std::optional<int> RegionOfMap(std::int32_t idMap);

/// Fills the entries of a chart in turn with the maps of the open world, in the catalogue's order, marking where the
/// player and the mission are. Entries beyond the maps are left as they are.
void FillWorldChart(std::span<ItemSelectInWorldMap* const> entries, const MapInfo& here, const PlayerProperties& me);

} // namespace solvarin
