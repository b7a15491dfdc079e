#pragma once

#include "core/catalogues/CharacterKinds.hpp"
#include "protocol/RecordsFwd.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace solvarin {

/// One member of the party. The names are plain text, not markup.
struct PartyInfoCharacter {
    PartyInfoCharacter() = default;
    explicit PartyInfoCharacter(const InfoCharacterPB& pb);
    PartyInfoCharacter(const InfoCharacterPB& pb, std::int64_t masterId, std::int64_t myId);

    std::int64_t PlayerId = 0;
    std::int32_t PlayerCharacter = 0;
    TypeClassCharacter PlayerClass{};
    std::string PlayerName;
    std::int32_t PlayerLevel = 0;
    std::int32_t PlayerSkinId = 0;
    bool PlayerIsOnline = false;
    std::string GuildName;
    bool PlayerIsMaster = false;
    bool IsLocalPlayer = false;
    std::int64_t CurrentHp = 0;
    std::int64_t MaxHp = 1; ///< 1 until it is known.
};

/// The player's party, in the server's order.
struct PartyInfo {
    PartyInfo() = default;
    PartyInfo(const ToDoiInfoPB& pb, std::int64_t myId);

    PartyInfoCharacter* Find(std::int64_t playerId);
    bool Contains(std::int64_t playerId) const;

    std::int64_t MasterId = 0;
    std::vector<PartyInfoCharacter> Friends;
    bool Lock = false; ///< Takes no applications.
};

} // namespace solvarin
