/*
 * Drives coroutines frame by frame through an engine and checks when they resume, what ends them
 * and what they leave behind. Each test starts routines for an owner component, moves time on with
 * Advance or Step, then reads what the routines wrote into the shared list of moments, into
 * counters or into handles. A routine runs at once up to its first wait, so some effects show
 * before any frame has passed. Expected values depend on frame length as well as on the waits,
 * since a routine resumes in the first frame at or after its due time.
 */
#include "engine/Engine.hpp"
#include "engine/base/Time.hpp"
#include "engine/routines/RoutineMemory.hpp"
#include "engine/routines/RoutineScheduler.hpp"
#include "engine/scene/Node.hpp"
#include "tests/engine/LogCapture.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Has no end of its own, so a count that stops growing means the routine was stopped. The pointer
// is taken by value and so lives in the coroutine's frame: its use count falls back once that
// frame is destroyed.
Routine CountFrames(std::shared_ptr<int> count) {
    while (true) {
        ++*count;
        co_await NextFrame();
    }
}

Routine FailAfter(int milliseconds) {
    co_await WaitMs(milliseconds);
    throw std::runtime_error("late failure");
}

class RoutineTest : public testing::Test {
protected:
    // Records real time after each kind of wait. At half speed, 0.1 s of scaled time takes 200 ms
    // of real time, while the real wait that follows adds just 100 ms and ends at 300.
    Routine WaitEveryWay() {
        co_await WaitSeconds(0.1f);
        moments.push_back(Time::RealMs());
        co_await WaitRealSeconds(0.1f);
        moments.push_back(Time::RealMs());
        co_await NextFixedStep();
        moments.push_back(Time::RealMs());
        co_await EndOfFrame();
        moments.push_back(Time::RealMs());
        co_await WaitUntil([] { return Time::RealMs() >= 500; });
        moments.push_back(Time::RealMs());
    }

    Routine StopItself() {
        co_await NextFrame();
        // Stopping does not cut off the code already running: the next line still records 1, and
        // the routine is gone only once it waits again, so 2 is not recorded.
        owner.StopAllRoutines();
        moments.push_back(1);
        co_await NextFrame();
        moments.push_back(2);
    }

    Routine NoteAfter(int milliseconds) {
        co_await WaitMs(milliseconds);
        moments.push_back(milliseconds);
    }

    Routine Gather() {
        std::vector<Routine> branches;
        branches.push_back(NoteAfter(100));
        // The failure comes first, at 20 ms, while both other branches are still waiting. That
        // shows whether they are allowed to finish.
        branches.push_back(FailAfter(20));
        branches.push_back(NoteAfter(40));
        co_await WhenAll(std::move(branches));
        // Reached only if no branch failed, because WhenAll throws the branch's exception out of
        // the co_await.
        moments.push_back(0);
    }

    std::vector<std::int64_t> moments;
    // Members are initialised in this order: the engine exists before the node is made, and the
    // node before its component. Destruction runs in reverse, so the list of moments outlives the
    // engine and its routines.
    Engine engine;
    Node& node = Node::Create("node");
    Component& owner = node.AddComponent<Component>();
};

TEST_F(RoutineTest, EachWaitFollowsItsOwnClock) {
    Time::SetScale(0.5f);
    owner.StartRoutine(WaitEveryWay());
    engine.Advance(1s, 10ms);
    EXPECT_THAT(moments, ElementsAre(200, 300, 320, 320, 500));
}

TEST_F(RoutineTest, EndsWithItsOwnerAndReleasesItsLocals) {
    const auto routineFrames = std::make_shared<int>();
    const auto taskFrames = std::make_shared<int>();
    owner.StartRoutine(CountFrames(routineFrames));
    const RoutineHandle task = StartTask(&owner, CountFrames(taskFrames));

    // Hiding the node ends what StartRoutine began but not what StartTask began, and showing it
    // again does not revive the former. After one step the routine's count is still 1, from its
    // start, and the task's is 2.
    node.SetActive(false);
    node.SetActive(true);
    engine.Step(1ms);
    EXPECT_EQ(*routineFrames, 1);
    EXPECT_EQ(routineFrames.use_count(), 1);
    EXPECT_EQ(*taskFrames, 2);

    // Recycling the node ends the task too, at once and without waiting for a step.
    node.Recycle();
    EXPECT_FALSE(task.IsRunning());
    engine.Step(1ms);
    EXPECT_EQ(*taskFrames, 2);
}

