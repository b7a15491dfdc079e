#pragma once

#include "characters/model/TypeDisplayName.hpp"
#include "engine/routines/Routine.hpp"
#include "protocol/RecordsFwd.hpp"
#include "world/WorldPart.hpp"

#include <cstdint>
#include <string_view>

namespace solvarin {

class Player;
struct PlayerProperties;

/// The server's changes to how any character looks and moves; reached as `Game().Looks()`.
/// In a `PBIntLong` the key is the new value and the value names the character. One who is not on the map is ignored.
class CharacterLooks : public WorldPart {
public:
    using WorldPart::WorldPart;

    /// The record of a character on the map, the local one included; else null.
    const PlayerProperties* FindProperties(std::int64_t playerId) const;

    void ChangeColorDisplayName(std::int64_t playerId, TypeDisplayName type);

    // The name plate: title, aura, frame, guild name, guild emblem and the black star.
    void UpdateDanhHieu(const PBIntLong& pb);
    void UpdateAura(const PBIntLong& pb);
    void UpdateBangTen(const PBIntLong& pb);
    void UpdateGuildId(const UpdateGuildIdPB& pb);
    void UpdateFlagGuild(const PBIntLong& pb);
    void UpdateSaoDenUi(const PBIntLong& pb);

    /// Takes the name of a disbanded guild off every name plate.
    void Checkkk(std::string_view nameDisband);

    /// The skin of a player or of a disciple.
    void CallChangeSkin(const PBIntLong& pb);
    void CallSub_UpdateSkinPlayer(const PBIntLong& pb);
    void UpdateThamBay(const PBIntLong& pb);
    void UpdatePet(const PBIntLong& pb);

    /// True while auto-play is only paused, for a change of the local character's skin.
    bool IsChangingSkin() const { return _isChangeSkin; }

    void ChangeSpeedPlayer(std::int64_t playerId, float ratio);
    void ChangeSpeedMyPlayer(float ratio);
    void UpdateCooldownDanhThuong(const PBIntLong& pb);

private:
    Player* Find(std::int64_t playerId) const;
    Routine ResumeAutoPlay();

    bool _isChangeSkin = false;
};

} // namespace solvarin
