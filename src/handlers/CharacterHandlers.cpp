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

void PlayerRevival(const PBLong& player) {
    Game().Units().PlayerRevival(player.Value);
    Game().Units().SetFullHpPlayer(player.Value);
}

void GoiRongThanhCong(const PBIntLong& pb) {
    Game().Extras().SpawnRongVisual(pb);
    Game().Extras().ShowPopupDieuUoc(pb.Key, pb.Value);
}

void RegisterNumbers(WorldHandlerTable& table) {
    table.On(UPDATE_PROPS, AfterJoin([](const auto& pb) { Game().Me().SetUpdateMyProperties(pb); }));
    table.On(UPDATE_HP, AfterJoin([](const auto& pb) { Game().Units().ChangeHpPlayerCurrent(pb); }));
    table.On(UPDATE_MANA,
             AfterJoin([](const auto& pb) { Game().Cooldowns().ChangeManaMyPlayerCurrent(pb.currentValue); }));
    table.On(UPDATE_EXP, AfterJoin([](const auto& pb) { Game().Me().UpdateExpPlayer(pb); }));
    table.On(LEVEL_UP, AfterJoin([](const auto& pb) { Game().Units().ChangeLevelMyPlayer(pb); }));
    table.On(UPDATE_POINT_UP, AfterJoin([](const auto& pb) { Game().Me().UpdateMyAttributes(pb); }));
    table.OnOrDefault(UPDATE_DIEM_TAN_AC, [](const auto& pb) { Game().Me().UpdateDiemTanAc(pb.Value); });
    table.On(INFO_DAU_THAN, AfterJoin([](const auto& pb) { Game().Progress().UpdateDauThan(pb); }));
    table.Note(UPGRADE_CHARACRER, "TotalUpgradeCharacter UpgradeCapNhanVatPB");
    table.Ignore(INFO_MAIN_CHARACTER);
    table.Ignore(INFO_CHARACTER_DATA);
    table.Ignore(UPDATE_MAIN_CHAR);
    table.Ignore(EXP_FLY);
}

auto ChangeLooks(void (CharacterLooks::*change)(const PBIntLong&)) {
    return AfterJoin([change](const PBIntLong& pb) { (Game().Looks().*change)(pb); });
}

void RegisterLooks(WorldHandlerTable& table) {
    table.On(USE_DANH_HIEU, ChangeLooks(&CharacterLooks::UpdateDanhHieu));
    table.On(USE_THAM_BAY, ChangeLooks(&CharacterLooks::UpdateThamBay));
    table.On(UPDATE_FLAG_GUILD, ChangeLooks(&CharacterLooks::UpdateFlagGuild));
    table.On(USE_HAO_QUANG, ChangeLooks(&CharacterLooks::UpdateAura));
    table.On(USE_BANG_TEN, ChangeLooks(&CharacterLooks::UpdateBangTen));
    table.On(UPDATE_SKIN, ChangeLooks(&CharacterLooks::CallChangeSkin));
    table.On(USE_PET, ChangeLooks(&CharacterLooks::UpdatePet));
    table.On(PICK_UP_SVO_DEN, ChangeLooks(&CharacterLooks::UpdateSaoDenUi));
    table.On(UPDATE_COOLDOWN_DANH_THUONG, ChangeLooks(&CharacterLooks::UpdateCooldownDanhThuong));
    // Parting is a record of defaults.
    table.OnOrDefault(HOP_THE, AfterJoin([](const auto& pb) { PubSub::Scope(PlayerScope).Publish(HopTheInfo(pb)); }));
    table.Note(CHARACTER_UPDATE_SKIN, "PBIntLong");
    table.Note(NEW_DANH_HIEU, "NewDanhHieu ");
}

void RegisterPk(WorldHandlerTable& table) {
    table.On(SET_FLAG_ID, AfterJoin([](const auto& pb) { Game().Pk().HandleSetFlagPlayer(pb); }));
    table.On(PLAYER_ASK_PK, AfterJoin([](const auto& pb) { Game().Pk().Handle_PlayerAskPK(pb); }));
    table.On(PLAYER_ACCEPT_PK, AfterJoin([](const auto& pb) { Game().Pk().Handle_PlayerAcceptPK(pb); }));
    table.On(PLAYER_REMOVE_STATE_PK, AfterJoin([](const auto& pb) { Game().Pk().Handle_RemoveStatePK(pb); }));
    table.On(PLAYER_DIE, AfterJoin([](const auto& pb) { Game().Units().HandlePlayerDie(pb.Value); }));
    table.On(REVIVAL, AfterJoin(PlayerRevival));
}

void RegisterSummons(WorldHandlerTable& table) {
    table.On(INFO_VE_TINH, AfterJoin([](const auto& pb) { PubSub::Scope(PlayerScope).Publish(VeTinhInfo(pb)); }));
    table.On(TRIEU_HOI_RONG_THAN, AfterJoin(GoiRongThanhCong));
    table.On(REMOVE_RONG_THAN, AfterJoin([](const auto& pb) { Game().Extras().RemoveRongVisual(pb); }));
}

} // namespace

void RegisterCharacterHandlers(HandlerTable& table) {
    WorldHandlerTable world(table);
    RegisterNumbers(world);
    RegisterLooks(world);
    RegisterPk(world);
    RegisterSummons(world);
}

} // namespace solvarin::GameSocketHandler
