/*
 * Checks what must hold when objects die or work is shared out between threads: references turn
 * false, events skip dead owners, callbacks survive being replaced, conversions saturate, and
 * parallel loops run each index once. The lifetime tests use a listener that writes its calls into
 * a vector, so one comparison shows which calls came, how often and in what order. The parallel
 * tests give each index its own counter, so a skipped job shows as 0 and a repeated one as 2 or
 * more.
 */
#include "engine/base/Event.hpp"
#include "engine/base/Math.hpp"
#include "engine/base/ParallelFor.hpp"
#include "tests/engine/LogCapture.hpp"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace solvarin {
namespace {

using testing::ElementsAre;

// Mark takes no argument yet is added to an Event<int>, so it also shows that a listener may
// ignore what the event passes. Its -1 cannot be mistaken for the positive values that the tests
// send through Take.
struct Recorder : Object {
    void Take(int value) { values.push_back(value); }
    void Mark() { values.push_back(-1); }

    std::vector<int> values;
};

TEST(Ref, IsFalseOnceItsObjectIsGoneEvenWhenTheSlotIsReused) {
    auto first = std::make_unique<Recorder>();
    const Ref<Recorder> ref = first.get();
    first.reset();
    // Made only after the first object is gone, so that it can take over whatever that one gave
    // up. The old ref must stay false and not come to mean this object.
    const Recorder second;
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Mark(), std::logic_error);
}

TEST(Ref, EndsWithTheLeaseWhileALastingRefGoesOn) {
    Recorder object;
    const Ref<Recorder> aim = object;
    const LastingRef<Recorder> link = object;
    object.EndLease();
    EXPECT_FALSE(aim);
    // A lasting ref made from an ended one is empty as well, while a plain ref made from the
    // surviving link still reaches the object.
    EXPECT_FALSE(LastingRef<Recorder>(aim));
    EXPECT_EQ(Ref<Recorder>(link).Get(), &object);
}

TEST(Event, RemovesTheLastEqualListener) {
    Recorder recorder;
    Event<int> event;
    event.Add(&recorder, &Recorder::Take);
    event.Add(&recorder, &Recorder::Mark);
    event.Add(&recorder, &Recorder::Take);
    // An equal Mark is already there, so this adds nothing; otherwise -1 would be recorded twice.
    event.AddOnce({&recorder, &Recorder::Mark});
    // The second Take goes and the first keeps its place before Mark, hence 7, -1. Removing the
    // first instead would give -1, 7.
    event.Remove(&recorder, &Recorder::Take);
    event(7);
    EXPECT_THAT(recorder.values, ElementsAre(7, -1));
}

TEST(Event, CallsItsSnapshotButNeverADeadOwner) {
    Recorder recorder;
    auto doomed = std::make_unique<Recorder>();
    auto event = std::make_unique<Event<int>>();
    // Everything that could upset a running call happens in the first listener: the list changes,
    // another owner dies, the event itself is destroyed, and an exception leaves the listener.
    event->Add(&recorder, [&] {
        event->Remove(&recorder, &Recorder::Take);
        event->Add(&recorder, &Recorder::Mark);
        doomed.reset();
        event.reset();
        throw std::runtime_error("a broken listener");
    });
    event->Add(doomed.get(), [&] { recorder.Take(99); });
    event->Add(&recorder, &Recorder::Take);

    const LogCapture log;
    event->Invoke(1);
    // Take still runs although it was removed, the Mark added meanwhile does not, and the dead
    // owner's 99 is missing. The exception ends up as one log line and does not keep the later
    // listener from running.
    EXPECT_THAT(recorder.values, ElementsAre(1));
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("a broken listener")));
}

TEST(Callback, MayOverwriteItselfWhileItRuns) {
    Recorder recorder;
    Callback<> callback;
    callback = {&recorder, [&, kept = std::vector{5}] {
                    // The running lambda owns kept. If the assignment destroyed the lambda at
                    // once, the next line would read a vector that is gone. The second call finds
                    // an empty callback and does nothing, so 5 is recorded once.
                    callback = nullptr;
                    recorder.Take(kept.at(0));
                }};
    callback();
    callback();
    EXPECT_THAT(recorder.values, ElementsAre(5));
}

TEST(Math, OutsideNumbersSaturate) {
    EXPECT_EQ(Truncate(-1.9), -1);
    EXPECT_EQ(Truncate(1e20), INT32_MAX);
    EXPECT_EQ(Truncate<std::int64_t>(-1e30), INT64_MIN);
    EXPECT_EQ(Truncate(std::nan("")), 0);
    // The exact result is 2147483648, one more than INT32_MAX.
    EXPECT_EQ(SaturatingSubtract(0, INT32_MIN), INT32_MAX);
    EXPECT_EQ(SaturatingMultiply(INT32_MAX, -2), INT32_MIN);
}

TEST(ParallelFor, VisitsEveryIndexOnce) {
    for (const std::size_t count : {0, 7, 50'001}) {
        std::vector<int> visits(count);
        // The plain int needs no lock as long as an index goes to one thread only.
        ParallelFor(count, [&](std::size_t index) { ++visits[index]; });
        EXPECT_EQ(std::ranges::count(visits, 1), std::ssize(visits));
    }
}

TEST(ParallelFor, EachJobRunsOnceHoweverManyThreadsShareThem) {
    for (const std::size_t count : {0, 1, 7, 200}) {
        // 64 threads outnumber the 0, 1 and 7 jobs, so some of them may find nothing to do.
        for (const std::size_t threads : {1, 3, 64}) {
            std::vector<int> visits(count);
            ParallelEach(count, threads, [&](std::size_t index) {
                // Of unequal lengths, as pictures are.
                volatile std::size_t spin = 0;
                for (std::size_t step = 0; step < (index % 5) * 10'000; ++step) {
                    spin = spin + step;
                }
                ++visits[index];
            });
            EXPECT_EQ(std::ranges::count(visits, 1), std::ssize(visits)) << count << " jobs on " << threads;
        }
    }
}

TEST(ParallelFor, WorkOfThisThreadAloneRunsWhileOthersTakeTheJobs) {
    using namespace std::chrono_literals;
    for (const std::size_t count : {0, 1, 7}) {
        for (const std::size_t threads : {1, 3}) {
            std::vector<std::atomic<int>> visits(count);
            std::atomic<bool> started = false;
            std::thread::id meanwhileThread;
            // With no jobs nothing can set started, so that case counts as begun from the outset.
            bool jobsBegan = count == 0;
            ParallelEachMeanwhile(
                count, threads,
                [&](std::size_t index) {
                    started = true;
                    ++visits[index];
                },
                [&] {
                    meanwhileThread = std::this_thread::get_id();
                    // However few the jobs, another thread takes them up while this one is busy.
                    for (auto waited = 0ms; count > 0 && !started && waited < 10s; waited += 1ms) {
                        // The wait gives up after about ten seconds, so that jobs which are not
                        // taken up fail the test instead of hanging it.
                        std::this_thread::sleep_for(1ms);
                    }
                    // Read before this work returns: jobs that began only afterwards would set
                    // started too, and would prove nothing.
                    jobsBegan = jobsBegan || started;
                });
            EXPECT_EQ(meanwhileThread, std::this_thread::get_id());
            EXPECT_TRUE(jobsBegan) << count << " jobs on " << threads;
            EXPECT_EQ(std::ranges::count_if(visits, [](const std::atomic<int>& visit) { return visit == 1; }),
                      std::ssize(visits))
                << count << " jobs on " << threads;
        }
    }
}

} // namespace
} // namespace solvarin
