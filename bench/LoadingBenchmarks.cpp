#include "bench/Benchmarks.hpp"
#include "bench/Session.hpp"
#include "core/items/EquipInfo.hpp"
#include "engine/widgets/Widget.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "progression/character/PopupCharacter.hpp"
#include "progression/character/TabTinhNang.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Travel.hpp"
#include "tools/drive/Routes.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/PopupRegistry.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/join/MapJoin.hpp"
#include "world/state/InventoryState.hpp"

#include <algorithm>
#include <numeric>

namespace solvarin::bench {
namespace {

using namespace std::chrono_literals;

/// The first field of every region, each with scenery and monsters of its own, and another village.
constexpr std::int32_t Maps[] = {1, 101, 201, 301, 401, 100};

/// All the frames from the server's message to the first sight of the map. The pauses between the steps of a join
/// take no time here, though their frames count.
Cost Join(Session& session, std::int32_t mapId) {
    session.TakeFrames();
    session.Server().Run([mapId](sandbox::Game& game) { JoinRoom(*game.Players().front(), {.mapId = mapId}); });
    session.WaitUntil([] { return Game().Join().IsJoining(); }, "the join");
    AwaitMap(session);
    session.RunFrame();
    const std::vector<Cost> frames = session.TakeFrames();
    return std::accumulate(frames.begin(), frames.end(), Cost{});
}

void ReportTimes(benchmark::State& state, const std::vector<Cost>& costs) {
    state.counters["cpu_p50_ms"] = Percentile(costs, &Cost::cpuMs, Median);
    state.counters["cpu_max_ms"] = Percentile(costs, &Cost::cpuMs, Worst);
    state.counters["wall_p50_ms"] = Percentile(costs, &Cost::wallMs, Median);
    state.counters["wall_max_ms"] = Percentile(costs, &Cost::wallMs, Worst);
}

/// Each map is in the disk cache, and new to this run of the client.
void MapJoinFromCache(benchmark::State& state) {
    Session session;
    session.EnterWorld();
    for (const std::int32_t mapId : Maps) {
        Join(session, mapId);
    }

    std::vector<Cost> joins;
    for (auto _ : state) {
        const std::size_t index = joins.size() % std::size(Maps);
        if (index == 0) {
            Join(session, 0);
            session.Restart();
            session.EnterWorld();
        }
        session.Server().ForgetRequests();
        joins.push_back(Join(session, Maps[index]));
        state.SetIterationTime(joins.back().wallMs / 1000);
        if (!session.Server().WebRequests().empty()) {
            throw std::runtime_error("a map that should be in the cache was downloaded");
        }
    }
    ReportTimes(state, joins);
}

struct Opening {
    const char* name;
    /// Brings up what the window is opened from; not measured.
    void (*approach)(Session&);
    void (*open)(Session&);
};

void Nothing(Session&) {}

/// The largest bag that the server allows, every slot taken by a piece of equipment, each of the catalogue's pieces
/// once before any comes twice.
void FillBag(Session& session) {
    constexpr std::int32_t LargestBag = 240;
    session.Server().Run([](sandbox::Game& game) {
        sandbox::Session& me = *game.Players().front();
        BagPB& bag = me.Me().bag;
        bag.maxSlotHanhTrang = LargestBag;
        me.Send(CMDClient::UPDATE_MAX_SLOT_RESOURCE, {bag.maxSlotHanhTrang, bag.maxSlotRuongDo});
        const std::vector<EquipInfo>& rows = game.catalogues.Rows<EquipInfo>("equip_info");
        std::vector<GeneralItemPB> pieces;
        while (std::ssize(pieces) < sandbox::Bag::FreeSlots(me.Me())) {
            pieces.push_back({.infoId = rows[pieces.size() % rows.size()].id, .Number = 1});
        }
        sandbox::Bag::Give(game, me.Me(), pieces, Enum_AddNewItems::HE_THONG);
    });
    session.Wait(1s);
    // The pieces came with the window that shows what was received.
    Ui().Screens().CloseAllPopup();
    if (Game().Inventory().GetMyInventory().Slots()[ItemState::TUI_DO].size() != LargestBag) {
        throw StepFailure("the bag is not full");
    }
}

template <void (PopupCatalogue::*opener)()>
void Call(Session&) {
    (Ui().Popups().*opener)();
}

void OpenCharacter(Session& session) {
    Ui().Popups().ShowPopUpCharacter();
    session.Wait(1s);
}

/// The friends' list, the first page of the features' tab.
void ShowFeatures(Session&) {
    dynamic_cast<PopupCharacter&>(*Ui().Screens().Find(PopupCharacter::Row)).Show(TabTinhNang::Row);
}

constexpr Opening Openings[] = {
    {"Character", Nothing, Call<&PopupCatalogue::ShowPopUpCharacter>},
    {"CharacterFullBag", FillBag, Call<&PopupCatalogue::ShowPopUpCharacter>},
    {"AutoPlay", Nothing, Call<&PopupCatalogue::ShowTabAuto>},
    {"WorldMap", Nothing, Call<&PopupCatalogue::ShowPopupWorldMap>},
    {"Account", Nothing, Call<&PopupCatalogue::ShowPopupTaiKhoan>},
    {"Friends", OpenCharacter, ShowFeatures},
    {"Guilds", Nothing, Call<&PopupCatalogue::ShowTabGiaToc>},
    {"Ranking", Nothing, Call<&PopupCatalogue::ShowPopupRanking>},
    {"Market", Nothing, Call<&PopupCatalogue::ShowPopupKyGui>},
};

std::size_t WidgetCount() {
    return Ui().GetPopupLayer().GetComponentsInChildren<Widget>().size();
}

/// The entries of the longest list on show.
int LongestList() {
    int longest = 0;
    for (const ListView* list : Ui().GetPopupLayer().GetComponentsInChildren<ListView>(Search::ActiveOnly)) {
        longest = std::max(longest, list->Count());
    }
    return longest;
}

/// In a client that has opened no other window. The figure is the dearest frame of the opening.
void FirstOpening(benchmark::State& state, const Opening& opening) {
    std::vector<Cost> openings;
    double widgets = 0; ///< Built by the opening.
    int entries = 0;
    for (auto _ : state) {
        Session session;
        session.EnterWorld();
        opening.approach(session);
        session.Wait(500ms);
        const std::vector<std::string> textsBefore = session.Texts();
        const std::size_t widgetsBefore = WidgetCount();
        session.TakeFrames();

        const Cost call = Cost::Of([&] { opening.open(session); });
        session.Wait(500ms);
        std::vector<Cost> frames = session.TakeFrames();
        frames.front() = frames.front() + call;
        openings.push_back(std::ranges::max(frames, {}, &Cost::cpuMs));
        state.SetIterationTime(openings.back().wallMs / 1000);
        if (session.Texts() == textsBefore) {
            throw StepFailure(std::string(opening.name) + " did not open");
        }
        widgets = static_cast<double>(WidgetCount() - widgetsBefore);
        entries = LongestList();
    }
    ReportTimes(state, openings);
    state.counters["widgets"] = widgets;
    state.counters["list_entries"] = entries;
}

} // namespace

void AddLoadingBenchmarks(Effort effort) {
    Add("MapJoin", effort.Pick(5 * std::size(Maps), 1), MapJoinFromCache);
    for (const Opening& opening : std::span(Openings).first(effort.Pick(std::size(Openings), 1))) {
        Add(std::string("FirstOpening/") + opening.name, effort.Pick(5, 1),
            [&opening](benchmark::State& state) { FirstOpening(state, opening); });
    }
}

} // namespace solvarin::bench
