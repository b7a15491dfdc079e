#include "handlers/GameSocketHandler.hpp"
#include "handlers/WorldHandlerTable.hpp"
#include "protocol/Records.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin::GameSocketHandler {
namespace {

using namespace CMDClient;

void UpdateOrAddDetuData(const DeTuPB& pb) {
    // WIRE(disciples): Game().Disciples().UpdateOrAddDataUeTho(pb)
    Ui().Disciples().SetupDatetuPb(pb);
}

void UpdateChiSoDetu(const PropsInfoPB& pb) {
    Ui().Disciples().UpdateInfoDetu(pb.Id, pb.Props);
    // WIRE(disciples): Game().Disciples().UpdateChiSo(pb.Id, pb.Props)
}

void DeTuLevelUp(const PBIntLong& pb) {
    // WIRE(disciples): Game().Disciples().EffectLevelUpUeTho(pb.Value, pb.Key)
    Ui().Disciples().UpdateLevelDeTu(pb.Value, pb.Key);
}

void PlayerActiveDetu(const DeTuDataSpawnPB& pb) {
    // WIRE(disciples): Game().Disciples().PlayerActiveDetu(DeTuData(pb))
    Ui().Disciples().SetLastUsed(pb.playerId, pb.Id);
}

void RegisterRecords(WorldHandlerTable& table) {
    table.On(DE_TU_DATA, AfterJoin(UpdateOrAddDetuData));
    table.On(UPDATE_CHI_SO_DE_TU, AfterJoin(UpdateChiSoDetu));
    table.On(DE_TU_LEVEL_UP, AfterJoin(DeTuLevelUp));
    table.On(UPDATE_EXP_DE_TU, [](const auto& pb) { Ui().Disciples().UpdateExpDeTu(pb.Id, pb.currentValue); });
    table.On(UPDATE_LIST_EQUIP_DETU, [](const auto& pb) { Ui().Disciples().UpdatequipDetu(pb.Id, pb.Props); });
    table.On(UPDATE_DIEM_TIEM_NANG_DE_TU, [](const auto& pb) { Ui().Disciples().UpdateTiemNangDeTu(pb); });
    table.On(UPDATE_STAR_DE_TU, [](const auto& pb) { Ui().Disciples().UpdateStarDeTu(pb.Value, pb.Key); });
    table.On(REMOVE_DE_TU, AfterJoin([](const auto& pb) { Ui().Disciples().removeDeTu(pb.Value); }));
    table.On(INFO_DETU_OTHER, [](const auto& pb) { Ui().Popups().ShowPopupOtherDeTu(pb); });
    table.OnOrDefault(TIME_ITEM_INFO_DETU, [](const auto& pb) { Ui().Hub().Call_CallUpdateTimeItemDeTu(pb.Props); });
}

void RegisterUnits(WorldHandlerTable& table) {
    table.On(PLAYER_ACITVE_DETU, AfterJoin(PlayerActiveDetu));
    // WIRE(disciples): the messages that only reach Game().Disciples(): 333, 703, 707-713, 718, 720, 721 (skills will)
}

} // namespace

void RegisterDiscipleHandlers(HandlerTable& table) {
    WorldHandlerTable world(table);
    RegisterRecords(world);
    RegisterUnits(world);
}

} // namespace solvarin::GameSocketHandler
