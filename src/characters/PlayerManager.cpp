/*
 * Owns the map's characters in one list, the local one at its front, and finds the others by id
 * through an index of plain pointers to them. Movement relayed by the server goes through that
 * index alone, so it never reaches the local character, while looks, chat and deselection can
 * reach both. Raised flags are filed in a table of their own, which the fight-back search asks
 * before it measures distances. On the hub's movement event the handlers are walked from a cached
 * list, rebuilt only after a change was reported.
 */
#include "characters/PlayerManager.hpp"

#include "characters/motion/PlayerHandler.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "core/catalogues/PkFlag.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/Node.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/model/PartyInfo.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {

namespace {

// The table holds the flags from `PkFlag::AllOut` up to this one. A flag of 8 lies outside, so it
// clears the player's entries instead of adding one.
constexpr std::int32_t LastFiledFlag = 7;
constexpr float FightBackRange = 10;

} // namespace

PlayerManager& GameManager::Players() {
    return Part<PlayerManager>();
}

PlayerManager::PlayerManager(GameManager& game) : WorldPart(game) {
    WorldHub& hub = game.Hub();
    // A part of the world listens as long as the world lives, and the hub ends with it.
    hub.AddUpdatePlayerApplyMovement({this, &PlayerManager::UpdatePlayerHandleLogic});
    hub.AddSub_ShowBangTen({this, &PlayerManager::ShowBangTen});
    hub.AddSub_ShowAura({this, &PlayerManager::ShowAura});
}

// Repeated calls change nothing. The local character goes to the front even when others were added
// before it, because `RemoveAllPlayer` pops from the back until it meets this one.
void PlayerManager::AddMyPlayer() {
    if (!_myPlayer) {
        auto myPlayer = std::make_unique<MyPlayer>(*this, _game.Me().SharedProperties());
        _myPlayer = myPlayer.get();
        _players.insert(_players.begin(), std::move(myPlayer));
    }
}

MyPlayer& PlayerManager::GetMyPlayer() {
    AddMyPlayer();
    return *_myPlayer;
}

void PlayerManager::InitMyAttributes(const DiemTiemNangDataPB& pb) {
    _game.Me().MyAttributes = PlayerAttributes(pb);
}

Player& PlayerManager::AddPlayer(PlayerProperties pp) {
    const std::int64_t id = pp.PlayerID;
    if (_game.Me().IsMe(id)) {
        Log::Error("player dang ton tai");
        return GetMyPlayer();
    }
    // Filed ahead of the lookup and before the record is moved from, so that a newcomer and a
    // player who is already here both get their flag listed.
    UpdateListFlag(id, pp.FlagID);
    auto record = std::make_shared<PlayerProperties>(std::move(pp));
    if (Player* present = FindRemote(id)) {
        Log::Error("player dang ton tai");
        // Only the record is exchanged, so pointers to the player stay good and its node remains
        // on the map. References into the old record must not be kept past this.
        present->Init(std::move(record));
        return *present;
    }
    _players.push_back(std::make_unique<Player>(*this, std::move(record), Count()));
    _remotesById[id] = _players.back().get();
    return *_players.back();
}

void PlayerManager::RemovePlayer(std::int64_t playerId) {
    RemoveFlagPlayer(playerId);
    if (Player* leaver = FindRemote(playerId)) {
        leaver->Dispose();
        _remotesById.erase(playerId);
        std::erase_if(_players, [leaver](const auto& player) { return player.get() == leaver; });
    }
}

void PlayerManager::RemoveAllPlayer() {
    while (!_players.empty() && _players.back().get() != _myPlayer) {
        _players.back()->Dispose();
        // The id is read from the player's own record, so the index entry has to go before the
        // player does.
        _remotesById.erase(_players.back()->GetPlayerID());
        _players.pop_back();
    }
}

Player* PlayerManager::FindRemote(std::int64_t playerId) const {
    const auto found = _remotesById.find(playerId);
    return found != _remotesById.end() ? found->second : nullptr;
}

// The local character is not in the index and is compared by itself. Unlike `GetMyPlayer`, this
// doesn't create it.
Player* PlayerManager::GetPlayerById(std::int64_t playerId) const {
    return _myPlayer && _myPlayer->GetPlayerID() == playerId ? _myPlayer : FindRemote(playerId);
}

Node* PlayerManager::GetTransformPlayer(std::int64_t id) const {
    const Player* player = GetPlayerById(id);
    return player ? player->GetTransform() : nullptr;
}

std::int32_t PlayerManager::GetFlagPlayer(std::int64_t idPlayer) const {
    const Player* player = GetPlayerById(idPlayer);
    return player ? player->GetIdFlag() : PkFlag::Peace;
}

void PlayerManager::FlipVisual(std::int64_t playerId, bool left) {
    if (Player* player = GetPlayerById(playerId)) {
        player->FlipVisual(left);
    }
}

void PlayerManager::HandleChatKhuVuc(std::int64_t id, std::string_view content) {
    if (Player* player = GetPlayerById(id)) {
        player->HandleChatKhuVuc(content);
    }
}

