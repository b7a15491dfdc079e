#include "protocol/records/MissionRecords.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Stage.hpp"

// The story's missions: a new character begins the first, talks to the NPCs that a step names, tries the parts of the
// interface that the first mission asks for, and hands each mission in to its last NPC for the reward.
namespace solvarin::sandbox {
namespace {

constexpr int32_t FirstMission = 1;

struct StepRow {
    int32_t id = 0;
    int32_t numberRequire = 1;
    int32_t npcId = 0;
    std::string goal;
    int32_t target = 0; ///< the kind of monster to kill

    JSON_FIELDS(id, numberRequire, npcId, goal, target)
};

struct RewardRow {
    int32_t infoId = 0;
    int64_t number = 0;

    JSON_FIELDS(infoId, number)
};

struct MissionRow {
    int32_t id = 0;
    std::vector<StepRow> listChildMission;
    std::vector<RewardRow> rewards;

    JSON_FIELDS(id, listChildMission, rewards)
};

const MissionRow* FindMission(Game& game, int32_t id) {
    return game.catalogues.Find("mission_info", &MissionRow::id, id);
}

MissionDataPB Begin(const MissionRow& row) {
    MissionDataPB mission{.currentMissionId = row.id};
    for (const StepRow& step : row.listChildMission) {
        mission.listChildMissions.push_back({.childId = step.id, .numberRequire = step.numberRequire});
    }
    return mission;
}

void StartTheStory(Game& game, Character& character) {
    if (!game.State<Liveliness>().story) {
        return;
    }
    if (const MissionRow* first = FindMission(game, FirstMission)) {
        character.mission = Begin(*first);
    }
}

/// The first step that is not done; the steps are done in order.
ChildMissionPB* OpenStep(MissionDataPB& mission) {
    for (ChildMissionPB& step : mission.listChildMissions) {
        if (step.numberCompleted < step.numberRequire) {
            return &step;
        }
    }
    return nullptr;
}

const StepRow* RowOf(Game& game, const MissionDataPB& mission, int32_t step) {
    const MissionRow* row = FindMission(game, mission.currentMissionId);
    if (!row) {
        return nullptr;
    }
    const auto found = std::ranges::find(row->listChildMission, step, &StepRow::id);
    return found == row->listChildMission.end() ? nullptr : &*found;
}

/// Counts one towards the open step if it is of that goal, and of that NPC or monster (`which`) where it names one.
void Advance(Session& session, std::string_view goal, int32_t which = 0) {
    MissionDataPB& mission = session.Me().mission;
    ChildMissionPB* step = OpenStep(mission);
    const StepRow* row = step ? RowOf(session.game, mission, step->childId) : nullptr;
    if (!row || row->goal != goal || (goal == "talk" && row->npcId != which) ||
        (goal == "kill" && row->target != 0 && row->target != which)) {
        return;
    }
    ++step->numberCompleted;
    session.Send(CMDClient::MISSION_UPDATE_CHILD, {step->childId, step->numberCompleted});
    if (!OpenStep(mission)) {
        mission.Success = true;
        session.Send(CMDClient::MISSION_DATA, mission);
    }
}

/// The NPC of the last step takes the mission back once every other step is done: the reward, and the next mission.
void HandIn(Session& session, int32_t npc) {
    Character& me = session.Me();
    MissionDataPB& mission = me.mission;
    const MissionRow* row = FindMission(session.game, mission.currentMissionId);
    ChildMissionPB* open = OpenStep(mission);
    if (!row || mission.Rewarded || row->listChildMission.empty() || row->listChildMission.back().npcId != npc ||
        (open && open != &mission.listChildMissions.back())) {
        return;
    }
    if (open) {
        open->numberCompleted = open->numberRequire;
        session.Send(CMDClient::MISSION_UPDATE_CHILD, {open->childId, open->numberCompleted});
    }
    std::vector<GeneralItemPB> rewards;
    for (const RewardRow& reward : row->rewards) {
        rewards.push_back({.infoId = reward.infoId, .Number = reward.number});
    }
    Bag::Give(session.game, me, rewards, Enum_AddNewItems::HE_THONG);
    const MissionRow* next = FindMission(session.game, mission.currentMissionId + 1);
    mission = next ? Begin(*next) : MissionDataPB{.currentMissionId = mission.currentMissionId, .Rewarded = true};
    session.Send(CMDClient::MISSION_DATA, mission);
}

void TalkTo(Session& session, const PBInt& npc) {
    Advance(session, "talk", npc.Value);
}

} // namespace

void AddMissionRules(Rules& rules) {
    rules.onNewCharacter.push_back(StartTheStory);
    rules.On(Request::PlayerChatWithNpc, TalkTo);
    rules.onKill.push_back([](Session& session, const Kill& kill) { Advance(session, "kill", kill.breed.kind); });
    rules.onPickUp.push_back([](Session& session, const BattleDropItemPB&) { Advance(session, "pickUp"); });
    rules.On(Request::ChildMissionCompleteFromClient, [](Session& session) { Advance(session, "interface"); });
    rules.On(Request::ReceiveMissionRewardByNpc,
             [](Session& session, const PBInt& npc) { HandIn(session, npc.Value); });
}

} // namespace solvarin::sandbox
