/*
 * Keeps disciples up to date in two places: in the world, through `Game().Disciples()` and
 * `Game().UeThos()`, and in the interface, through `Ui().Disciples()`. Some messages concern only
 * one side, while others must reach both or the list and the world would disagree. Registration is
 * split into records, units and skills, and all three groups share one wrapper around the table.
 */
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

// The same id and properties go to the list and to the world. A change to one call most likely
// belongs in the other as well.
void UpdateChiSoDetu(const PropsInfoPB& pb) {
    Ui().Disciples().UpdateInfoDetu(pb.Id, pb.Props);
    Game().Disciples().UpdateChiSo(pb.Id, pb.Props);
}

// The long value goes first and the int key second, the reverse of their order in the record's
// name: key 5 with value 1001 calls both methods with (1001, 5).
void DeTuLevelUp(const PBIntLong& pb) {
    Game().Disciples().EffectLevelUpUeTho(pb.Value, pb.Key);
    Ui().Disciples().UpdateLevelDeTu(pb.Value, pb.Key);
}

// Messages arrive for other players' disciples too, so the state is set only if `GetMyUeTho` finds
// the id among one's own. The disciple is activated before that lookup.
void PlayerActiveDetu(const DeTuDataSpawnPB& pb) {
    Game().UeThos().PlayerActiveDetu(DeTuData(pb));
    Ui().Disciples().SetLastUsed(pb.playerId, pb.Id);
    // It comes in the server's mode, whatever the switches said before.
    if (Game().UeThos().GetMyUeTho(pb.Id)) {
        Game().Disciples().SetStateDeTuJoinMap(Enum_StateDeTu{pb.State});
    }
}

// A skill's cooldown message also brings the mana left after it. The record has no amount of
// change to pass on, so the added value is given as 0.
void CoolDownSkillDeTu(const PBCooldownSkill& pb) {
    Game().Disciples().CoolDownDeTu(pb.deTuId, pb.skillId, pb.timeCooldown);
    Game().Disciples().UpdateManaDeTu(pb.currentMana, 0, pb.deTuId);
}

void UpdateInfoAllCoolDownSkillBiThuatDeTu(const PropsInfoPB& pb) {
    Game().Disciples().StartAllCoolDownSkillBiThuatDeTu(pb.Id, pb.Props);
}

// Experience goes to the interface alone; the world's disciple is not told.
void UpdateExpDeTu(const UpdateValuePB& pb) {
    Ui().Disciples().UpdateExpDeTu(pb.Id, pb.currentValue);
}

void UpdateListEquipDeTu(const PropsInfoPB& pb) {
    Ui().Disciples().UpdatequipDetu(pb.Id, pb.Props);
}

void UpdateDiemTiemNangDeTu(const DiemTiemNangDeTuPB& pb) {
    Ui().Disciples().UpdateTiemNangDeTu(pb);
}

void UpdateStarDeTu(const PBIntLong& pb) {
    Log::Info("{} {}", pb.Value, pb.Key);
    Ui().Disciples().UpdateStarDeTu(pb.Value, pb.Key);
}

void RemoveDeTu(const PBLong& pb) {
    Ui().Disciples().removeDeTu(pb.Value);
}

void DeTuOtherInfo(const DeTuOtherInfoPB& pb) {
    Ui().Popups().ShowPopupOtherDeTu(pb);
}

// Passes on only the properties; the record's id is dropped.
void TimeItemDeTu(const PropsInfoPB& pb) {
    Ui().Hub().Call_CallUpdateTimeItemDeTu(pb.Props);
}

// The last two entries are bound without `AfterJoin`. They lead only to a popup and the hub, while
// the wrapped ones change the disciples' records.
void RegisterRecords(WorldHandlerTable& table) {
    table.On(DE_TU_DATA, AfterJoin(UpdateOrAddDetuData));
    table.On(UPDATE_CHI_SO_DE_TU, AfterJoin(UpdateChiSoDetu));
    table.On(DE_TU_LEVEL_UP, AfterJoin(DeTuLevelUp));
    table.On(UPDATE_EXP_DE_TU, AfterJoin(UpdateExpDeTu));
    table.On(UPDATE_LIST_EQUIP_DETU, AfterJoin(UpdateListEquipDeTu));
    table.On(UPDATE_DIEM_TIEM_NANG_DE_TU, AfterJoin(UpdateDiemTiemNangDeTu));
    table.On(UPDATE_STAR_DE_TU, AfterJoin(UpdateStarDeTu));
    table.On(REMOVE_DE_TU, AfterJoin(RemoveDeTu));
    table.On(INFO_DETU_OTHER, DeTuOtherInfo);
    table.OnOrDefault(TIME_ITEM_INFO_DETU, TimeItemDeTu);
}

