#include "world/state/PkState.hpp"

#include "core/notices/CanvasNotice.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "ui/manager/InvitationPrompts.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/CharacterLooks.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {
namespace {

constexpr std::int32_t DuelFlag = 14;
constexpr std::int32_t FirstAfterDuelFlag = 15;
constexpr std::int32_t SecondAfterDuelFlag = 16;

/// From here on the server's flags stand for teams.
constexpr std::int32_t FirstTeamFlag = 100;

} // namespace

PkState& GameManager::Pk() {
    return Part<PkState>();
}

void PkState::HandleSetFlagPlayer(const PBIntLong& pb) {
    const std::int32_t flag = pb.Key;
    const bool isTeam = flag >= FirstTeamFlag;
    if (_game.Me().IsMe(pb.Value)) {
        _game.Me().GetMyProperties().FlagID = flag;
        // WIRE(characters): SetFlag(flag, !isTeam) on my player
        _myFlagPk = isTeam ? flag : NoTeam;
        CallSub_FlagMyPlayer();
    } else {
        // WIRE(characters): const bool isHostile = isTeam ? flag != _myFlagPk : flag > 0;
        // _game.Players().UpdateFlagPlayer(pb.Value, flag, isHostile, _game.Party().GetPartyInfo())
    }
}

void PkState::Handle_PlayerAskPK(const PBIntLong& pb) {
    if (const PlayerProperties* challenger = _game.Looks().FindProperties(pb.Value)) {
        _game.uiManager().Prompts().AddHandlePopupPk(*challenger);
    }
}

void PkState::Handle_PlayerAcceptPK(const PBLongLong& pb) {
    if (!IsMyDuel(pb)) {
        return;
    }
    HandleSetFlagPlayer({.Key = DuelFlag, .Value = pb.Key});
    HandleSetFlagPlayer({.Key = DuelFlag, .Value = pb.Value});
    CanvasNotice::Instance()->ShowTextNotice("Trận đấu bắt đầu");
    // WIRE(characters): OnPlayerSelected() on the player OpponentIn(pb)
    _game.Looks().ChangeColorDisplayName(OpponentIn(pb), TypeDisplayName::PlayerKiller);
    // WIRE(effects): if the opponent is on the map, _game.OnClick().SetTargetForus({its click target, and that of its
    // disciple if it has one on the map})
}

void PkState::Handle_RemoveStatePK(const PBLongLong& pb) {
    HandleSetFlagPlayer({.Key = FirstAfterDuelFlag, .Value = pb.Key});
    HandleSetFlagPlayer({.Key = SecondAfterDuelFlag, .Value = pb.Value});
    _game.Looks().ChangeColorDisplayName(_game.Me().GetMyId(), TypeDisplayName::LocalPlayer);
    _game.Looks().ChangeColorDisplayName(OpponentIn(pb), TypeDisplayName::NormalPlayer);
    // WIRE(effects): if IsMyDuel(pb), _game.OnClick().SetTargetForus with none
}

void PkState::CallSub_FlagMyPlayer() {
    _game.Hub().NotifyFlagPlayer(_game.Me().GetMyProperties().FlagID);
}

bool PkState::IsMyDuel(const PBLongLong& duel) const {
    return _game.Me().IsMe(duel.Key) || _game.Me().IsMe(duel.Value);
}

std::int64_t PkState::OpponentIn(const PBLongLong& duel) const {
    return _game.Me().IsMe(duel.Key) ? duel.Value : duel.Key;
}

} // namespace solvarin
