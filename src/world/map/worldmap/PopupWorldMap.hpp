#pragma once

#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/Toggle.hpp"
#include "ui/PopupBase.hpp"

#include <array>
#include <vector>

namespace solvarin {

class ItemSelectInWorldMap;
struct MapInfo;
struct PlayerProperties;

/// The world map: one chart for each planet, and a view of the universe from which to choose one.
/// The template numbers its panels "objHanhTinh0" to "objHanhTinh7", and the planets' buttons likewise.
class PopupWorldMap final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupWorldMap", "UI/Popup/WorldMap/PopupWorldMap"};

    void Init(UiManager& ui) override;
    void Show() override;

    void UpdateWorldMap(const MapInfo& myMap, const PlayerProperties& me);

protected:
    void OnOpen() override;

private:
    static constexpr int UniversePanel = 7;

    void SetupMap(const MapInfo& myMap, const PlayerProperties& me);
    void SetInfoFirst(const MapInfo& myMap);
    void OnMapClick(int planet);
    void Setactive(int panel);
    void SetAvtiveBtn(Toggle& tab);

    Bound<Button> btnClose{this, "btnClose"};
    Bound<Toggle> btnHanhTinh{this, "btnHanhTinh"};
    Bound<Toggle> btnVuTru{this, "btnVuTru"};
    std::vector<ItemSelectInWorldMap*> itemSelectInWorldMaps;
    std::array<Node*, UniversePanel + 1> objHanhTinh{};
    int indexMap = 0;
};

} // namespace solvarin
