/*
 * Holds the local player's party as an optional value, where no value means no party, and keeps
 * the hub and the colours of the members' names in line with it. Server records replace the party,
 * add or remove a member, or end it. HP changes all go through `Call_UpdateHpPlayerParty`, which
 * recolours and publishes after each one, so a caller that has changed HP needs no publishing of
 * its own.
 */
#include "world/state/PartyState.hpp"

#include "characters/PlayerManager.hpp"
#include "core/PlayerEvents.hpp"
#include "protocol/records/SocialRecords.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/CharacterLooks.hpp"
#include "world/state/LocalCharacter.hpp"

#include <algorithm>

namespace solvarin {

PartyState& GameManager::Party() {
    return Part<PartyState>();
}

void PartyState::Init(const ToDoiInfoPB& pb) {
    // Replaces the whole party, so HP learned from the map is lost until `TakeHpFromMap` runs
    // again.
    _partyInfo.emplace(pb, _game.Me().GetMyId());
}

void PartyState::CallSub_InfoParty(const ToDoiInfoPB* pb) {
    if (!pb) {
        CallSub_DisbandParty();
        return;
    }
    Init(*pb);
    TakeHpFromMap();
}

void PartyState::TakeHpFromMap() {
    if (!_partyInfo) {
        return;
    }
    // Goes over a copy, because each call publishes the party before the loop is done; a change to
    // `Friends` in between would otherwise break the iteration.
    for (const PartyInfoCharacter& member : std::vector(_partyInfo->Friends)) {
        TakeHpFromMap(member.PlayerId);
    }
    // Needed even after the loop: if no member is on the map, nothing has been published yet.
    CallSub_InfoParty();
}

void PartyState::CallSub_AddPlayerParty(const InfoCharacterPB& pb) {
    const MyPlayerProperties& me = _game.Me().GetMyProperties();
    // The first member to join creates the party, with the local player as its master.
    if (!_partyInfo) {
        _partyInfo.emplace().MasterId = me.PlayerID;
        _game.Looks().ChangeColorDisplayName(me.PlayerID, TypeDisplayName::PartyPlayer);
    }
    // A repeated message for the same player refreshes the HP below but adds no second entry.
    if (!_partyInfo->Contains(pb.playerId)) {
        _partyInfo->Friends.emplace_back(pb);
    }
    Call_UpdateMyHpPlayerParty(me.HeathPointCur, me.HeathPointMax);
    // A member who is not on the map starts at 0 of 1. The maximum has to be positive, since 0
    // would be ignored. Either way the update finds the member just added, and so publishes the
    // party.
    if (!TakeHpFromMap(pb.playerId)) {
        Call_UpdateHpPlayerParty(pb.playerId, 0, 1);
    }
}

void PartyState::CallSub_RemovePlayerParty(std::int64_t playerId) {
    // When the local player is the one removed, the whole party is gone for this client.
    if (_game.Me().IsMe(playerId)) {
        CallSub_DisbandParty();
        return;
    }
    if (!_partyInfo) {
        return;
    }
    std::erase_if(_partyInfo->Friends, [playerId](const auto& member) { return member.PlayerId == playerId; });
    if (Player* player = _game.Players().GetPlayerById(playerId)) {
        player->UpdateColorDisplayName();
    }
    Publish();
}

void PartyState::CallSub_DisbandParty() {
    // The party is moved out and the member emptied first, so `GetPartyInfo` returns null while
    // the names get their normal colours back.
    if (const std::optional<PartyInfo> party = std::exchange(_partyInfo, std::nullopt)) {
        for (const PartyInfoCharacter& member : party->Friends) {
            _game.Looks().ChangeColorDisplayName(member.PlayerId, TypeDisplayName::NormalPlayer);
        }
        _game.Looks().ChangeColorDisplayName(_game.Me().GetMyId(), TypeDisplayName::LocalPlayer);
    }
    // Sent even when there was no party to end.
    PubSub::Scope(PlayerScope).Publish(ToDoiGiaiTanInfo{});
}

void PartyState::CallSub_InfoParty() {
    ChangeColorPlayerNameParty();
    Publish();
}

void PartyState::ChangeColorPlayerNameParty() {
    if (!_partyInfo) {
        return;
    }
    for (const PartyInfoCharacter& member : _partyInfo->Friends) {
        _game.Looks().ChangeColorDisplayName(member.PlayerId, TypeDisplayName::PartyPlayer);
    }
}

void PartyState::Call_UpdateHpPlayerParty(std::int64_t playerId, std::int64_t currentHp, std::int64_t maxHp) {
    PartyInfoCharacter* member = _partyInfo ? _partyInfo->Find(playerId) : nullptr;
    if (!member) {
        return;
    }
    member->CurrentHp = currentHp;
    // An update of 50 with a maximum of 0 sets the current HP to 50 and keeps the maximum already
    // known.
    if (maxHp > 0) {
        member->MaxHp = maxHp;
    }
    CallSub_InfoParty();
}

void PartyState::Call_UpdateMyHpPlayerParty(std::int64_t currentHp, std::int64_t maxHp) {
    Call_UpdateHpPlayerParty(_game.Me().GetMyId(), currentHp, maxHp);
}

void PartyState::Publish() {
    if (_partyInfo) {
        _game.Hub().NotifyInfoParty(*_partyInfo, _game.Me().IsMe(_partyInfo->MasterId));
    }
}

bool PartyState::TakeHpFromMap(std::int64_t playerId) {
    const PlayerProperties* player = _game.Looks().FindProperties(playerId);
    if (player) {
        Call_UpdateHpPlayerParty(playerId, player->HeathPointCur, player->HeathPointMax);
    }
    return player != nullptr;
}

} // namespace solvarin
