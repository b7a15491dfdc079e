#include "engine/assets/Assets.hpp"
#include "net/SocketManager.hpp"
#include "sandbox/world/Stage.hpp"
#include "tests/journeys/faults/FaultJourney.hpp"
#include "tests/journeys/faults/Forger.hpp"
#include "tests/journeys/faults/Monkey.hpp"
#include "tools/drive/Routes.hpp"
#include "world/GameManager.hpp"
#include "world/join/MapJoin.hpp"

namespace solvarin {
namespace {

using Form = Forger::Form;

class HostileServer : public FaultJourney {
protected:
    static constexpr std::int32_t Field = 1;

    void SetUp() override {
        AllowInLog(std::string(Assets::MissingMessage));
        Server().Run([](sandbox::Game& game) { game.State<sandbox::Liveliness>().scriptedPlayers = true; });
        StartClient();
        PlayToStartMenu(*this);
    }

    /// Sends every message in every form, then any at random, up to `total` messages. Before each, `prepare` brings
    /// the client back to the moment under test, if an earlier one has driven it away.
    void Besiege(int total, const std::function<void()>& prepare) {
        for (const Form form : {Form::NoBody, Form::Defaults, Form::Garbage, Form::Filled}) {
            for (const MessageInfo& message : AllMessages()) {
                prepare();
                Send(message, form);
            }
        }
        const Census early = RestAndCount("after every form of every message");

        while (_sent < total) {
            const MessageInfo message = trial.OneOf(AllMessages());
            // Were these as frequent as the others, no state would live long enough to go bad.
            if (!ChangesTheScene(message) || trial.Chance(20)) {
                prepare();
                Send(message, trial.Chance(85) ? Form::Filled : Form::Garbage);
            }
        }
        const Census late = RestAndCount(fmt::format("after {} messages", _sent));

        // The caches may still be filling with art that no message had asked for.
        EXPECT_LT(late.heapBytes, early.heapBytes + 48 * MiB);
        EXPECT_EQ(late.nodes, early.nodes);
        ExpectToPlayAgain();
    }

    void StandOnMap() {
        if (IsInWorld()) {
            WaitUntil([] { return !IsInWorld() || !Game().Join().IsJoining(); }, "the end of the join", 60s);
        }
        if (!IsOnMap() || !IsConnected()) {
            LeaveToMenu();
            EnterMap(Field);
        }
    }

    static bool IsConnected() { return Service<SocketManager>().IsConnceted(); }

    /// Whether the player goes on tapping, so that windows are open and show what the messages have left behind.
    bool playerIsBusy = false;

private:
    static bool ChangesTheScene(const MessageInfo& message) {
        return message.id == CMDClient::LOGIN_SUCCESS || message.id == CMDClient::OTHER_LOGIN ||
               message.id == CMDClient::INFOR_ROOM;
    }

    void Send(const MessageInfo& message, Form form) {
        if (_sent++ % 50 == 0) {
            Server().Run([this](sandbox::Game& game) { _forger.Study(game); });
        }
        Server().SendFrame(message.id, _forger.Payload(message, form));
        if (ChangesTheScene(message)) {
            _monkey.Rest();
            Wait(500ms);
        } else if (playerIsBusy && trial.Chance(10)) {
            _monkey.Act();
        } else if (trial.Chance(20)) {
            RunFrame();
        }
    }

    Census RestAndCount(std::string_view moment) {
        _monkey.Rest();
        Wait(2s);
        LeaveToMenu();
        return TakeCensus(moment);
    }

    Forger _forger{trial};
    Monkey _monkey{*this, trial};
    int _sent = 0;
};

TEST_F(HostileServer, InTheMenu) {
    // The account never gets a character, so the connection stays in the menu.
    Besiege(trial.Size(1500, 10'000), [this] {
        if (IsInWorld() || !IsConnected()) {
            LeaveToMenu();
            Tap("btnChangeAccount");
            Tap("btnChoiNgay");
            WaitFor("InputName");
        }
    });
}

TEST_F(HostileServer, DuringAJoin) {
    Besiege(trial.Size(1500, 20'000), [this] {
        if (!IsInWorld() || !Game().Join().IsJoining()) {
            StandOnMap();
            BeginTravel(trial.OneOf({0, 1, 2}));
        }
    });
}

TEST_F(HostileServer, InTheWorld) {
    playerIsBusy = true;
    Besiege(trial.Size(2500, 70'000), [this] { StandOnMap(); });
}

} // namespace
} // namespace solvarin
