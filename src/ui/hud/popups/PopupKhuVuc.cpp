/*
 * Lists the areas of a map and switches between its normal and VIP ones. Opening the popup or
 * tapping a tab sends a request, and the answer comes back through the hub's CallUpDataArea to
 * InitData. That stores the answer before reloading the list, because the row callback reads the
 * stored areas.
 */
#include "ui/hud/popups/PopupKhuVuc.hpp"

#include "engine/base/Log.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/CurrentMap.hpp"

namespace solvarin {
namespace {

// The map types that can be asked for.
constexpr std::int32_t CurrentAreas = 0;
constexpr auto NormalAreas = static_cast<std::int32_t>(TypeBattle::NORMAL);
constexpr auto VipAreas = static_cast<std::int32_t>(TypeBattle::NORMAL_VIP);

std::string NameOfMap(std::int32_t mapId) {
    if (const MapInfo* map = Game().Map().GetMapInfo(mapId)) {
        return map->NameMap;
    }
    // A map without an entry still gets a title: its id as text.
    Log::Warning("The area list is of map {}, which the catalogue lacks", mapId);
    return std::to_string(mapId);
}

} // namespace

void PopupKhuVuc::Init(UiManager& ui) {
    PopupBase::Init(ui);
    BtnClose->Clicked.Add(this, &PopupKhuVuc::Close);
    btnClose2->Clicked.Add(this, &PopupKhuVuc::Close);
    btnRoomNormal->Clicked.Add(this, [this] { Onclick_ChangeTypeRoom(NormalAreas); });
    btnRoomVip->Clicked.Add(this, [this] { Onclick_ChangeTypeRoom(VipAreas); });
    _scroller->Bind<PopupKhuVucItem>(this, &PopupKhuVuc::GetCellView);
}

void PopupKhuVuc::OnOpen() {
    // Listening starts before the request goes out, so that the answer finds its listener.
    Listen(uiManager->Hub().CallUpDataArea, {this, &PopupKhuVuc::InitData});
    SendMsgUtils::SendGetInfoArea(CurrentAreas);
}

void PopupKhuVuc::Dispose() {
    // Rows that stayed would lead back to this map when the list is opened on another.
    listAreaInfoPB = {};
    _scroller->Reload(0);
    txtMapName->SetText("");
    txtRoomIndex->SetText("");
}

void PopupKhuVuc::InitData(const ListAreaInfoPB& areas) {
    listAreaInfoPB = areas;
    txtMapName->SetText("Map: " + NameOfMap(areas.mapId));
    txtRoomIndex->SetText(fmt::format("Khu vực: {}", areas.Are));
    SelectTab(areas.typeMap);
    _scroller->Reload(GetNumberOfCells());
}

void PopupKhuVuc::Onclick_ChangeTypeRoom(std::int32_t id) {
    // The tapped tab is marked at once; InitData marks the tabs again by the type in the answer.
    SelectTab(id);
    Button& tapped = id == VipAreas ? *btnRoomVip : *btnRoomNormal;
    ConfirmThenSend(tapped, {}, uiManager->Hub().CallUpDataArea, [id] { SendMsgUtils::SendGetInfoArea(id); });
}

void PopupKhuVuc::SelectTab(std::int32_t typeMap) {
    // A type that is neither of the two leaves both tabs off.
    btnRoomNormal->SetOnSilently(typeMap == NormalAreas);
    btnRoomVip->SetOnSilently(typeMap == VipAreas);
}

std::size_t PopupKhuVuc::GetNumberOfCells() const {
    return listAreaInfoPB.listInfoes.size();
}

void PopupKhuVuc::GetCellView(PopupKhuVucItem& row, int index) {
    const ListAreaInfoPB& areas = listAreaInfoPB;
    row.LoadData(areas.listInfoes, index, areas.mapId, areas.typeMap, *uiManager);
    const bool isHere = TypeBattle{areas.typeMap} == Game().Map().TypeMapCurrent();
    // Area numbers are compared only within the player's own map type. In normal area 3 with the
    // VIP list open, 0 is passed instead of 3, so VIP area 3 is not marked as the player's place.
    row.MarkCurrent(isHere ? areas.Are : 0);
}

} // namespace solvarin
