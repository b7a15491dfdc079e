/*
 * Runs the world map window, where one panel out of eight shows at a time. Init wires the buttons
 * and finds the panels and chart entries; Show calls for an update, and NotifyWorldMap, listened
 * to from OnOpen, leads to UpdateWorldMap, which fills the entries and turns to the panel of the
 * player's region. indexMap keeps the chosen planet, so that its tab can return to it from the
 * universe view.
 */
#include "world/map/worldmap/PopupWorldMap.hpp"

#include "characters/model/PlayerProperties.hpp"
#include "core/catalogues/MapInfo.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/map/worldmap/ItemSelectInWorldMap.hpp"
#include "world/state/CurrentMap.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

/// The panel of each region's chart.
constexpr int PanelOfRegion[] = {0, 2, 3, 1};

} // namespace

void PopupWorldMap::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &PopupWorldMap::Close);
    btnVuTru->Clicked.Add(this, [this] { Setactive(UniversePanel); });
    btnHanhTinh->Clicked.Add(this, [this] { Setactive(indexMap); });

    for (int panel = 0; panel < std::ssize(objHanhTinh); ++panel) {
        // A panel that the template lacks stays null, and Setactive passes over it.
        objHanhTinh[panel] = GetNode().FindByName(fmt::format("objHanhTinh{}", panel));
        if (Node* planet = GetNode().FindByName(fmt::format("btnMapHanhTinh{}", panel))) {
            // The panel number is captured by value, since the loop's variable is gone when the
            // click comes.
            planet->GetOrAddComponent<Button>().Clicked.Add(this, [this, panel] { OnMapClick(panel); });
        }
    }
    // The order of this list decides which entry gets which map, since FillWorldChart goes through
    // it from the front.
    itemSelectInWorldMaps = GetNode().GetComponentsInChildren<ItemSelectInWorldMap>();
    for (ItemSelectInWorldMap* entry : itemSelectInWorldMaps) {
        entry->Travelled.Add(this, &PopupWorldMap::Close);
    }
    Setactive(indexMap);
}

void PopupWorldMap::OnOpen() {
    Listen(Game().Hub().NotifyWorldMap, {this, &PopupWorldMap::UpdateWorldMap});
}

void PopupWorldMap::Show() {
    // A battle mode has no world to travel.
    if (!IsOpenWorld(Game().Map().TypeMapCurrent())) {
        return;
    }
    PopupBase::Show();
    Game().Map().CallSub_UpdateWorldMap();
}

void PopupWorldMap::UpdateWorldMap(const MapInfo& myMap, const PlayerProperties& me) {
    SetupMap(myMap, me);
    SetInfoFirst(myMap);
}

void PopupWorldMap::SetupMap(const MapInfo& myMap, const PlayerProperties& me) {
    FillWorldChart(itemSelectInWorldMaps, myMap, me);
}

void PopupWorldMap::SetInfoFirst(const MapInfo& myMap) {
    if (const std::optional<int> region = RegionOfMap(myMap.IdMap)) {
        // Regions and panels are numbered differently: map 250 is in region 2, whose panel is 3.
        // For a map outside the regions, the panel shown before stays.
        OnMapClick(PanelOfRegion[*region]);
    }
}

void PopupWorldMap::OnMapClick(int planet) {
    indexMap = planet;
    Setactive(planet);
}

void PopupWorldMap::Setactive(int panel) {
    for (Node* candidate : objHanhTinh) {
        if (candidate) {
            candidate->SetActive(candidate == objHanhTinh.at(panel));
        }
    }
    SetAvtiveBtn(panel == UniversePanel ? *btnVuTru : *btnHanhTinh);
}

void PopupWorldMap::SetAvtiveBtn(Toggle& tab) {
    tab.SetOnSilently(true);
}

} // namespace solvarin
