#pragma once

#include "core/catalogues/RankingState.hpp"
#include "core/catalogues/TypeBattle.hpp"

#include <optional>
#include <span>
#include <string_view>

namespace solvarin {

/// One reward that an event's info page shows; a count of 0 shows none.
struct EventReward {
    std::int32_t item;
    std::int32_t count;
};

/// What tells the registration events apart: the arena, the two tournaments, the clan war and the squad war run
/// the same tab, pages and rules with these values.
struct RegistrationEvent {
    TypeBattle mode;
    std::string_view title;
    std::string_view about;
    std::span<const EventReward> rewards;
    /// The weekly board, or the squad war's daily one, with its title.
    RankingState firstBoard;
    std::string_view firstTitle;
    std::optional<RankingState> monthBoard;
    /// Registers, or joins.
    void (*join)();
    /// The clan war: the clan master registers, and clans are counted.
    bool byGuild = false;
    /// The squad war: every state that it hears goes to the debug log.
    bool logsStates = false;
};

namespace RegistrationEvents {

extern const RegistrationEvent Arena;
extern const RegistrationEvent JuniorTournament;
extern const RegistrationEvent PremierTournament;
extern const RegistrationEvent ClanWar;
extern const RegistrationEvent SquadWar;

} // namespace RegistrationEvents

} // namespace solvarin