void DeTuAcitveThamBay(const PBIntLong& pb) {
    Game().Disciples().DeTuAcitveThamBay(pb.Value, pb.Key);
}

// The record is shared with player movement, so the id of the one that moves is in `playerId`.
void DeTuMoveToTarget(const IdleInfoPB& pb) {
    Game().Disciples().HandleUeThoMove(pb.playerId, pb.Cx, pb.Cy);
}

void DeTuDie(const PBLong& pb) {
    Game().Disciples().DeTuDie(pb.Value);
}

// Here and for mana, the current value comes first, then the change, and the id last. Most other
// calls in these handlers put the id first, so take care when copying one.
void UpdateHpDeTu(const UpdateValuePB& pb) {
    Game().Disciples().UpdateHpDeTu(pb.currentValue, pb.addValue, pb.Id);
}

void UpdateManaDeTu(const UpdateValuePB& pb) {
    Game().Disciples().UpdateManaDeTu(pb.currentValue, pb.addValue, pb.Id);
}

void RegisterUnits(WorldHandlerTable& table) {
    table.On(PLAYER_ACITVE_DETU, AfterJoin(PlayerActiveDetu));
    table.On(UPDATE_THAM_BAY_DE_TU, AfterJoin(DeTuAcitveThamBay));
    table.On(DETU_MOVE_TO_TARGET, AfterJoin(DeTuMoveToTarget));
    table.On(DE_TU_DIE, AfterJoin(DeTuDie));
    table.On(UPDATE_HP_DE_TU, AfterJoin(UpdateHpDeTu));
    table.On(UPDATE_MANA_DE_TU, AfterJoin(UpdateManaDeTu));
}

void UpdateListSkillDeTu(const PBListIntById& pb) {
    Game().Disciples().UpdateListSkillDeTu(pb.Id, pb.Lists);
}

void UpdateListBiThuatDeTu(const PBListIntById& pb) {
    Game().Disciples().UpdateListBiThuatDeTu(pb.Id, pb.Lists);
}

void UpdateSkillEquipDeTu(const PBListIntById& pb) {
    Game().Disciples().UpdateSkillEquipDeTu(pb);
}

// Calls the same method name as the handler above; the record type picks the overload. A
// `PBListIntById` brings the list of skills, a `PropsInfoPB` their cooldowns.
void UpdateCooldownSkillEquipDeTu(const PropsInfoPB& pb) {
    Game().Disciples().UpdateSkillEquipDeTu(pb);
}

// Cooldowns from the main character's equipment are handled by `Disciples()` as well, not by
// `Cooldowns()`. It is the one handler in this group bound without `AfterJoin`.
void UpdateCooldownSkillEquipMain(const PropsInfoPB& pb) {
    Game().Disciples().UpdateSkillEquipMain(pb);
}

void RegisterSkills(WorldHandlerTable& table) {
    table.On(COOL_DOWN_SKILL_DE_TU, AfterJoin(CoolDownSkillDeTu));
    table.On(UPDATE_ALL_COOL_DOWN_SKILL_DE_TU, AfterJoin(UpdateInfoAllCoolDownSkillBiThuatDeTu));
    table.On(UPDATE_LIST_SKILL_DE_TU, AfterJoin(UpdateListSkillDeTu));
    table.On(UPDATE_LIST_BI_THUAT_DE_TU, AfterJoin(UpdateListBiThuatDeTu));
    table.On(UPDATE_LIST_SKILL_DE_TU_BY_TRANG_BI, AfterJoin(UpdateSkillEquipDeTu));
    table.On(COOL_DOWN_SKILL_TRANG_BI_DE_TU, AfterJoin(UpdateCooldownSkillEquipDeTu));
    table.On(COOL_DOWN_SKILL_TRANG_BI, UpdateCooldownSkillEquipMain);
}

} // namespace

// Each id is registered in just one group, so the groups may run in any order.
void RegisterDiscipleHandlers(HandlerTable& table) {
    WorldHandlerTable world(table);
    RegisterRecords(world);
    RegisterUnits(world);
    RegisterSkills(world);
}

} // namespace solvarin::GameSocketHandler
