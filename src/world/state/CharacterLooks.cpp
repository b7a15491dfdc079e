#include "world/state/CharacterLooks.hpp"

#include "protocol/records/GuildRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {
namespace {

constexpr std::int64_t SkinChangeMs = 500;

} // namespace

CharacterLooks& GameManager::Looks() {
    return Part<CharacterLooks>();
}

const PlayerProperties* CharacterLooks::FindProperties(std::int64_t playerId) const {
    // WIRE(characters): the record of _game.Players().GetPlayerById(playerId) for another's id
    return _game.Me().IsMe(playerId) ? &_game.Me().GetMyProperties() : nullptr;
}

void CharacterLooks::ChangeColorDisplayName(std::int64_t /*playerId*/, TypeDisplayName /*type*/) {
    // WIRE(characters): ChangeColorDisplayName(type) on that player
}

void CharacterLooks::UpdateDanhHieu(const PBIntLong& pb) {
    // WIRE(characters): HandleShowDanhHieu(pb.Key) on the player pb.Value
    if (_game.Me().IsMe(pb.Value)) {
        _game.Hub().NotifyDanhHieu(pb.Key);
    }
}

void CharacterLooks::UpdateAura(const PBIntLong& /*pb*/) {
    // WIRE(characters): HandleShowAura(pb.Key) on the player pb.Value
}

void CharacterLooks::UpdateBangTen(const PBIntLong& /*pb*/) {
    // WIRE(characters): HandleShowBangTen(pb.Key) on the player pb.Value
}

void CharacterLooks::UpdateGuildId(const UpdateGuildIdPB& /*pb*/) {
    // WIRE(characters): HandleShowNameGuild(pb.nameGuild) on the player pb.playerId
}

void CharacterLooks::UpdateFlagGuild(const PBIntLong& /*pb*/) {
    // WIRE(characters): UpdateFlagGuild(pb.Key) on the player pb.Value
}

void CharacterLooks::UpdateSaoDenUi(const PBIntLong& pb) {
    if (_game.Me().IsMe(pb.Value)) {
        _game.Me().GetMyProperties().idSaoDen = pb.Key;
    }
    // WIRE(characters): UpdateSaoDenUi(pb.Key) on the player pb.Value
}

void CharacterLooks::Checkkk(std::string_view /*nameDisband*/) {
    // WIRE(characters): HandleShowNameGuild("") on every player whose GetNameGuild() is nameDisband
}

void CharacterLooks::CallChangeSkin(const PBIntLong& pb) {
    CallSub_UpdateSkinPlayer(pb);
    // WIRE(disciples): if pb.Value is a disciple on the map, Ui().Disciples().UpdateSkinDeTu(pb.Value, pb.Key), then
    // ChangeSkin(pb.Key) on that unit
}

void CharacterLooks::CallSub_UpdateSkinPlayer(const PBIntLong& pb) {
    // WIRE(effects): for my id while auto-play is on: _isChangeSkin = true, AutoScript's AutoFarm = false and
    // StartTask(this, ResumeAutoPlay())
    // WIRE(characters): SetSkin(pb.Key) on the player pb.Value
    if (_game.Me().IsMe(pb.Value)) {
        _game.Hub().NotifySkinPlayer(_game.Me().GetMyCharacter(), pb.Key);
    }
}

Routine CharacterLooks::ResumeAutoPlay() {
    co_await WaitMs(SkinChangeMs);
    // WIRE(characters): UnFreezeControlMyPlayer() on my player
    _isChangeSkin = false;
    // WIRE(effects): AutoScript's AutoFarm = true, and the HUD's auto toggle on without its event
}

void CharacterLooks::UpdateThamBay(const PBIntLong& /*pb*/) {
    // WIRE(characters): SetSkinFly(pb.Key) on the player pb.Value
}

void CharacterLooks::UpdatePet(const PBIntLong& /*pb*/) {
    // WIRE(world): for a key other than 0 and an owner pb.Value on the map, Pets().AddPet({pb.Value, pb.Key}, the
    // owner's node); else Pets().RemovePet(pb.Value)
}

void CharacterLooks::ChangeSpeedPlayer(std::int64_t /*playerId*/, float /*ratio*/) {
    // WIRE(characters): ChangeSpeed(ratio) on that player
}

void CharacterLooks::ChangeSpeedMyPlayer(float ratio) {
    ChangeSpeedPlayer(_game.Me().GetMyId(), ratio);
}

void CharacterLooks::UpdateCooldownDanhThuong(const PBIntLong& /*pb*/) {
    // WIRE(characters): UpdateCooldownDanhThuong(pb.Key) on the player pb.Value
}

} // namespace solvarin
