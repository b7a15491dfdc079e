/*
 * Takes the player from one map to the next. A request freezes the character and blocks further
 * requests until the server refuses or the player arrives. The server's record starts `Run`, which
 * leaves the old map, awaits the steps of `HandleJoinMap` and arrives, or leaves the world if they
 * fail. Messages postponed in the meantime wait in a queue, which is emptied on arrival or when a
 * newer join begins.
 */
#include "world/join/MapJoin.hpp"

#include "characters/PlayerManager.hpp"
#include "combat/autoplay/AutoPlayControl.hpp"
#include "combat/targeting/OnClickManager.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/base/Log.hpp"
#include "net/SendMsgUtils.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/join/HandleJoinMap.hpp"
#include "world/join/SceneLoader.hpp"
#include "world/map/MapManager.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/PartyState.hpp"

namespace solvarin {
namespace {

/// Many seconds of a crowded map.
constexpr std::size_t MostPostponed = 20'000;

} // namespace

MapJoin& GameManager::Join() {
    return Part<MapJoin>();
}

// The character is put back only when the request really begins; otherwise it stays where it
// stands.
void MapJoin::SendJoinMap(std::int32_t idMap, Vec2 posBack) {
    if (!BeginRequest()) {
        return;
    }
    if (Node* me = _game.Players().GetTransformMyPlayer()) {
        me->SetPosition(posBack);
    }
    SendRequest(idMap);
}

void MapJoin::SendJoinMapById(std::int32_t idMap) {
    if (BeginRequest()) {
        SendRequest(idMap);
    }
}

// Asks for another area directly: it neither freezes the character nor counts as an open request.
void MapJoin::SendDoiKhuVuc(std::int32_t currentIdMap, std::int32_t index, std::int32_t currentTypeMap) {
    if (_game.AutoPlay().IsRunning()) {
        CanvasNotice::Instance()->ShowTextNotice("Không thể đổi khu vực khi đang sử dụng auto");
    } else {
        SendMsgUtils::SendJoinRoom(currentIdMap, index, currentTypeMap);
    }
}

// True means the caller must now send the request, as the character is already frozen.
// `HandleJoinRefused` undoes both the mark and the freeze.
bool MapJoin::BeginRequest() {
    if (_isSendingJoinMap) {
        return false;
    }
    if (_game.AutoPlay().IsRunning()) {
        CanvasNotice::Instance()->ShowTextNotice("Không thể đổi bản đồ khi đang sử dụng auto");
        return false;
    }
    _isSendingJoinMap = true;
    _game.Players().FreezeMyPlayer();
    return true;
}

// In a `DOANH_TRAI` map the id is not sent at all.
void MapJoin::SendRequest(std::int32_t idMap) {
    if (_game.Map().typeMapCurrent == TypeBattle::DOANH_TRAI) {
        SendMsgUtils::ChangeMapChienDich();
    } else {
        SendMsgUtils::SendJoinRoom(idMap, 0, TypeBattle::NORMAL);
    }
}

void MapJoin::HandleJoinRefused() {
    _isSendingJoinMap = false;
    if (MapManager* map = _game.Map().mapManager.Get()) {
        map->ResetCallbackEdges();
    }
    _game.Players().UnFreezeMyPlayer();
    // A refusal can come while a join is running; the overlay then belongs to that join and stays.
    if (!_isJoining) {
        CanvasNotice::Instance()->CloseLoadScene();
    }
    _game.AutoPlay().HandleJoinRefused();
}

void MapJoin::JoinMap(const InfoMapToPlayerJoinPB& pb) {
    Log::Info("start: joining map {}", pb.mapId);
    // Only one join runs at a time: a newer record ends the one under way.
    _running.Stop();
    // What it does to the abandoned map is cleared away next, but some of it is about the player and must hold.
    ApplyPostponed();
    // Must follow `ApplyPostponed`, which clears this flag; the other way round, the join would
    // run unmarked.
    _isJoining = true;
    _running = StartTask(this, Run(pb));
}

// Takes the record by value, since the coroutine outlives the reference given to `JoinMap`. The id
// is copied out first because the record is moved away before the last log lines need it.
Routine MapJoin::Run(InfoMapToPlayerJoinPB pb) {
    const std::int32_t idMap = pb.mapId;
    try {
        LeaveMap();
        CurrentMap& map = _game.Map();
        map.idMapCurrent = idMap;
        map.channelMapCurrent = pb.idArea;
        map.typeMapCurrent = static_cast<TypeBattle>(pb.typeMap);

        HandleJoinMap runner(_game, _hud, std::move(pb));
        co_await runner.InitMap();
        Arrive();
        // `JoinFailure` has to be caught first: it is a `std::exception` too, and its own notice
        // would be lost in the general handler.
        Log::Info("end: joined map {}", idMap);
    } catch (const JoinFailure& failure) {
        Log::Error("Map {} could not be joined: {}", idMap, failure.what());
        SceneLoader::Instance()->LeaveWorld(failure.notice);
    } catch (const std::exception& error) {
        Log::Error("Map {} could not be joined: {}", idMap, error.what());
        SceneLoader::Instance()->LeaveWorld("Không thể tải bản đồ, vui lòng đăng nhập lại");
    }
}

// The counterpart of `Arrive`: the same three pairs of object and method are taken off here, so a
// subscription added there must be removed here as well.
void MapJoin::LeaveMap() {
    _game.Map().readyToPlay = false;
    WorldHub& hub = _game.Hub();
    hub.RemoveSub_FixUpdate({&_game.AutoPlay(), &AutoPlayControl::AutoFarm});
    hub.RemoveSub_FixUpdate({&_game, &GameManager::CallFixUpdate});
    hub.RemoveSubUpdateMyHp({&_game.Party(), &PartyState::Call_UpdateMyHpPlayerParty});
    _game.OnClick().SetTargetForus({});
    _game.OnClick().CallSub_OffTarget();
}

void MapJoin::Arrive() {
    // The world's parts follow the map, not a screen: these begin on arrival and end on leaving.
    WorldHub& hub = _game.Hub();
    // The loop's subscribers are called in the order they were added, so the world's update runs
    // before auto-play in each tick.
    hub.AddSub_FixUpdate({&_game, &GameManager::CallFixUpdate});
    hub.AddSubUpdateMyHp({&_game.Party(), &PartyState::Call_UpdateMyHpPlayerParty});
    hub.AddSub_FixUpdate({&_game.AutoPlay(), &AutoPlayControl::AutoFarm});

    _isSendingJoinMap = false;
    _game.Map().readyToPlay = true;
    CanvasNotice::Instance()->CloseLoadScene();
    CanvasNotice::Instance()->SetTextLoadScene({});
    _game.Party().TakeHpFromMap();
    _game.Players().GetMyPlayer().HandleJoinMap();
    // Comes last, so the waiting messages find the new map ready and the character told of it.
    ApplyPostponed();
}

void MapJoin::Postpone(Callback<> news) {
    // When the queue is full the newest messages are dropped, and those already kept stay in
    // order.
    if (_postponed.size() < MostPostponed) {
        _postponed.push_back(std::move(news));
    }
}

void MapJoin::ApplyPostponed() {
    _isJoining = false;
    if (_postponed.size() == MostPostponed) {
        Log::Warning("Too much news came during the join; some is lost");
    }
    // The queue is emptied before the first message runs, so one that postpones another adds to a
    // fresh queue and does not change the list being walked.
    for (const Callback<>& news : std::exchange(_postponed, {})) {
        Guarded("a message that waited for the join", news);
    }
}

} // namespace solvarin
