#pragma once

#include "world/WorldPart.hpp"
#include "world/model/PartyInfo.hpp"

#include <cstdint>
#include <optional>

namespace solvarin {

/// The player's party, with its members' HP and name colours; reached as `Game().Party()`.
class PartyState : public WorldPart {
public:
    using WorldPart::WorldPart;

    /// Null without a party.
    const PartyInfo* GetPartyInfo() const { return _partyInfo ? &*_partyInfo : nullptr; }

    /// Takes the login record's party, and tells nobody.
    void Init(const ToDoiInfoPB& pb);

    // What the server says. No record means that the party is gone.
    void CallSub_InfoParty(const ToDoiInfoPB* pb);
    void CallSub_AddPlayerParty(const InfoCharacterPB& pb);
    void CallSub_RemovePlayerParty(std::int64_t playerId);
    void CallSub_DisbandParty();

    /// Colours the members' names and publishes the party, if there is one.
    void CallSub_InfoParty();
    void ChangeColorPlayerNameParty();

    /// The same, after taking the HP of the members who are on the map.
    void TakeHpFromMap();

    /// Ignores one who is no member. A maximum of 0 or less keeps the old one.
    void Call_UpdateHpPlayerParty(std::int64_t playerId, std::int64_t currentHp, std::int64_t maxHp);
    void Call_UpdateMyHpPlayerParty(std::int64_t currentHp, std::int64_t maxHp);

private:
    void Publish();
    bool TakeHpFromMap(std::int64_t playerId);

    std::optional<PartyInfo> _partyInfo;
};

} // namespace solvarin
