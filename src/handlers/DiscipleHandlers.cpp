#include "characters/disciples/DiscipleControl.hpp"
#include "characters/disciples/UeThoManager.hpp"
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
    Game().UeThos().UpdateOrAddDataUeTho(pb);
    Ui().Disciples().SetupDatetuPb(pb);
}

void UpdateChiSoDetu(const PropsInfoPB& pb) {
    Ui().Disciples().UpdateInfoDetu(pb.Id, pb.Props);
    Game().Disciples().UpdateChiSo(pb.Id, pb.Props);
}

void DeTuLevelUp(const PBIntLong& pb) {
    Game().Disciples().EffectLevelUpUeTho(pb.Value, pb.Key);
    Ui().Disciples().UpdateLevelDeTu(pb.Value, pb.Key);
}

void PlayerActiveDetu(const DeTuDataSpawnPB& pb) {
    Game().UeThos().PlayerActiveDetu(DeTuData(pb));
    Ui().Disciples().SetLastUsed(pb.playerId, pb.Id);
    // It comes in the server's mode, whatever the switches said before.
    if (Game().UeThos().GetMyUeTho(pb.Id)) {
        Game().Disciples().SetStateDeTuJoinMap(Enum_StateDeTu{pb.State});
    }
}

void CoolDownSkillDeTu(const PBCooldownSkill& pb) {
    Game().Disciples().CoolDownDeTu(pb.deTuId, pb.skillId, pb.timeCooldown);
    Game().Disciples().UpdateManaDeTu(pb.currentMana, 0, pb.deTuId);
}

void UpdateInfoAllCoolDownSkillBiThuatDeTu(const PropsInfoPB& pb) {
    Game().Disciples().StartAllCoolDownSkillBiThuatDeTu(pb.Id, pb.Props);
}

void RegisterRecords(WorldHandlerTable& table) {
    table.On(DE_TU_DATA, AfterJoin(UpdateOrAddDetuData));
    table.On(UPDATE_CHI_SO_DE_TU, AfterJoin(UpdateChiSoDetu));
    table.On(DE_TU_LEVEL_UP, AfterJoin(DeTuLevelUp));
    table.On(UPDATE_EXP_DE_TU,
             AfterJoin([](const auto& pb) { Ui().Disciples().UpdateExpDeTu(pb.Id, pb.currentValue); }));
    table.On(UPDATE_LIST_EQUIP_DETU,
             AfterJoin([](const auto& pb) { Ui().Disciples().UpdatequipDetu(pb.Id, pb.Props); }));
    table.On(UPDATE_DIEM_TIEM_NANG_DE_TU, AfterJoin([](const auto& pb) { Ui().Disciples().UpdateTiemNangDeTu(pb); }));
    table.On(UPDATE_STAR_DE_TU, AfterJoin([](const auto& pb) { Ui().Disciples().UpdateStarDeTu(pb.Value, pb.Key); }));
    table.On(REMOVE_DE_TU, AfterJoin([](const auto& pb) { Ui().Disciples().removeDeTu(pb.Value); }));
    table.On(INFO_DETU_OTHER, [](const auto& pb) { Ui().Popups().ShowPopupOtherDeTu(pb); });
    table.OnOrDefault(TIME_ITEM_INFO_DETU, [](const auto& pb) { Ui().Hub().Call_CallUpdateTimeItemDeTu(pb.Props); });
}

void RegisterUnits(WorldHandlerTable& table) {
    table.On(PLAYER_ACITVE_DETU, AfterJoin(PlayerActiveDetu));
    table.On(UPDATE_THAM_BAY_DE_TU,
             AfterJoin([](const auto& pb) { Game().Disciples().DeTuAcitveThamBay(pb.Value, pb.Key); }));
    table.On(DETU_MOVE_TO_TARGET,
             AfterJoin([](const auto& pb) { Game().Disciples().HandleUeThoMove(pb.playerId, pb.Cx, pb.Cy); }));
    table.On(DE_TU_DIE, AfterJoin([](const auto& pb) { Game().Disciples().DeTuDie(pb.Value); }));
    table.On(UPDATE_HP_DE_TU,
             AfterJoin([](const auto& pb) { Game().Disciples().UpdateHpDeTu(pb.currentValue, pb.addValue, pb.Id); }));
    table.On(UPDATE_MANA_DE_TU,
             AfterJoin([](const auto& pb) { Game().Disciples().UpdateManaDeTu(pb.currentValue, pb.addValue, pb.Id); }));
}

void RegisterSkills(WorldHandlerTable& table) {
    table.On(COOL_DOWN_SKILL_DE_TU, AfterJoin(CoolDownSkillDeTu));
    table.On(UPDATE_ALL_COOL_DOWN_SKILL_DE_TU, AfterJoin(UpdateInfoAllCoolDownSkillBiThuatDeTu));
    table.On(UPDATE_LIST_SKILL_DE_TU,
             AfterJoin([](const auto& pb) { Game().Disciples().UpdateListSkillDeTu(pb.Id, pb.Lists); }));
    table.On(UPDATE_LIST_BI_THUAT_DE_TU,
             AfterJoin([](const auto& pb) { Game().Disciples().UpdateListBiThuatDeTu(pb.Id, pb.Lists); }));
    table.On(UPDATE_LIST_SKILL_DE_TU_BY_TRANG_BI,
             AfterJoin([](const auto& pb) { Game().Disciples().UpdateSkillEquipDeTu(pb); }));
    table.On(COOL_DOWN_SKILL_TRANG_BI_DE_TU,
             AfterJoin([](const auto& pb) { Game().Disciples().UpdateSkillEquipDeTu(pb); }));
    table.On(COOL_DOWN_SKILL_TRANG_BI, [](const auto& pb) { Game().Disciples().UpdateSkillEquipMain(pb); });
}

} // namespace

void RegisterDiscipleHandlers(HandlerTable& table) {
    WorldHandlerTable world(table);
    RegisterRecords(world);
    RegisterUnits(world);
    RegisterSkills(world);
}

} // namespace solvarin::GameSocketHandler