void PlayerManager::OnPlayerSelected(const TargetUIInfo& data, std::int64_t playerID) {
    _game.Targeting().OnClickSelectTarget(data, playerID);
}

void PlayerManager::OffPlayerSelected(std::int64_t id) {
    if (Player* player = GetPlayerById(id)) {
        player->OffSelected();
    }
}

void PlayerManager::UpdatePlayerInput(std::int64_t playerId, std::int32_t state) {
    if (Player* player = FindRemote(playerId)) {
        player->HandleInput(state);
    }
}

void PlayerManager::UpdatePlayerIdle(std::int64_t playerId, Vec2 pos, std::int32_t state) {
    if (Player* player = FindRemote(playerId)) {
        player->HandleIdle(pos, state);
    }
}

void PlayerManager::UpdatePlayerTargetMove(std::int64_t playerId, const std::vector<ToTarget>& listToTargets) {
    if (Player* player = FindRemote(playerId)) {
        player->HandlePoints(listToTargets);
    }
}

void PlayerManager::UpdateFlagPlayer(std::int64_t playerId, std::int32_t flagId, bool activeFlag,
                                     const PartyInfo* partyInfo) {
    Player* player = GetPlayerById(playerId);
    if (!player) {
        return;
    }
    UpdateListFlag(playerId, flagId);
    // The flag goes first: while the old one shows, a plain name would stay red.
    player->SetFlag(flagId, activeFlag);
    // An active flag outranks the party: a party member who has one still gets the killer's
    // colour.
    if (activeFlag) {
        player->ChangeColorDisplayName(TypeDisplayName::PlayerKiller);
    } else if (partyInfo && partyInfo->Contains(playerId)) {
        player->ChangeColorDisplayName(TypeDisplayName::PartyPlayer);
    } else {
        player->ChangeColorDisplayName(TypeDisplayName::NormalPlayer);
    }
}

void PlayerManager::UpdateListFlag(std::int64_t playerId, std::int32_t flagId) {
    if (flagId >= PkFlag::AllOut && flagId <= LastFiledFlag) {
        _listPk[flagId].insert(playerId);
    } else {
        RemoveFlagPlayer(playerId);
    }
}

void PlayerManager::RemoveFlagPlayer(std::int64_t playerId) {
    for (auto& [flag, players] : _listPk) {
        players.erase(playerId);
    }
}

// The local character's flag picks the rule. A team flag allows every flag but its own, `Peace`
// included; a faction flag allows the range from `AllOut` to `LastFaction` without its own; a
// duellist meets only duellists. A flag that no rule covers attacks nobody.
bool PlayerManager::CoTheTanCongPlayerKhac(std::int32_t flagPlayer) const {
    const std::int32_t mine = _game.Me().GetMyProperties().FlagID;
    if (mine >= PkFlag::FirstTeam) {
        return flagPlayer != mine;
    }
    if (mine >= PkFlag::FirstFaction && mine <= PkFlag::LastFaction) {
        return flagPlayer >= PkFlag::AllOut && flagPlayer <= PkFlag::LastFaction && flagPlayer != mine;
    }
    switch (mine) {
        case PkFlag::Peace:
            return flagPlayer == PkFlag::AllOut;
        case PkFlag::AllOut:
            return flagPlayer >= PkFlag::Peace && flagPlayer <= PkFlag::LastFaction;
        case PkFlag::Duel:
            return flagPlayer == PkFlag::Duel;
        default:
            return false;
    }
}

Player* PlayerManager::GetPlayerPkNear() {
    const Node* me = GetTransformMyPlayer();
    if (!me || _listPk[PkFlag::AllOut].empty()) {
        return nullptr;
    }
    Player* nearest = nullptr;
    // The limit serves as the first least distance, and the comparison is strict. With players at
    // 12, 6 and 4 units, the first is passed over, the second lowers the limit to 6 and the third
    // wins. One at exactly 10 is not found, and of two equally near the earlier in the list stays.
    float least = FightBackRange;
    for (const auto& player : _players) {
        const Node* node = player->GetTransform();
        if (!node || node == me || player->IsDie()) {
            continue;
        }
        if (const float distance = Distance(me->Position(), node->Position()); distance < least) {
            least = distance;
            nearest = player.get();
        }
    }
    return nearest;
}

void PlayerManager::UpdatePlayerHandleLogic() {
    // The flag is lowered before the handlers are listed, so a change reported during the walk
    // below waits for the next call and leaves the loop's list alone.
    if (std::exchange(_handlersChanged, false)) {
        _handlers.clear();
        for (const auto& player : _players) {
            if (PlayerHandler* handler = player->GetHandler()) {
                _handlers.push_back(handler);
            }
        }
    }
    for (PlayerHandler* handler : _handlers) {
        handler->ApplyMovement();
    }
}

void PlayerManager::ShowBangTen(bool shown) {
    for (const auto& player : _players) {
        player->ShowBangten(shown);
    }
}

void PlayerManager::ShowAura(bool shown) {
    for (const auto& player : _players) {
        player->ShowAura(shown);
    }
}

} // namespace solvarin
