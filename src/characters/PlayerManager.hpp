#pragma once
#include "characters/MyPlayer.hpp"
#include "world/WorldPart.hpp"

#include <set>
#include <unordered_map>

namespace solvarin {

struct PartyInfo;
struct TargetUIInfo;

/// Every character on the map, the local one first; reached as `Game().Players()`.
/// An id that matches nobody does nothing, or gives null, 0 or false.
class PlayerManager : public WorldPart {
public:
    explicit PlayerManager(GameManager& game);

    /// For `for (const auto& player : Game().Players())`; add and remove nobody meanwhile.
    auto begin() const { return _players.begin(); }
    auto end() const { return _players.end(); }
    int Count() const { return static_cast<int>(_players.size()); }

    /// The local character, on the record of `Game().Me()`. It is made on first use.
    MyPlayer& GetMyPlayer();
    /// Once the login record has given the local character its id.
    void AddMyPlayer();
    void InitMyAttributes(const DiemTiemNangDataPB& pb);
    /// Takes the local character's own entry in a map's record.
    bool UpdateMyPropertiesBasic(const OtherCharacterPB* pb) { return GetMyPlayer().UpdatePropertiesBasic(pb); }

    /// Adds another player, or gives one who is here the new record. `Player::InitVisual` then puts it on the map.
    Player& AddPlayer(PlayerProperties pp);
    void RemovePlayer(std::int64_t playerId);
    /// All but the local character.
    void RemoveAllPlayer();
    void RemoveMyPlayerVisual() { GetMyPlayer().Dispose(); }

    /// False for the local character.
    bool CheckExists(std::int64_t playerId) const { return FindRemote(playerId) != nullptr; }
    /// Finds the local character too.
    Player* GetPlayerById(std::int64_t playerId) const;
    Node* GetTransformMyPlayer() { return GetMyPlayer().GetTransform(); }
    Node* GetTransformPlayer(std::int64_t id) const;
    TypeCharacter GetMyCharaterType() { return GetMyPlayer().GetMyType(); }
    std::int32_t GetFlagPlayer(std::int64_t idPlayer) const;

    void FreezeMyPlayer() { GetMyPlayer().FreezeControlMyPlayer(); }
    void UnFreezeMyPlayer() { GetMyPlayer().UnFreezeControlMyPlayer(); }
    void FlipVisual(std::int64_t playerId, bool left);
    void FlipMyVisual(bool left) { GetMyPlayer().FlipVisual(left); }
    void HandleChatKhuVuc(std::int64_t id, std::string_view content);
    void OnPlayerSelected(const TargetUIInfo& data, std::int64_t playerID);
    void OffPlayerSelected(std::int64_t id);

    // What the server relays of other players. Positions are in world units.
    void UpdatePlayerInput(std::int64_t playerId, std::int32_t state);
    void UpdatePlayerIdle(std::int64_t playerId, Vec2 pos, std::int32_t state);
    void UpdatePlayerTargetMove(std::int64_t playerId, const std::vector<ToTarget>& listToTargets);

    /// Another player's PK flag; it is active when it makes that player an enemy.
    void UpdateFlagPlayer(std::int64_t playerId, std::int32_t flagId, bool activeFlag, const PartyInfo* partyInfo);
    void UpdateListFlag(std::int64_t playerId, std::int32_t flagId);
    void RemoveFlagPlayer(std::int64_t playerId);
    /// Whether the local character may attack one who carries that flag.
    bool CoTheTanCongPlayerKhac(std::int32_t flagPlayer) const;
    /// The nearest living player within 10 units, whatever its flag, as long as anybody here fights all-out.
    Player* GetPlayerPkNear();

    /// A player's handler came or went: the walk that applies the movement lists the handlers again before it runs.
    void HandlersChanged() { _handlersChanged = true; }

private:
    Player* FindRemote(std::int64_t playerId) const;
    void UpdatePlayerHandleLogic();
    void ShowBangTen(bool shown);
    void ShowAura(bool shown);

    std::vector<std::unique_ptr<Player>> _players;
    std::unordered_map<std::int64_t, Player*> _remotesById;
    MyPlayer* _myPlayer = nullptr;
    /// The handlers of the players on the map, in the players' order. Applying the movement walks these in every
    /// frame: reaching each through its player read the player's record and its handle's slot, each a miss of its own
    /// in a crowd. A handler leaves the list as it goes back to the pool or is destroyed, so none here is gone.
    std::vector<PlayerHandler*> _handlers;
    bool _handlersChanged = false;
    /// By flag, the players who have raised it since they last had none.
    std::map<std::int32_t, std::set<std::int64_t>> _listPk;
};

} // namespace solvarin
