/*
 * Applies PK flags to the characters on the map and runs the start and end of duels. Every flag
 * change, including those a duel brings, goes through `HandleSetFlagPlayer`, which treats the
 * local character and others differently. `_myFlagPk` remembers the local team between messages,
 * since whether another character's team flag is hostile depends on it.
 */
#include "world/state/PkState.hpp"

#include "characters/PlayerManager.hpp"
#include "characters/disciples/UeThoManager.hpp"
#include "combat/targeting/OnClickManager.hpp"
#include "core/catalogues/PkFlag.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "ui/manager/InvitationPrompts.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/CharacterLooks.hpp"
#include "world/state/LocalCharacter.hpp"
#include "world/state/PartyState.hpp"

namespace solvarin {

PkState& GameManager::Pk() {
    return Part<PkState>();
}

void PkState::HandleSetFlagPlayer(const PBIntLong& pb) {
    const std::int32_t flag = pb.Key;
    const bool isTeam = flag >= PkFlag::FirstTeam;
    if (_game.Me().IsMe(pb.Value)) {
        _game.Players().GetMyPlayer().SetFlag(flag, !isTeam);
        // A flag below `FirstTeam` resets this to `NoTeam`, so leaving a team needs no message of
        // its own.
        _myFlagPk = isTeam ? flag : NoTeam;
        CallSub_FlagMyPlayer();
    } else {
        // Among teams, a different flag makes an enemy: with the local flag at 9, another 9 is a
        // friend and a 10 is not. Below the team flags, anything above `Peace` is hostile.
        const bool isHostile = isTeam ? flag != _myFlagPk : flag > PkFlag::Peace;
        _game.Players().UpdateFlagPlayer(pb.Value, flag, isHostile, _game.Party().GetPartyInfo());
    }
}

void PkState::Handle_PlayerAskPK(const PBIntLong& pb) {
    // A challenger whose properties are not found brings up no prompt.
    if (const PlayerProperties* challenger = _game.Looks().FindProperties(pb.Value)) {
        _game.uiManager().Prompts().AddHandlePopupPk(*challenger);
    }
}

void PkState::Handle_PlayerAcceptPK(const PBLongLong& pb) {
    if (!IsMyDuel(pb)) {
        return;
    }
    // One of the two is the local character, so these calls take one branch of
    // `HandleSetFlagPlayer` each.
    HandleSetFlagPlayer({.Key = PkFlag::Duel, .Value = pb.Key});
    HandleSetFlagPlayer({.Key = PkFlag::Duel, .Value = pb.Value});
    CanvasNotice::Instance()->ShowTextNotice("Trận đấu bắt đầu");
    Player* opponent = _game.Players().GetPlayerById(OpponentIn(pb));
    // The flags and the notice stand even if the opponent cannot be found; only selecting and
    // targeting are skipped.
    if (!opponent) {
        return;
    }
    opponent->OnPlayerSelected();
    opponent->ChangeColorDisplayName(TypeDisplayName::PlayerKiller);
    const UeTho* disciple = _game.UeThos().GetUeTho(opponent->GetPlayerID());
    _game.OnClick().SetTargetForus({opponent->GetOnClickTarget(), disciple ? disciple->GetOnClickTarget() : nullptr});
}

void PkState::Handle_RemoveStatePK(const PBLongLong& pb) {
    // The key is the winner and the value the loser.
    HandleSetFlagPlayer({.Key = PkFlag::DuelWon, .Value = pb.Key});
    HandleSetFlagPlayer({.Key = PkFlag::DuelLost, .Value = pb.Value});
    _game.Looks().ChangeColorDisplayName(_game.Me().GetMyId(), TypeDisplayName::LocalPlayer);
    _game.Looks().ChangeColorDisplayName(OpponentIn(pb), TypeDisplayName::NormalPlayer);
    // The end of a duel between two others leaves the player's own target alone.
    if (IsMyDuel(pb)) {
        _game.OnClick().SetTargetForus({});
    }
}

void PkState::CallSub_FlagMyPlayer() {
    _game.Hub().NotifyFlagPlayer(_game.Me().GetMyProperties().FlagID);
}

bool PkState::IsMyDuel(const PBLongLong& duel) const {
    return _game.Me().IsMe(duel.Key) || _game.Me().IsMe(duel.Value);
}

std::int64_t PkState::OpponentIn(const PBLongLong& duel) const {
    // The server may name the two in either order: for local id 5, both {5, 9} and {9, 5} give 9.
    return _game.Me().IsMe(duel.Key) ? duel.Value : duel.Key;
}

} // namespace solvarin
