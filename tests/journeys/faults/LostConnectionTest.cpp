/*
 * Breaks the network at random frames of a journey and checks that the client finds its way back
 * to a start menu from which it can play again. CutShort first plays a leg whole to count its
 * frames, then replays it with a cut in each round. The count comes from the RunFrame override,
 * which throws an Interruption at the chosen frame for PlayUntil to catch. The last test leaves
 * the frames alone and has the server break the connection instead.
 */
#include "engine/platform/Credentials.hpp"
#include "engine/platform/VirtualDevices.hpp"
#include "engine/scene/Scenes.hpp"
#include "startup/StartupScenes.hpp"
#include "tests/journeys/faults/FaultJourney.hpp"
#include "tools/drive/Routes.hpp"

namespace solvarin {
namespace {

using Part = sandbox::Sandbox::Part;

class LostConnection : public FaultJourney {
protected:
    /// Plays `leg` undisturbed to learn its length, then again and again with the network failing in a random frame.
    void CutShort(int rounds, const std::function<void()>& prepare, const std::function<void()>& leg) {
        prepare();
        // Reset after the preparation, whose frames must not count towards the leg.
        _frames = 0;
        leg();
        const int length = _frames;

        // With 100 frames and 4 rounds, round 1 cuts somewhere from 25 to 50 and round 3 from 75
        // to 100. A cut at 100 lets a leg of that length end, and the network fails right after
        // it.
        for (int round = 0; round < rounds; ++round) {
            prepare();
            // Each round has its own stretch of the leg, so that few rounds still cover all of it.
            const int cutAt = trial.Between(length * round / rounds, length * (round + 1) / rounds);
            SCOPED_TRACE(fmt::format("cut in frame {} of {}", cutAt, length));
            PlayUntil(cutAt, leg);
            SetNetwork(false);
            Wait(Milliseconds(trial.Between(1500, 7000)));
            SetNetwork(true);
            AwaitUsableMenu();
        }
        ExpectToPlayAgain();
    }

    void StartWithout(std::filesystem::path folder) {
        StopClient();
        // The client is stopped by now, so it cannot write to the folder while it is being
        // removed.
        std::filesystem::remove_all(folder);
        StartClient();
    }

    /// A menu that an earlier cut has left behind is used as it is.
    void GoToMenu() {
        if (IsInWorld()) {
            LeaveToMenu();
        }
        PlayToStartMenu(*this);
    }

private:
    struct Interruption {};

    void RunFrame() override {
        // An empty _lastFrame equals no number, so frames are then merely counted. The throw comes
        // before the frame is played: a cut at 0 plays none.
        if (_frames++ == _lastFrame) {
            throw Interruption{};
        }
        FaultJourney::RunFrame();
    }

    void PlayUntil(int frame, const std::function<void()>& leg) {
        _frames = 0;
        _lastFrame = frame;
        try {
            leg();
        } catch (const Interruption&) {
            // The step that was under way may have left something pressed.
            VirtualDevices::SetMouseButton(MouseButton::Left, false, {});
            for (const Key key : {Key::Alpha1, Key::Alpha2, Key::Alpha3}) {
                VirtualDevices::SetKey(key, false);
            }
        }
        // Matters most when the leg ended uncut: with a length and a cut of 100, the next frame of
        // the wait would throw with nothing to catch it.
        _lastFrame.reset();
    }

    void SetNetwork(bool up) {
        for (const Part part : {Part::GameServer, Part::Accounts, Part::Bundles}) {
            Server().SetUp(part, up);
        }
    }

    /// The player does only what the screen offers: tries again, declines a question, closes a panel.
    void AwaitUsableMenu() {
        // Taps what is on offer before it answers, so waiting on it is also what works the screen.
        const auto isUsable = [this] {
            for (const Target& way : {Text("Thử lại"), Target("noBtn"), Target("btnClose")}) {
                if (!IsInWorld() && CanTap(way)) {
                    TapAt(Screen::TapPoint(*Screen::Matches(way).front()).value_or(Vec2{}));
                }
            }
            return Scenes::CurrentName() == StartMenuScene && CanTap("btnJoinGame");
        };
        WaitUntil(isUsable, "a usable start menu", 60s);
    }

    int _frames = 0;
    std::optional<int> _lastFrame;
};

TEST_F(LostConnection, DuringTheFirstBoot) {
    CutShort(trial.Size(4, 40), [this] { StartWithout(settings.options.dataDir); }, [this] { PlayToStartMenu(*this); });
}

// The counter gives every play of the leg a name of its own: Novice1 for the undisturbed one,
// Novice2 for the first round.
TEST_F(LostConnection, OnTheWayIntoTheWorldWithANewCharacter) {
    StartClient();
    int characters = 0;
    const auto forgetAccount = [this] {
        GoToMenu();
        Service<Credentials>().DeleteAll();
        StartClient();
        PlayToStartMenu(*this);
    };
    CutShort(trial.Size(5, 60), forgetAccount, [&] { EnterWorld(fmt::format("Novice{}", ++characters)); });
}

TEST_F(LostConnection, BetweenTheLoginAndAFight) {
    // Outside CutShort, so this entry is neither counted nor cut.
    EnterWorld(Name);
    const auto leg = [this] {
        EnterMap(1);
        Fight(2s);
    };
    CutShort(trial.Size(8, 150), [this] { GoToMenu(); }, leg);
}

TEST_F(LostConnection, InTheWorldIsToldAtTheStartMenu) {
    // The byte strings are given their sizes because the last one starts with a zero byte, where a
    // plain conversion would stop. As big-endian lengths they open with 2147483647 and 2.
    const struct {
        const char* name;
        std::function<void()> loss;
    } losses[] = {
        {"a cut", [this] { Server().CutConnections(); }},
        {"a frame longer than any may be", [this] { Server().SendRaw(std::string("\x7f\xff\xff\xff", 4)); }},
        {"a frame too short to hold its id", [this] { Server().SendRaw(std::string("\0\0\0\2\0\0", 6)); }},
    };
    for (const auto& [name, loss] : losses) {
        SCOPED_TRACE(name);
        // Each loss ends at the start menu, from which the next round enters again.
        EnterWorld(Name);
        loss();
        WaitUntil([] { return Scenes::CurrentName() == StartMenuScene; }, "the start menu");
        WaitFor(Text("Mất kết nối đến máy chủ"));
    }
}

} // namespace
} // namespace solvarin