TEST_F(RoutineTest, RoutinesThatEndLeaveTheirMemoryToTheNext) {
    const RoutineMemory& memory = Service<RoutineMemory>();
    const auto startSome = [&] {
        for (int milliseconds = 10; milliseconds <= 100; milliseconds += 10) {
            owner.StartRoutine(NoteAfter(milliseconds));
        }
        CallAfter(0.05f, {&owner, [this] { moments.push_back(0); }});
    };
    startSome();
    engine.Advance(200ms);
    const std::size_t first = memory.HeapBlocks();
    // Ten routines and one delayed call make eleven, each with two blocks, hence 22. Later rounds
    // run the same mix after the earlier ones have ended, so the number of heap blocks must not
    // grow.
    EXPECT_GE(first, 22u) << "each routine's frame and its record";
    for (int round = 0; round < 20; ++round) {
        startSome();
        engine.Advance(200ms);
    }
    EXPECT_EQ(memory.HeapBlocks(), first);
    EXPECT_EQ(moments.size(), 21u * 11u);
    EXPECT_THAT(std::vector(moments.end() - 11, moments.end()), ElementsAre(10, 20, 30, 40, 50, 60, 0, 70, 80, 90, 100))
        << "in frames of 20 ms, those due in the same frame in the order they were started";
}

TEST_F(RoutineTest, EachRecordBeginsACacheLine) {
    // Whether a routine lives and whether it is due lie on its record's first line, which the scheduler reads of every
    // routine in every pass: that holds only if the record begins a line, wherever the heap would have put it.
    std::vector<std::uintptr_t> records;
    // A lambda coroutine reaches its captures through the lambda object, not through a copy in its
    // frame, so the lambda must outlive the part of the body that uses them.
    const auto noteRecord = [&records]() -> Routine {
        records.push_back(reinterpret_cast<std::uintptr_t>(&Service<RoutineScheduler>().Executing()));
        co_await NextFrame();
    };
    for (int round = 0; round < 3; ++round) {
        for (int each = 0; each < 7; ++each) {
            owner.StartRoutine(noteRecord());
            // Delays from 0 to 60 ms make these end at different times between the noted ones, so
            // later rounds start with memory given back in mixed order.
            owner.StartRoutine(NoteAfter(10 * each));
        }
        engine.Advance(100ms);
    }
    ASSERT_EQ(records.size(), 21u);
    for (const std::uintptr_t record : records) {
        EXPECT_EQ(record % CacheLine, 0u);
    }
}

TEST_F(RoutineTest, CanStopItself) {
    owner.StartRoutine(StopItself());
    engine.Advance(100ms);
    EXPECT_THAT(moments, ElementsAre(1));
}

TEST_F(RoutineTest, StoppingAnOwnerLeavesOtherOwnersRunning) {
    Component& other = Node::Create("other").AddComponent<Component>();
    const auto ownerFrames = std::make_shared<int>();
    const auto otherFrames = std::make_shared<int>();
    owner.StartRoutine(NoteAfter(10));
    const RoutineHandle counting = StartTask(&owner, CountFrames(ownerFrames));
    StartTask(&other, CountFrames(otherFrames));
    engine.Advance(50ms, 10ms);
    ASSERT_THAT(moments, ElementsAre(10));

    // The routine that ended and was swept takes none of its owner's others with it.
    StopRoutinesOf(&owner);
    EXPECT_FALSE(counting.IsRunning());
    const int otherBefore = *otherFrames;
    engine.Advance(50ms, 10ms);
    EXPECT_GT(*otherFrames, otherBefore);

    const RoutineHandle again = StartTask(&owner, CountFrames(ownerFrames));
    engine.Advance(20ms, 10ms);
    EXPECT_TRUE(again.IsRunning());
    StopRoutinesOf(&owner);
    EXPECT_FALSE(again.IsRunning());
}

