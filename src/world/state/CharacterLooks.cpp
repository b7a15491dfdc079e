/*
 * Applies the server's changes of appearance, pets and speed to the characters in the scene. In
 * the `PBIntLong` messages, `Value` is the id of the character concerned and `Key` the new
 * setting. A handler looks the player up and skips the visual part when there is none. News about
 * the local player may also go to its own properties or to the hub. A skin change additionally
 * pauses a running autoplay, which a delayed task sets going again.
 */
#include "world/state/CharacterLooks.hpp"

#include "characters/PlayerManager.hpp"
#include "characters/disciples/UeThoManager.hpp"
#include "characters/pets/PetManager.hpp"
#include "combat/autoplay/AutoPlayControl.hpp"
#include "engine/Engine.hpp"
#include "protocol/records/GuildRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/UiManager.hpp"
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

Player* CharacterLooks::Find(std::int64_t playerId) const {
    return _game.Players().GetPlayerById(playerId);
}

const PlayerProperties* CharacterLooks::FindProperties(std::int64_t playerId) const {
    const Player* player = Find(playerId);
    return player ? &player->GetProperties() : nullptr;
}

void CharacterLooks::ChangeColorDisplayName(std::int64_t playerId, TypeDisplayName type) {
    if (Player* player = Find(playerId)) {
        player->ChangeColorDisplayName(type);
    }
}

void CharacterLooks::UpdateDanhHieu(const PBIntLong& pb) {
    if (Player* player = Find(pb.Value)) {
        player->HandleShowDanhHieu(pb.Key);
    }
    // Kept apart from the lookup above, so the hub hears of the player's own title even when no
    // `Player` is found.
    if (_game.Me().IsMe(pb.Value)) {
        _game.Hub().NotifyDanhHieu(pb.Key);
    }
}

void CharacterLooks::UpdateAura(const PBIntLong& pb) {
    if (Player* player = Find(pb.Value)) {
        player->HandleShowAura(pb.Key);
    }
}

void CharacterLooks::UpdateBangTen(const PBIntLong& pb) {
    if (Player* player = Find(pb.Value)) {
        player->HandleShowBangTen(pb.Key);
    }
}

void CharacterLooks::UpdateGuildId(const UpdateGuildIdPB& pb) {
    if (Player* player = Find(pb.playerId)) {
        player->HandleShowNameGuild(pb.nameGuild);
    }
}

void CharacterLooks::UpdateFlagGuild(const PBIntLong& pb) {
    if (Player* player = Find(pb.Value)) {
        player->UpdateFlagGuild(pb.Key);
    }
}

void CharacterLooks::UpdateSaoDenUi(const PBIntLong& pb) {
    if (_game.Me().IsMe(pb.Value)) {
        // Stored in the own properties even when no `Player` is found to show it.
        _game.Me().GetMyProperties().idSaoDen = pb.Key;
    }
    if (Player* player = Find(pb.Value)) {
        player->UpdateSaoDenUi(pb.Key);
    }
}

// Matches by guild name and clears it on all players who carry it, with no message per member.
void CharacterLooks::Checkkk(std::string_view nameDisband) {
    for (const auto& player : _game.Players()) {
        if (player->GetNameGuild() == nameDisband) {
            player->HandleShowNameGuild("");
        }
    }
}

// The id may belong to a player or to a disciple, so both are tried; for a disciple the list in
// the interface is updated too.
void CharacterLooks::CallChangeSkin(const PBIntLong& pb) {
    CallSub_UpdateSkinPlayer(pb);
    if (UeTho* disciple = _game.UeThos().GetUeThoById(pb.Value)) {
        _game.uiManager().Disciples().UpdateSkinDeTu(pb.Value, pb.Key);
        disciple->ChangeSkin(pb.Key);
    }
}

void CharacterLooks::CallSub_UpdateSkinPlayer(const PBIntLong& pb) {
    // Farming is halted before the new skin is set, and only if autoplay was running; otherwise no
    // resume task is started.
    if (_game.Me().IsMe(pb.Value) && _game.AutoPlay().IsRunning()) {
        _isChangeSkin = true;
        Service<AutoScript>().AutoFarm = false;
        StartTask(this, ResumeAutoPlay());
    }
    if (Player* player = Find(pb.Value)) {
        player->SetSkin(pb.Key);
    }
    if (_game.Me().IsMe(pb.Value)) {
        _game.Hub().NotifySkinPlayer(_game.Me().GetMyCharacter(), pb.Key);
    }
}

Routine CharacterLooks::ResumeAutoPlay() {
    co_await WaitMs(SkinChangeMs);
    _game.Players().UnFreezeMyPlayer();
    // The flag is cleared before autoplay is set running again, so the change counts as finished
    // by then.
    _isChangeSkin = false;
    // The player may have switched it off meanwhile.
    _game.AutoPlay().SetRunning(_game.AutoPlay().State().AutoIsOn);
}

void CharacterLooks::UpdateThamBay(const PBIntLong& pb) {
    if (Player* player = Find(pb.Value)) {
        player->SetSkinFly(pb.Key);
    }
}

void CharacterLooks::UpdatePet(const PBIntLong& pb) {
    const Player* owner = Find(pb.Value);
    if (!owner) {
        return;
    }
    // The id is recorded even if the owner has no transform to attach a pet to. A `Key` of 0 means
    // no pet, and leads to the removal below.
    owner->GetProperties().PetId = pb.Key;
    if (Node* master = owner->GetTransform(); master && pb.Key != 0) {
        _game.Pets().AddPet({pb.Value, pb.Key}, *master);
    } else {
        _game.Pets().RemovePet(pb.Value);
    }
}

void CharacterLooks::ChangeSpeedPlayer(std::int64_t playerId, float ratio) {
    if (Player* player = Find(playerId)) {
        player->ChangeSpeed(ratio);
    }
}

void CharacterLooks::ChangeSpeedMyPlayer(float ratio) {
    ChangeSpeedPlayer(_game.Me().GetMyId(), ratio);
}

void CharacterLooks::UpdateCooldownDanhThuong(const PBIntLong& pb) {
    if (Player* player = Find(pb.Value)) {
        player->UpdateCooldownDanhThuong(pb.Key);
    }
}

} // namespace solvarin
