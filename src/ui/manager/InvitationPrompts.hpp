#pragma once

#include "engine/base/Object.hpp"

#include <cstdint>
#include <string_view>

namespace solvarin {

struct PlayerProperties;

/// The yes/no questions that other players put to this one; reached as `Ui().Prompts()`. Names are shown literally.
/// A question that comes while another is on show is lost, and one that runs out gets no answer.
class InvitationPrompts : public Object {
public:
    void ShowPopupInviteToDoi(std::int64_t id, std::string_view name);
    void ShowPopupInviteBangHoi(std::int32_t guildId, std::string_view name);
    void ShowPopupInviteTrade(std::int64_t id, std::string_view name);
    void AddHandlePopupPk(const PlayerProperties& challenger);

    /// Someone asks to join the party. Approved at once unless the leader has chosen to be asked.
    void ShowPartyApplication(std::int64_t id, std::string_view name);

    /// The party's leader has opened a camp of that `TypeBattle`.
    void ShowCampInvitation(std::int32_t campKind, std::string_view leaderName);

    // Accept a trade or a duel, which needs a clear screen.
    void AcecpGiaoDich(std::int64_t id);
    void AcecpGiaoChien(std::int64_t id);
};

} // namespace solvarin