TEST_F(RoutineTest, AnOwnerStopsTheRoutinesLeftWhicheverEndedBefore) {
    Component& other = Node::Create("other").AddComponent<Component>();
    const auto otherFrames = std::make_shared<int>();
    StartTask(&other, CountFrames(otherFrames));
    // They end in an order of their own, neither that of their start nor its reverse.
    std::vector<RoutineHandle> handles;
    for (int i = 0; i < 60; ++i) {
        // Gives twelve delays from 15 to 125 ms, five routines to each: i = 1 waits 85 ms, i = 2
        // waits 35. By 60 ms those of 15, 25, 35, 45 and 55 have ended, which makes 25 and leaves
        // 35.
        handles.push_back(StartTask(&owner, NoteAfter(i * 7 % 12 * 10 + 15)));
    }
    engine.Advance(60ms, 10ms);
    EXPECT_EQ(moments.size(), 25u);
    EXPECT_EQ(std::ranges::count_if(handles, &RoutineHandle::IsRunning), 35);

    StopRoutinesOf(&owner);
    EXPECT_EQ(std::ranges::count_if(handles, &RoutineHandle::IsRunning), 0);
    const int otherBefore = *otherFrames;
    engine.Advance(100ms, 10ms);
    EXPECT_EQ(moments.size(), 25u);
    EXPECT_GT(*otherFrames, otherBefore);
}

TEST_F(RoutineTest, AmongHundredsOfOwnersEachStopsOnlyItsOwnAndIsFoundAtOnce) {
    constexpr int Owners = 300;
    std::vector<Component*> owners;
    std::vector<std::shared_ptr<int>> frames;
    std::vector<std::vector<RoutineHandle>> handles(Owners);
    for (int i = 0; i < Owners; ++i) {
        owners.push_back(&Node::Create("owner").AddComponent<Component>());
        frames.push_back(std::make_shared<int>());
        // One to three routines each, and some that end of themselves before the owners are stopped.
        for (int r = 0; r <= i % 3; ++r) {
            handles[i].push_back(StartTask(owners[i], CountFrames(frames[i])));
        }
        if (i % 4 == 0) {
            StartTask(owners[i], NoteAfter(10 + i % 7 * 10));
        }
    }
    engine.Advance(100ms, 10ms);
    // Every fourth owner has one such routine, and the longest waits 70 ms, so all 75 have ended
    // by now.
    ASSERT_EQ(moments.size(), static_cast<std::size_t>(Owners / 4));

    // Stopped in an order of their own, so that owners leave the table from everywhere in it.
    RoutineScheduler& scheduler = Service<RoutineScheduler>();
    std::vector<bool> stopped(Owners);
    for (int n = 0; n < Owners; ++n) {
        // 7 and 300 share no factor, so each owner comes up exactly once, in the order 0, 7, 14
        // and so on, with 1 following 294.
        const int i = n * 7 % Owners;
        const std::size_t probesBefore = scheduler.OwnerProbes();
        StopRoutinesOf(owners[i]);
        // The difference covers this one stop alone. A search through all the owners would soon
        // exceed the bound.
        EXPECT_LE(scheduler.OwnerProbes() - probesBefore, 8u) << "owner " << i;
        stopped[i] = true;
        // Every fifty stops, a snapshot and two more frames show that exactly the owners not yet
        // stopped still count.
        if (n % 50 == 49) {
            std::vector<int> counted;
            for (const auto& count : frames) {
                counted.push_back(*count);
            }
            engine.Advance(20ms, 10ms);
            for (int k = 0; k < Owners; ++k) {
                EXPECT_EQ(*frames[k] > counted[k], !stopped[k]) << "owner " << k;
                EXPECT_EQ(std::ranges::count_if(handles[k], &RoutineHandle::IsRunning) > 0, !stopped[k]);
            }
        }
    }
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineTest, WhenAllWaitsForEveryBranchThenPassesOnTheFailure) {
    const LogCapture log;
    owner.StartRoutine(Gather());
    engine.Advance(200ms);
    EXPECT_THAT(moments, ElementsAre(40, 100));
    EXPECT_THAT(log.lines, ElementsAre("Exception in a routine: late failure"));
}

TEST_F(RoutineTest, StoppingWhenAllStopsItsBranches) {
    const RoutineHandle gather = owner.StartRoutine(Gather());
    engine.Advance(60ms);
    // At 60 ms the 40 ms branch has recorded its moment and the 100 ms branch is still waiting.
    // Stopping the outer routine must take that branch along, so 100 is missing from the list.
    gather.Stop();
    engine.Advance(200ms);
    EXPECT_THAT(moments, ElementsAre(40));
}

TEST_F(RoutineTest, RepeatingCallsDoNotDrift) {
    int calls = 0;
    CallRepeating(0.1f, 0.1f, {&owner, [&] { ++calls; }});
    engine.Advance(10s, 33ms);
    // No multiple of 100 ms before the last falls on a 33 ms frame. Were each interval counted
    // from the frame that made the call, it would stretch to four frames, 132 ms, and give about
    // 75 calls.
    EXPECT_EQ(calls, 100);
}

} // namespace
} // namespace solvarin
