#include "sandbox/world/Stage.hpp"
#include "tests/journeys/faults/FaultJourney.hpp"

namespace solvarin {
namespace {

class Endurance : public FaultJourney {
protected:
    /// The first half of the laps may fill caches and pools; the second half must add nothing. The counts are held
    /// against the most of the first half, as some rise and fall with what the map happens to show at the census.
    void ExpectToLevelOff(int laps, const std::function<void()>& lap) {
        Census middle;
        Census last;
        for (int done = 1; done <= laps; ++done) {
            lap();
            last = TakeCensus(fmt::format("lap {}", done));
            if (done <= laps / 2) {
                middle = Most(middle, last);
            }
            if (done == laps / 2) {
                middle.heapBytes = last.heapBytes;
            }
        }
        EXPECT_LT(last.heapBytes, middle.heapBytes + 512 * KiB);
        EXPECT_LE(last.objects, middle.objects);
        EXPECT_LE(last.nodes, middle.nodes);
        EXPECT_LE(last.listeners, middle.listeners);

        // Web connections are closed in real time, on both sides.
        constexpr int Lingering = 2;
        EXPECT_LE(last.threads, middle.threads + Lingering);
        EXPECT_LE(last.descriptors, middle.descriptors + Lingering);
    }

    static Census Most(const Census& a, const Census& b) {
        return {.heapBytes = std::max(a.heapBytes, b.heapBytes),
                .objects = std::max(a.objects, b.objects),
                .nodes = std::max(a.nodes, b.nodes),
                .listeners = std::max(a.listeners, b.listeners),
                .threads = std::max(a.threads, b.threads),
                .descriptors = std::max(a.descriptors, b.descriptors)};
    }

    void SetUp() override {
        Server().Run([](sandbox::Game& game) { sandbox::Quieten(game); });
    }
};

TEST_F(Endurance, MapChangesLevelOff) {
    constexpr std::int32_t Tour[] = {1, 2, 100, 101, 203, 300, 301, 400, 402};
    const std::span stops(Tour, trial.Size(3, 9));
    EnterWorld(Name);
    ExpectToLevelOff(trial.Size(6, 20), [&] {
        for (const std::int32_t map : stops) {
            TravelTo(map);
            Fight(1s);
        }
        TravelTo(0);
        Wait(3s);
    });
}

TEST_F(Endurance, LoginsLevelOff) {
    ExpectToLevelOff(trial.Size(6, 20), [this] {
        EnterMap(1);
        Fight(1s);
        LeaveToMenu();
    });
}

} // namespace
} // namespace solvarin
