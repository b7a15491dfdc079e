/*
 * Builds the requests that concern a DeTu and hands each to `SendMessage`, with no state kept
 * between calls. Most of the care lies in the field order: the generic records have names such as
 * `Key` and `Value1`, and the DeTu id does not sit in the same field in every request. The bullet
 * requests fill their records by position instead of by name, so their argument order has to match
 * the record's fields exactly.
 */
#include "net/SendMsgUtils.hpp"
#include "net/requests/SendMessage.hpp"
#include "protocol/records/CombatRecords.hpp"
#include "protocol/records/MovementRecords.hpp"
#include "protocol/records/ValueRecords.hpp"

namespace solvarin::SendMsgUtils {

void PlayerUseDeTu(int64_t deTuId) {
    SendMessage(Request::PlayerUseDeTu, {.Value = deTuId});
}

// The state goes first in the record though it is the last parameter: (7, 90, 1) becomes `Value1`
// 1, `Value2` 7, `Value3` 90.
void PlayerSetStateEquipDeTu(int64_t deTuId, int64_t equipId, EnumValue state) {
    SendMessage(Request::PlayerSetStateEquipDeTu, {.Value1 = state, .Value2 = deTuId, .Value3 = equipId});
}

void PlayerCreateBulletDeTu(int64_t myId, int32_t idSkill, int32_t enemyTarget, int64_t characterTarget,
                            int64_t deTuTarget) {
    // Filled by position. The two trailing targets are both 64-bit ids, so exchanging them would
    // compile and name the wrong kind of target.
    SendMessage(Request::PlayerCreateBulletDeTu, {myId, idSkill, enemyTarget, characterTarget, deTuTarget});
}

// The enemy list holds 32-bit ids and the other two lists 64-bit ids. The compiler can therefore
// catch a misplaced enemy list, but not a swap of the character and DeTu lists.
void PlayerBulletDeTuAttackSuccess(int32_t idSkill, int64_t mainTarget, const std::vector<int32_t>& listEnemy,
                                   const std::vector<int64_t>& listCharacter, const std::vector<int64_t>& listDeTuId) {
    SendMessage(Request::PlayerBulletDeTuAttackSuccess, {idSkill, mainTarget, listEnemy, listCharacter, listDeTuId});
}

// Takes the same five values in the same order as `PlayerCreateBulletDeTu`; the request id is what
// differs. A change to the order in one probably concerns the other.
void PlayerCreateBulletBiThuatDeTu(int64_t myId, int32_t idSkill, int32_t enemyTarget, int64_t characterTarget,
                                   int64_t deTuTarget) {
    SendMessage(Request::PlayerCreateBulletBiThuatDeTu, {myId, idSkill, enemyTarget, characterTarget, deTuTarget});
}

// The counterpart of `PlayerBulletDeTuAttackSuccess`, with the same values in the same order under
// another request id.
void PlayerBulletDeTuAttackBiThuatSuccess(int32_t idSkill, int64_t mainTarget, const std::vector<int32_t>& listEnemy,
                                          const std::vector<int64_t>& listCharacter,
                                          const std::vector<int64_t>& listDeTuId) {
    SendMessage(Request::PlayerBulletDeTuAttackBiThuatSuccess,
                {idSkill, mainTarget, listEnemy, listCharacter, listDeTuId});
}

void DeTuMoveToTarget(int64_t deTuId, int32_t cx, int32_t cy) {
    SendMessage(Request::DeTuMoveToTarget, {.playerId = deTuId, .Cx = cx, .Cy = cy});
}

// Carries only the two coordinates, x as `Key` and y as `Value`. `DeTuMoveToTarget`, in contrast,
// also names the DeTu.
void UpdatePositionDeTu(int32_t cx, int32_t cy) {
    SendMessage(Request::UpdatePositionDeTu, {.Key = cx, .Value = cy});
}

// The DeTu id moves from first parameter to last field: (7, 12, 3) becomes `Value1` 12, `Value2`
// 3, `Value3` 7.
void DeTuUseItem(int64_t deTuId, int32_t itemId, int32_t number) {
    SendMessage(Request::DeTuUseItem, {.Value1 = itemId, .Value2 = number, .Value3 = deTuId});
}

// The skill is the `Key` and the DeTu the `Value`, so (7, 4) sends `Key` 4 and `Value` 7. The
// other requests here that pair a DeTu with a skill or a book use the same layout.
void DeTuUpgradeSkill(int64_t deTuId, int32_t skillId) {
    SendMessage(Request::DeTuUpgradeSkill, {.Key = skillId, .Value = deTuId});
}

void DeTuUseSachBiThuat(int64_t deTuId, int32_t sachId) {
    SendMessage(Request::DeTuUseSachBiThuat, {.Key = sachId, .Value = deTuId});
}

void DeTuUpgradeSkillBiThuat(int64_t deTuId, int32_t skillId) {
    SendMessage(Request::DeTuUpgradeSkillBiThuat, {.Key = skillId, .Value = deTuId});
}

// Here the DeTu id does come first, but the last two parameters trade places: the flag is `Value2`
// and the currency type `Value3`.
void PlayerThucTinhDeTu(int64_t deTuId, int32_t typeRyo, bool coMayMan) {
    SendMessage(Request::PlayerThucTinhDeTu, {.Value1 = deTuId, .Value2 = coMayMan, .Value3 = typeRyo});
}

void PlayerNangSaoDeTu(int64_t deTuId, bool coMayMan) {
    SendMessage(Request::PlayerNangSaoDeTu, {.Value1 = deTuId, .Value2 = coMayMan});
}

void PlayerTaiCheDeTu(int64_t deTuId) {
    SendMessage(Request::PlayerTaiCheDeTu, {.Value = deTuId});
}

void PlayerGetInfoCooldownDeTu(int64_t id) {
    SendMessage(Request::PlayerGetInfoCooldownDeTu, {.Value = id});
}

void PlayerTayChiSoDeTu(int64_t id) {
    SendMessage(Request::PlayerTayChiSoDeTu, {.Value = id});
}

void GetTimeItemByDeTu(int64_t id) {
    SendMessage(Request::GetTimeItemByDeTu, {.Value = id});
}

void DeTuUseSkillFromEquip(int64_t id, int32_t skillId) {
    SendMessage(Request::DeTuUseSkillFromEquip, {.Key = skillId, .Value = id});
}

// Sends the state alone; the payload does not say which DeTu is meant.
void UpdateStateDeTu(EnumValue state) {
    SendMessage(Request::UpdateStateDeTu, {.Value = state});
}

void HopThePlayerNormal() {
    SendMessage(Request::HopThePlayerNormal);
}

void PlayerGetInfoOtherDeTu(int64_t id) {
    SendMessage(Request::PlayerGetInfoOtherDeTu, {.Value = id});
}

void GetInfoidSkinBSTDT(int64_t idSKin) {
    SendMessage(Request::GetInfoidSkinBSTDT, {.Value = idSKin});
}

void BatChiSoDBSkinDeTu(int64_t idSkin) {
    SendMessage(Request::BatChiSoDBSkinDeTu, {.Value = idSkin});
}

// The name is copied from the view and sent as given, without trimming or a length check at this
// point.
void DoiTenDeTu(std::string_view newName) {
    SendMessage(Request::DoiTenDeTu, {.Value = std::string(newName)});
}

void DoiSkillDeTu(int64_t idDe) {
    SendMessage(Request::DoiSkillDeTu, {.Value = idDe});
}

} // namespace solvarin::SendMsgUtils
