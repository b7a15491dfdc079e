/*
 * Connects the server's messages about characters to the parts of the game that keep their state.
 * Each handler receives a decoded record and passes it, or the fields needed, to one of the
 * objects behind `Game()`, or publishes it in `PlayerScope`. The handlers hold no state and decide
 * nothing themselves. `RegisterCharacterHandlers` enters them in the table in four groups:
 * numbers, looks, PK and summons.
 */
#include "combat/skills/SkillCooldowns.hpp"
#include "core/PlayerEvents.hpp"
#include "handlers/GameSocketHandler.hpp"
#include "handlers/WorldHandlerTable.hpp"
#include "protocol/records/CharacterRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "world/state/CharacterLooks.hpp"
#include "world/state/LocalCharacter.hpp"
#include "world/state/PkState.hpp"
#include "world/state/ProgressState.hpp"
#include "world/units/MapExtras.hpp"
#include "world/units/WorldUnits.hpp"

namespace solvarin::GameSocketHandler {
namespace {

using namespace CMDClient;

// The parameter type is the only place here that names the record of a message, so it must match
// what the server sends under the id it is registered for.
void UpdateChiSoPlayer(const PropsInfoPB& pb) {
    Game().Me().SetUpdateMyProperties(pb);
}

void UpdateHP(const UpdateValuePB& pb) {
    Game().Units().ChangeHpPlayerCurrent(pb);
}

// Mana goes to the cooldowns, not to `Me()` like the properties and experience. Only the current
// value is passed on.
void UpdateMana(const UpdateValuePB& pb) {
    Game().Cooldowns().ChangeManaMyPlayerCurrent(pb.currentValue);
}

void UpdateExp(const UpdateValuePB& pb) {
    Game().Me().UpdateExpPlayer(pb);
}

void PlayerLeveUp(const LevelUpPB& pb) {
    Game().Units().ChangeLevelMyPlayer(pb);
}

void PlayerUpdatePoint(const DiemTiemNangDataPB& pb) {
    Game().Me().UpdateMyAttributes(pb);
}

void UpdateDiemTanAc(const PBInt& pb) {
    Game().Me().UpdateDiemTanAc(pb.Value);
}

void UpdateDauthan(const DauThanPB& pb) {
    Game().Progress().UpdateDauThan(pb);
}

// `On` and `OnOrDefault` bind a handler, while `Note` and `Ignore` list ids that have none here. A
// new message needs an entry in one of these groups as well as its function.
void RegisterNumbers(WorldHandlerTable& table) {
    table.On(UPDATE_PROPS, AfterJoin(UpdateChiSoPlayer));
    table.On(UPDATE_HP, AfterJoin(UpdateHP));
    table.On(UPDATE_MANA, AfterJoin(UpdateMana));
    table.On(UPDATE_EXP, AfterJoin(UpdateExp));
    table.On(LEVEL_UP, AfterJoin(PlayerLeveUp));
    table.On(UPDATE_POINT_UP, AfterJoin(PlayerUpdatePoint));
    // The one handler in these groups registered without `AfterJoin`. A value of zero makes a
    // record of defaults, hence `OnOrDefault`, as for `HOP_THE` below.
    table.OnOrDefault(UPDATE_DIEM_TAN_AC, UpdateDiemTanAc);
    table.On(INFO_DAU_THAN, AfterJoin(UpdateDauthan));
    // The text only names records; no function is bound to the id.
    table.Note(UPGRADE_CHARACRER, "TotalUpgradeCharacter UpgradeCapNhanVatPB");
    table.Ignore(INFO_MAIN_CHARACTER);
    table.Ignore(INFO_CHARACTER_DATA);
    table.Ignore(UPDATE_MAIN_CHAR);
    table.Ignore(EXP_FLY);
}

void UseDanhHieu(const PBIntLong& pb) {
    Game().Looks().UpdateDanhHieu(pb);
}

void PlayerUseThamBay(const PBIntLong& pb) {
    Game().Looks().UpdateThamBay(pb);
}

void UpdateFlagGuild(const PBIntLong& pb) {
    Game().Looks().UpdateFlagGuild(pb);
}

void UseAura(const PBIntLong& pb) {
    Game().Looks().UpdateAura(pb);
}

void UseBangTen(const PBIntLong& pb) {
    Game().Looks().UpdateBangTen(pb);
}

void useSkin(const PBIntLong& pb) {
    Game().Looks().CallChangeSkin(pb);
}

void UsePet(const PBIntLong& pb) {
    Game().Looks().UpdatePet(pb);
}

void UpdateUiSaodenPlayer(const PBIntLong& pb) {
    Game().Looks().UpdateSaoDenUi(pb);
}

// Despite being a cooldown, this is kept by `Looks()` and does not pass through `Cooldowns()`.
void UpdateCooldownDanhThuong(const PBIntLong& pb) {
    Game().Looks().UpdateCooldownDanhThuong(pb);
}

// Published instead of passed to a state object, so this code does not know who listens.
// Subscribers receive a `HopTheInfo`, not the protocol record.
void UseHopThe(const PBBool& pb) {
    PubSub::Scope(PlayerScope).Publish(HopTheInfo(pb));
}

void RegisterLooks(WorldHandlerTable& table) {
    table.On(USE_DANH_HIEU, AfterJoin(UseDanhHieu));
    table.On(USE_THAM_BAY, AfterJoin(PlayerUseThamBay));
    table.On(UPDATE_FLAG_GUILD, AfterJoin(UpdateFlagGuild));
    table.On(USE_HAO_QUANG, AfterJoin(UseAura));
    table.On(USE_BANG_TEN, AfterJoin(UseBangTen));
    table.On(UPDATE_SKIN, AfterJoin(useSkin));
    table.On(USE_PET, AfterJoin(UsePet));
    table.On(PICK_UP_SVO_DEN, AfterJoin(UpdateUiSaodenPlayer));
    table.On(UPDATE_COOLDOWN_DANH_THUONG, AfterJoin(UpdateCooldownDanhThuong));
    // Parting is a record of defaults.
    table.OnOrDefault(HOP_THE, AfterJoin(UseHopThe));
    table.Note(CHARACTER_UPDATE_SKIN, "PBIntLong");
    table.Note(NEW_DANH_HIEU, "NewDanhHieu ");
}

void SetFlagId(const PBIntLong& pb) {
    Game().Pk().HandleSetFlagPlayer(pb);
}

void PlayerAskPK(const PBIntLong& pb) {
    Game().Pk().Handle_PlayerAskPK(pb);
}

// Accepting and ending a PK come as a pair of longs, while the request and the flag come as an int
// and a long. The four handlers are therefore not interchangeable, though they look alike.
void PlayerAcceptPK(const PBLongLong& pb) {
    Game().Pk().Handle_PlayerAcceptPK(pb);
}

void RemoveStatePK(const PBLongLong& pb) {
    Game().Pk().Handle_RemoveStatePK(pb);
}

void PlayerDie(const PBLong& pb) {
    Game().Units().HandlePlayerDie(pb.Value);
}

// Revives the player first and then fills the HP. Only the id is taken from the message, so full
// HP is set here and not read from the server.
void PlayerRevival(const PBLong& player) {
    Game().Units().PlayerRevival(player.Value);
    Game().Units().SetFullHpPlayer(player.Value);
}

void RegisterPk(WorldHandlerTable& table) {
    table.On(SET_FLAG_ID, AfterJoin(SetFlagId));
    table.On(PLAYER_ASK_PK, AfterJoin(PlayerAskPK));
    table.On(PLAYER_ACCEPT_PK, AfterJoin(PlayerAcceptPK));
    table.On(PLAYER_REMOVE_STATE_PK, AfterJoin(RemoveStatePK));
    table.On(PLAYER_DIE, AfterJoin(PlayerDie));
    table.On(REVIVAL, AfterJoin(PlayerRevival));
}

void InfoVeTinh(const VeTinhInfoPB& pb) {
    PubSub::Scope(PlayerScope).Publish(VeTinhInfo(pb));
}

// One message does two things: the visual appears, then the popup opens with the same key and
// value. `RemoveRongVisual` later takes away the visual only and leaves the popup alone.
void GoiRongThanhCong(const PBIntLong& pb) {
    Game().Extras().SpawnRongVisual(pb);
    Game().Extras().ShowPopupDieuUoc(pb.Key, pb.Value);
}

void RemoveRongVisual(const PBIntLong& pb) {
    Game().Extras().RemoveRongVisual(pb);
}

void RegisterSummons(WorldHandlerTable& table) {
    table.On(INFO_VE_TINH, AfterJoin(InfoVeTinh));
    table.On(TRIEU_HOI_RONG_THAN, AfterJoin(GoiRongThanhCong));
    table.On(REMOVE_RONG_THAN, AfterJoin(RemoveRongVisual));
}

} // namespace

void RegisterCharacterHandlers(HandlerTable& table) {
    // This wrapper lives only as long as the call; the registrations have to outlast it in
    // `table`. No id appears in two groups, so their order does not matter.
    WorldHandlerTable world(table);
    RegisterNumbers(world);
    RegisterLooks(world);
    RegisterPk(world);
    RegisterSummons(world);
}

} // namespace solvarin::GameSocketHandler
