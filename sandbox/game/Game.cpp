/*
 * Keeps the sandbox's clock, characters and sessions, and moves them forward in fixed ticks.
 * Advance turns elapsed time into ticks; each tick drops ended sessions, then runs the timers that
 * are due, then the tick hooks. A request goes from Receive to the rules, whose handlers may call
 * back into the game. Enter ties a session to a stored character and Leave unties it, while the
 * character itself stays in the map. Saving and loading share Persist.
 */
#include "sandbox/game/Game.hpp"

#include "engine/base/Log.hpp"
#include "engine/platform/Files.hpp"
#include "engine/text/Utf8.hpp"
#include "protocol/records/SocialRecords.hpp"
#include "protocol/records/ValueRecords.hpp"

#include <random>

namespace solvarin::sandbox {
namespace {

constexpr int64_t SaveIntervalMs = 10'000;
/// The number that players see is not the one that messages use.
constexpr int64_t ShownIdOffset = 100'000;

LoginInfoPB LoginRecord(const Account& account, const Character& character) {
    LoginInfoPB login{.dataMain = character.main,
                      .skillData = character.skills,
                      .Bag = character.bag,
                      .Mission = character.mission,
                      .missionDaily = character.dailyMission,
                      .diemTiemNang = character.points,
                      .propInfo = PropsInfoPB{character.Id(), character.stats},
                      .vipData = character.vip,
                      .lienKetTaiKhoan = account.IsLinked(),
                      .listThongBaoes = character.redDots,
                      .deTuActiveId = character.activeDisciple,
                      .listDetus = character.disciples};
    // The second password guards the first, which a quick-play account lacks.
    login.dataMain->createPassLv2 = account.IsLinked() && account.secondPasswordHash.empty();
    return login;
}

} // namespace

Game::Game(std::filesystem::path saveFile, const std::filesystem::path& bundleFolder, int64_t nowMs, uint64_t seed)
    : catalogues(bundleFolder), _saveFile(std::move(saveFile)), _now(nowMs), _randomState(seed) {
    AddAllFamilies(rules);
    Load();
}

void Game::Advance(int64_t milliseconds) {
    // Leftover time is carried to the next call: starting from zero, 120 ms runs two ticks and
    // leaves 20 ms in _sinceTick.
    for (_sinceTick += milliseconds; _sinceTick >= TickMs; _sinceTick -= TickMs) {
        Tick();
    }
    // With nobody playing this is skipped, as Leave has already saved after the last player went.
    if (_now >= _nextSave && !Players().empty()) {
        Save();
    }
}

// The delay is at least 1 ms, so an action that schedules itself again with 0 waits for the next
// tick instead of keeping the loop in Tick busy for ever. With _now at 1000, a delay of 120 falls
// due at 1120 and runs in the tick that reaches 1150.
void Game::After(int64_t milliseconds, std::function<void(Game&)> action) {
    _timers.emplace(_now + std::max<int64_t>(milliseconds, 1), std::move(action));
}

// Seeds a new generator from a counter on each call, so the counter is the whole random state, and
// an equal seed with an equal order of calls repeats the results. A highest below lowest yields
// lowest.
int64_t Game::Random(int64_t lowest, int64_t highest) {
    std::mt19937_64 generator(_randomState++);
    return std::uniform_int_distribution(lowest, std::max(lowest, highest))(generator);
}

Character& Game::CreateCharacter(Account& account, std::string name, int32_t type) {
    account.characterId = NewId();
    Character& character = _characters[account.characterId];
    character.main = {.Id = account.characterId,
                      .Name = std::move(name),
                      .Type = type,
                      .idShow = account.characterId + ShownIdOffset};
    RunHooks(rules.onNewCharacter, *this, character);
    Save();
    return character;
}

Character* Game::FindCharacter(int64_t id) {
    const auto found = _characters.find(id);
    return found == _characters.end() ? nullptr : &found->second;
}

InfoCharacterPB Game::CardOf(int64_t id) const {
    const auto found = _characters.find(id);
    if (found == _characters.end()) {
        return {.playerId = id};
    }
    const MainCharacterPB& main = found->second.main;
    return {.playerId = id,
            .Character = main.Type,
            .skinId = main.idSkin,
            .Online = FindPlayer(id) != nullptr,
            .Name = main.Name,
            .guildName = main.guildName,
            .Level = main.Level};
}

// Scans the characters in order of id, so of two equal names the lower id wins.
Character* Game::FindCharacter(std::string_view name) {
    const std::string wanted = Utf8::ToLower(name);
    for (auto& [id, character] : _characters) {
        if (Utf8::ToLower(character.main.Name) == wanted) {
            return &character;
        }
    }
    return nullptr;
}

Session* Game::FindPlayer(int64_t characterId) const {
    for (const auto& session : _sessions) {
        if (session->character && session->Id() == characterId) {
            return session.get();
        }
    }
    return nullptr;
}

std::vector<Session*> Game::Players() const {
    std::vector<Session*> players;
    for (const auto& session : _sessions) {
        if (session->character) {
            players.push_back(session.get());
        }
    }
    return players;
}

std::vector<Session*> Game::PlayersIn(const Room& room) const {
    std::vector<Session*> players = Players();
    // A player without a room has an empty optional here, which is unequal to any room, so it is
    // left out.
    std::erase_if(players, [&](const Session* player) { return player->room != room; });
    return players;
}

std::shared_ptr<Session> Game::Open() {
    return _sessions.emplace_back(std::make_shared<Session>(*this));
}

void Game::Receive(Session& session, const ClientFrame& request) {
    if (requestLog) {
        // Logged before the dispatch, so a login request carries the id from before it. Requests
        // to an ended session are logged too, but not answered.
        requestLog->push_back({request, session.Id()});
    }
    if (session.ending == Session::Ending::None) {
        rules.Dispatch(session, request.request, request.payload);
    }
}

void Game::Enter(Session& session) {
    // Matters when this session is already in the game: FindPlayer would otherwise return it as
    // the other one, and it would be ended.
    Leave(session);
    Character& character = _characters.at(session.account->characterId);
    if (Session* other = FindPlayer(character.Id())) {
        other->Send(CMDClient::OTHER_LOGIN, {"Tài khoản của bạn đã đăng nhập ở nơi khác"});
        // The default ending is Close, which lets the outbox drain, notice included, before the
        // connection is dropped.
        End(*other);
    }
    session.character = &character;
    LoginInfoPB login = LoginRecord(*session.account, character);
    RunHooks(rules.onLogin, session, login);
    session.Send(CMDClient::LOGIN_SUCCESS, login);
}

void Game::Leave(Session& session) {
    if (!session.character) {
        return;
    }
    RunHooks(rules.onLeave, session);
    session.character = nullptr;
    session.room.reset();
    Save();
}

void Game::End(Session& session, Session::Ending ending) {
    session.ending = ending;
    Leave(session);
}

bool Game::Save() {
    // Set before the write, so a failed save is tried again after the interval and not at each
    // Advance.
    _nextSave = _now + SaveIntervalMs;
    if (_saveFile.empty()) {
        return true;
    }
    const std::string text = Archive::Save([this](Archive& archive) { Persist(archive); });
    if (!Files::Write(_saveFile, text, Files::Durability::Personal)) {
        Log::Error("Sandbox: cannot write {}", _saveFile.string());
        return false;
    }
    return true;
}

void Game::Broadcast(const std::vector<Session*>& players, const ServerFrame& frame, const Session* except) {
    const std::string bytes = frame.ToBytes();
    for (Session* player : players) {
        if (player != except) {
            player->SendRaw(bytes);
        }
    }
}

void Game::Load() {
    if (_saveFile.empty() || !std::filesystem::exists(_saveFile)) {
        return;
    }
    try {
        Archive::Load(Files::Read(_saveFile).value(), [this](Archive& archive) { Persist(archive); });
    } catch (const std::exception&) {
        Log::Warning("Sandbox: {} cannot be read and is set aside", _saveFile.string());
        Files::SetAside(_saveFile);
        // A failure midway can leave part of the file's contents in these, so they are emptied.
        accounts = {};
        _characters.clear();
        _extras = {};
    }
}

void Game::Persist(Archive& archive) {
    archive("lastId", _lastId);
    archive("accounts", accounts);
    archive("characters", _characters);
    archive("extras", _extras);
}

void Game::Tick() {
    _now += TickMs;
    // Only here, so that no rule finds a session gone from under it.
    std::erase_if(_sessions, [](const auto& session) { return session->ending != Session::Ending::None; });
    while (!_timers.empty() && _timers.begin()->first <= _now) {
        // Taken out before it runs, so that one that throws is not run again and the action may
        // add timers of its own.
        const auto timer = _timers.extract(_timers.begin());
        Guarded("a timer of the sandbox", [&] { timer.mapped()(*this); });
    }
    RunHooks(rules.onTick, *this);
}

} // namespace solvarin::sandbox
