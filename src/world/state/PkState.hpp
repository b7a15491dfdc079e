#pragma once

#include "protocol/RecordsFwd.hpp"
#include "world/WorldPart.hpp"

#include <cstdint>

namespace solvarin {

/// Duels, and the PK flags of the characters on the map; reached as `Game().Pk()`.
class PkState : public WorldPart {
public:
    using WorldPart::WorldPart;

    /// The key is the flag, the value the character.
    void HandleSetFlagPlayer(const PBIntLong& pb);

    /// The value is the challenger.
    void Handle_PlayerAskPK(const PBIntLong& pb);

    // A duel between the two characters begins, and ends.
    void Handle_PlayerAcceptPK(const PBLongLong& pb);
    void Handle_RemoveStatePK(const PBLongLong& pb);

    /// Publishes the local character's flag.
    void CallSub_FlagMyPlayer();

private:
    static constexpr std::int32_t NoTeam = -1;

    bool IsMyDuel(const PBLongLong& duel) const;
    std::int64_t OpponentIn(const PBLongLong& duel) const;

    /// The local character's flag while that is a team's.
    std::int32_t _myFlagPk = NoTeam;
};

} // namespace solvarin
