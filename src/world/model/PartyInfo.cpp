/*
 * Turns the server's party record into the client's member list and finds members in it by player
 * id. Each member is copied from its record, then marked as master or as the local player by
 * comparing ids.
 */
#include "world/model/PartyInfo.hpp"

#include "protocol/records/SocialRecords.hpp"

#include <algorithm>

namespace solvarin {

// Hit points are not taken from the record; they keep their defaults of 0 and 1.
PartyInfoCharacter::PartyInfoCharacter(const InfoCharacterPB& pb)
    : PlayerId(pb.playerId),
      PlayerCharacter(pb.Character),
      PlayerClass(UtilityCode::GetTypeClass(TypeCharacter{pb.Character})),
      PlayerName(pb.Name),
      PlayerLevel(pb.Level),
      PlayerSkinId(pb.skinId),
      PlayerIsOnline(pb.Online),
      GuildName(pb.guildName) {}

PartyInfoCharacter::PartyInfoCharacter(const InfoCharacterPB& pb, std::int64_t masterId, std::int64_t myId)
    : PartyInfoCharacter(pb) {
    PlayerIsMaster = PlayerId == masterId;
    IsLocalPlayer = PlayerId == myId;
}

PartyInfo::PartyInfo(const ToDoiInfoPB& pb, std::int64_t myId) : MasterId(pb.masterId), Lock(pb.Lock) {
    for (const InfoCharacterPB& member : pb.Friends) {
        Friends.emplace_back(member, MasterId, myId);
    }
}

// The pointer leads into `Friends`, so adding or removing members can invalidate it. Null means
// that the id is not in the party.
PartyInfoCharacter* PartyInfo::Find(std::int64_t playerId) {
    const auto member = std::ranges::find(Friends, playerId, &PartyInfoCharacter::PlayerId);
    return member == Friends.end() ? nullptr : &*member;
}

bool PartyInfo::Contains(std::int64_t playerId) const {
    return std::ranges::find(Friends, playerId, &PartyInfoCharacter::PlayerId) != Friends.end();
}

} // namespace solvarin
