/*
 * Kills a child process before each system call of a save in turn, and checks what a fresh engine
 * then finds on the disk. For each call number AtEveryCall arranges the old state in one engine,
 * has RunAndKill fork a child that saves under ptrace, and starts another engine on the same
 * folder for the check. Nothing that the child changes in memory reaches the parent, so the check
 * sees only what got to the disk. The loop ends once a child gets through its save before its
 * number comes up, or when a check fails.
 */
#include "engine/Engine.hpp"
#include "engine/platform/Credentials.hpp"
#include "engine/platform/Folders.hpp"
#include "engine/platform/Preferences.hpp"
#include "startup/account/StoredAccount.hpp"
#include "tests/journeys/faults/Trial.hpp"
#include "tools/drive/ScratchFolder.hpp"

#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace solvarin {
namespace {

using testing::AnyOf;

enum class Outcome { Killed, Finished, CannotTrace };

/// Runs `action` in a child process, which is killed as it is about to make its system call number `call`.
Outcome RunAndKill(int call, const std::function<void()>& prepare, const std::function<void()>& action) {
    const pid_t child = fork();
    if (child == 0) {
        // Runs before tracing begins, so the calls that start the engine are not counted.
        prepare();
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) {
            // Hands control to the parent, which waits for this stop. If tracing was refused, the
            // child exits instead, and that first wait reports CannotTrace.
            raise(SIGSTOP);
            action();
        }
        // Leaves without unwinding or running exit handlers, so the child does not tear down its
        // copy of the test.
        _exit(0);
    }
    int status = 0;
    const auto stops = [&] { return waitpid(child, &status, 0) == child && WIFSTOPPED(status); };
    if (!stops()) {
        return Outcome::CannotTrace;
    }
    // A traced process stops both on the way into a call and on the way out.
    for (int stop = 0; stop <= 2 * call; ++stop) {
        // The zero signal argument swallows the SIGSTOP instead of delivering it again. For call 1
        // the loop resumes three times: into the first call, out of it, and into the second, where
        // the child is killed.
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        if (!stops()) {
            EXPECT_EQ(status, 0);
            return Outcome::Finished;
        }
    }
    kill(child, SIGKILL);
    // Reaps the child, so that it is gone before its folder is read.
    waitpid(child, nullptr, 0);
    return Outcome::Killed;
}

/// Only system calls change the disk, so a kill before each of them is a kill at every moment that matters.
class KilledWhileSaving : public testing::Test {
protected:
    using Step = std::function<void()>;

    /// Each step runs in an engine of its own on one folder, as three runs of the client would.
    void AtEveryCall(const Step& arrange, const Step& save, const std::function<void(bool finished)>& check) {
        for (int call = 0;; ++call) {
            SCOPED_TRACE(testing::Message() << "killed before system call " << call);
            // Declared before the engine, so it is destroyed after it.
            const ScratchFolder folder;
            std::optional<Engine> engine;
            const auto start = [&] { engine.emplace().Provide<Folders>(folder.Path()); };

            start();
            arrange();
            // The engine goes before the fork, so the child starts one of its own and the parent
            // keeps no loaded state.
            engine.reset();

            const Outcome outcome = RunAndKill(call, start, save);
            if (outcome == Outcome::CannotTrace) {
                // The macro returns from this function only, so a test must do nothing after
                // AtEveryCall that relies on the check having run.
                GTEST_SKIP() << "This system does not let a process trace its child";
            }

            start();
            check(outcome == Outcome::Finished);
            // Stopping at the first failure keeps the report to one call number, which the trace
            // above names.
            if (outcome == Outcome::Finished || HasFailure()) {
                fmt::print("{} kills\n", call);
                return;
            }
        }
    }

    std::string AnyText(char letter) { return std::string(_trial.Between(1, _trial.Size(5000, 500'000)), letter); }

private:
    Trial _trial;
};

// Both values differ between the two pairs, so a new number beside the old text equals neither and
// fails.
TEST_F(KilledWhileSaving, ThePreferencesAreAllOldOrAllNew) {
    const std::pair before{1, AnyText('o')};
    const std::pair after{2, AnyText('n')};
    const auto store = [](const std::pair<int, std::string>& values) {
        Service<Preferences>().SetInt("number", values.first);
        Service<Preferences>().SetString("text", values.second);
        Service<Preferences>().Save();
    };
    AtEveryCall([&] { store(before); }, [&] { store(after); },
                [&](bool finished) {
                    const std::pair found{Service<Preferences>().GetInt("number"),
                                          Service<Preferences>().GetString("text")};
                    EXPECT_TRUE(found == after || (found == before && !finished));
                });
}

// Two separate writes need not land together: a new name beside the old password passes. The
// token, which the save never touches, must survive every kill.
TEST_F(KilledWhileSaving, EachCredentialIsOldOrNewAndTheOthersStay) {
    const std::string token = AnyText('t');
    const auto arrange = [&] {
        UtilityCode::SetAccountToken(token);
        UtilityCode::SetCacheUser("old name");
        UtilityCode::SetCachePass("old password");
    };
    const auto save = [] {
        UtilityCode::SetCacheUser("new name");
        UtilityCode::SetCachePass("new password");
    };
    AtEveryCall(arrange, save, [&](bool finished) {
        EXPECT_TRUE(UtilityCode::AccountToken() == token);
        // Once the save has finished, both alternatives are the new name, so the old one no longer
        // passes.
        EXPECT_THAT(UtilityCode::CacheUser(), AnyOf("new name", finished ? "new name" : "old name"));
        EXPECT_THAT(UtilityCode::CachePass(), AnyOf("new password", finished ? "new password" : "old password"));
    });
}

TEST_F(KilledWhileSaving, ASecretOnItsWayOutOfThePreferencesIsNeverLost) {
    const auto move = [] {
        Service<Credentials>().Get("secret");
        Service<Preferences>().Save();
    };
    AtEveryCall([] { Service<Preferences>().SetString("secret", "only key"); }, move,
                [](bool finished) {
                    // HasKey is asked before Get, because Get is also what starts the move. After
                    // a kill the key may still be in the preferences.
                    EXPECT_FALSE(finished && Service<Preferences>().HasKey("secret"));
                    EXPECT_EQ(Service<Credentials>().Get("secret"), "only key");
                });
}

} // namespace
} // namespace solvarin
