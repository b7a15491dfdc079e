/*
 * Drives the client's networking against a loopback server, from connecting and decoding to the
 * handlers and the reported endings. Bytes from the server are received and decoded outside the
 * frame loop; engine steps then hand the waiting messages to the handlers. The fixture's handler
 * and event callbacks append to one list, so a test can check messages and endings in a single
 * order. Where the exact step matters, a test first waits until the bytes are in, since a step
 * handles only what has come.
 */
#include "net/SocketManager.hpp"

#include "net/NetworkController.hpp"
#include "protocol/Codec.hpp"
#include "protocol/records/TradeRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "tests/net/LoopbackServer.hpp"
#include "tests/protocol/Hex.hpp"

#include <gmock/gmock.h>

#include <filesystem>

namespace solvarin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// A zero is left out of the encoding, so Numbered(0) is a bare frame of 8 bytes: four of length
// and four of id.
std::string Numbered(int32_t number, int32_t id = CMDClient::ENEMY_DIE) {
    return ServerFrame{id, Codec::Encode(PBInt{number})}.ToBytes();
}

std::ptrdiff_t CountEntries(const char* folder) {
    // The descriptor that the iterator opens on /proc/self/fd is listed too, but equally in each
    // count, so two counts can still be compared.
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

class SocketManagerTest : public NetTest {
protected:
    SocketManagerTest() {
        Note(socket.connectFailed, "failed");
        Note(socket.timedOut, "timed out");
        Note(socket.lost, "lost");
        // Registered before the handlers of the tests and therefore called first. An empty body
        // reaches it as a record with Value 0.
        handlers.OnOrDefault(CMDClient::ENEMY_DIE, [this](const PBInt& n) { seen.push_back(std::to_string(n.Value)); });
    }

    void Note(Event<>& event, std::string name) {
        event.Add(Callback<>::Unowned([this, name] { seen.push_back(name); }));
    }

    void RunUntilSeen(std::size_t count) {
        // One frame may handle several messages, so the count can pass the target without ever
        // being equal to it.
        RunUntil([&] { return seen.size() >= count; });
    }

    /// Writes the first bytes of the connection and waits until they are decoded, without running a frame.
    void Deliver(const std::string& bytes) {
        server.Write(bytes);
        socket.CurrentConnection()->AwaitReceived(bytes.size());
    }

    HandlerTable& handlers = Service<MessageCenter>().Handlers();
    std::vector<std::string> seen;
};

TEST_F(SocketManagerTest, FramesSplitAtEveryByteArriveWholeAndInOrder) {
    Connect();
    uint64_t written = 0;
    // The three frames take 11, 8 and 19 bytes: 300 needs two bytes after its tag and -1 needs
    // ten. The engine steps after each byte, so it also runs while a frame is incomplete.
    for (const char byte : Numbered(300) + Numbered(0) + Numbered(-1)) {
        server.Write({&byte, 1});
        // The count runs from the start of the connection, hence a running total.
        socket.CurrentConnection()->AwaitReceived(++written);
        engine.Step({});
    }
    EXPECT_THAT(seen, ElementsAre("300", "0", "-1"));
}

TEST_F(SocketManagerTest, AFloodPausesTheReadAndLosesNothing) {
    constexpr int Count = 3 * Connection::MaxWaitingMessages;
    std::string flood;
    for (int i = 0; i < Count; ++i) {
        flood += Numbered(i);
    }
    Connect();
    // The write can block while the read is paused, and the frames that end the pause run on this
    // thread, so the writer needs its own. It is joined before the flood it refers to is
    // destroyed.
    const std::jthread writer([&] { server.Write(flood); });
    socket.CurrentConnection()->AwaitReceived(flood.size());
    RunUntilSeen(Count);
    for (int i = 0; i < Count; ++i) {
        ASSERT_EQ(seen[i], std::to_string(i));
    }
}

TEST_F(SocketManagerTest, MoreThanMayWaitAtOnceFlowsThroughInTheWhole) {
    // Each message holds a megabyte once decoded, and all of them are more than may wait at once.
    constexpr std::size_t Megabyte = 1 << 20;
    constexpr int Count = Connection::MaxWaitingBytes / Megabyte + 4;
    handlers.On(CMDClient::CHECK_CAPTCHA, [this](const PBIntString& pb) { seen.push_back(std::to_string(pb.Key)); });
    std::string stream;
    for (int i = 0; i < Count; ++i) {
        stream +=
            ServerFrame{CMDClient::CHECK_CAPTCHA, Codec::Encode(PBIntString{i, std::string(Megabyte, 'x')})}.ToBytes();
    }
    Connect();
    const std::jthread writer([&] { server.Write(stream); });
    socket.CurrentConnection()->AwaitReceived(stream.size());
    // The message that crosses the limit is still taken in. It holds a megabyte of text plus the
    // record itself, so an allowance of exactly one megabyte would be too small.
    EXPECT_LE(socket.CurrentConnection()->WaitingBytes(), Connection::MaxWaitingBytes + 2 * Megabyte);
    RunUntilSeen(Count);
    EXPECT_EQ(seen.front(), "0");
    EXPECT_EQ(seen.back(), std::to_string(Count - 1));
}

TEST_F(SocketManagerTest, MessagesWaitByWhatTheyHoldOnceDecodedAndNoneMayHoldTooMuch) {
    // A blank record is two bytes on the wire and a few hundred once decoded.
    const auto blankOffers = [](int count) {
        std::string offers;
        for (int i = 0; i < count; ++i) {
            // The length is given because the string ends in a zero byte, at which a plain literal
            // would be cut.
            offers += std::string_view("\x1a\x00", 2);
        }
        return offers;
    };
    constexpr int Count = 100;
    handlers.OnOptional(CMDClient::TRADE_DATA, [this](const TradeDataPB* pb) {
        seen.push_back(pb ? std::to_string(pb->listEquip1s.size()) : "none");
    });
    // This body is only 399,998 bytes on the wire, so it is the decoded size that rules it out.
    std::string stream = ServerFrame{CMDClient::TRADE_DATA, blankOffers(199'999)}.ToBytes();
    for (int i = 0; i < Count; ++i) {
        stream += ServerFrame{CMDClient::TRADE_DATA, blankOffers(5000)}.ToBytes();
    }
    Connect();
    const std::jthread writer([&] { server.Write(stream); });
    socket.CurrentConnection()->AwaitReceived(stream.size());
    const std::size_t oneMessage = sizeof(TradeDataPB) + 5000 * sizeof(EquipPB);
    EXPECT_LE(socket.CurrentConnection()->WaitingBytes(), Connection::MaxWaitingBytes + oneMessage);
    // Had the whole stream been read, the 100 kept messages would make this quotient 100.
    EXPECT_LT(socket.CurrentConnection()->WaitingBytes() / oneMessage, Count) << "the read paused";

    RunUntilSeen(Count);
    EXPECT_EQ(seen.size(), std::size_t{Count}) << "the first is dropped: it would hold 40 MB";
    // Neither "199999" nor "none" may show up: a message refused for its size does not reach even
    // a handler that accepts a missing record.
    EXPECT_THAT(seen, testing::Each("5000"));
}

TEST_F(SocketManagerTest, AFrameHandlesWhatItsTimeAllowsAndTheNextGoesOnInOrder) {
    constexpr int Count = 10;
    handlers.On(CMDClient::REMOVE_NPC, [this](const PBInt& pb) {
        // Two sleeps use up the whole budget, and a single one may overrun it on a busy machine,
        // so the first frame handles one message or two.
        std::this_thread::sleep_for(MessageCenter::HandlingBudget / 2);
        seen.push_back(std::to_string(pb.Value));
    });
    std::string stream;
    for (int i = 0; i < Count; ++i) {
        stream += Numbered(i + 1, CMDClient::REMOVE_NPC);
    }
    Connect();
    Deliver(stream);
    engine.Step({});
    EXPECT_GE(seen.size(), 1u);
    EXPECT_LE(seen.size(), 2u);
    RunUntilSeen(Count);
    for (int i = 0; i < Count; ++i) {
        EXPECT_EQ(seen[i], std::to_string(i + 1));
    }
}

TEST_F(SocketManagerTest, AFrameWithAnUnboundedBudgetHandlesAllThatHasCome) {
    constexpr int Count = 6;
    handlers.On(CMDClient::REMOVE_NPC, [this](const PBInt& pb) {
        std::this_thread::sleep_for(MessageCenter::HandlingBudget / 2);
        seen.push_back(std::to_string(pb.Value));
    });
    std::string stream;
    for (int i = 0; i < Count; ++i) {
        stream += Numbered(i + 1, CMDClient::REMOVE_NPC);
    }
    // Six handlers sleep for at least three budgets together, so one step can finish them only
    // without the usual limit.
    Service<MessageCenter>().SetBudget(MessageCenter::Unbounded);
    Connect();
    Deliver(stream);
    engine.Step({});
    Service<MessageCenter>().SetBudget(MessageCenter::HandlingBudget);
    EXPECT_THAT(seen, ElementsAre("1", "2", "3", "4", "5", "6"));
}

TEST_F(SocketManagerTest, HandlerFormsTreatNoRecordAsTheySay) {
    handlers.On(CMDClient::ENEMY_DIE, [this](const PBInt&) { seen.push_back("guarded"); });
    handlers.OnOptional(CMDClient::ENEMY_DIE, [this](const PBInt* n) { seen.push_back(n ? "some" : "none"); });
    handlers.On(CMDClient::PLAYER_GO_HOME, [this] { seen.push_back("home"); });
    // What OnAny returns identifies the handler for removal. If it were still registered, the
    // messages below would run FAIL.
    handlers.RemoveHandler(CMDClient::ENEMY_DIE, handlers.OnAny(CMDClient::ENEMY_DIE, [] { FAIL(); }));
    Connect();
    // Numbered(0) has no body: the fixture's handler sees 0, the guarded one is not called and the
    // optional one gets null. Id -7 has no effect, and the handler without a parameter runs in
    // spite of the junk body.
    Deliver(Numbered(0) + Numbered(5, -7) + Numbered(5) + ServerFrame{CMDClient::PLAYER_GO_HOME, "junk"}.ToBytes());
    engine.Step({});
    EXPECT_THAT(seen, ElementsAre("0", "none", "5", "guarded", "some", "home"));
}

TEST_F(SocketManagerTest, ADamagedPayloadOrAFailingHandlerLosesThatMessageOnly) {
    handlers.On(CMDClient::REMOVE_NPC, [](const PBInt&) { throw std::runtime_error("expected"); });
    Connect();
    // The lone tag byte cannot be decoded, so the first message reaches no handler. The exception
    // then ends the handling for that frame, which is why 2 arrives only with the second step.
    Deliver(ServerFrame{CMDClient::ENEMY_DIE, "\x08"}.ToBytes() + Numbered(1) + Numbered(1, CMDClient::REMOVE_NPC) +
            Numbered(2));
    engine.Step({});
    EXPECT_THAT(seen, ElementsAre("1"));
    engine.Step({});
    EXPECT_THAT(seen, ElementsAre("1", "2"));
}

TEST_F(SocketManagerTest, EveryEndingIsReportedOnceAfterTheLastMessage) {
    // The peer closes, the peer aborts, a length too short to hold the four-byte id, and a length
    // that is too large. In the third case the valid message behind the bad length must not be
    // delivered.
    const std::function<void()> endings[] = {
        [this] { server.peer = {}; },
        [this] { server.peer.Abort(); },
        [this] { server.Write(FromHex("00000003") + Numbered(2)); },
        [this] { server.Write(FromHex("7fffffff")); },
    };
    for (const auto& end : endings) {
        seen.clear();
        Connect();
        EXPECT_FALSE(socket.WasLost());
        // Received before the ending starts, since an aborted connection may drop bytes that were
        // not read yet.
        Deliver(Numbered(1));
        end();
        // More bytes than can ever come, so the wait lasts until the connection ends.
        socket.CurrentConnection()->AwaitReceived(UINT64_MAX);
        engine.Advance(100ms);
        EXPECT_THAT(seen, ElementsAre("1", "lost"));
        EXPECT_TRUE(socket.WasLost());
        EXPECT_EQ(socket.NetState(), NetConnectionState::NIL);
    }
}

TEST_F(SocketManagerTest, AHandlerMayCloseAndThatIsNoLoss) {
    handlers.OnAny(CMDClient::OTHER_LOGIN, [this] { socket.Close(); });
    Connect();
    // All three messages and the hang-up are in before a frame runs. The close made by the second
    // handler must discard the third message and keep the hang-up from counting as a loss.
    server.Write(Numbered(1) + Numbered(0, CMDClient::OTHER_LOGIN) + Numbered(2));
    server.peer = {};
    socket.CurrentConnection()->AwaitReceived(UINT64_MAX);
    engine.Advance(100ms);
    EXPECT_THAT(seen, ElementsAre("1"));
    EXPECT_FALSE(socket.WasLost());
}

TEST_F(SocketManagerTest, ARefusedOrImpossibleAttemptEndsQuietly) {
    const int port = server.Port();
    server.listener = {};
    socket.Connect("127.0.0.1", port);
    RunUntilSeen(1);
    EXPECT_EQ(socket.NetState(), NetConnectionState::NIL);
    // Ports end at 65535, so this attempt cannot even start. It raises the same event as a refusal
    // but leaves another state behind.
    socket.Connect("127.0.0.1", 70000);
    RunUntilSeen(2);
    EXPECT_EQ(socket.NetState(), NetConnectionState::CONNECTFAILED);
    EXPECT_THAT(seen, ElementsAre("failed", "failed"));
}

TEST_F(SocketManagerTest, AHangingAttemptTimesOutAfterFiveSeconds) {
    // A listener whose backlog is full leaves further attempts unanswered.
    listen(server.listener.Number(), 0);
    // With a backlog of 0, Linux still queues one connection. The filler takes that place and is
    // not accepted; the wait below makes sure that it is queued before the real attempt begins.
    const Socket filler = Socket::StartConnect(server.listener.Local());
    ASSERT_TRUE(server.listener.Await(Socket::Ready::ToRead, Patience));

    socket.Connect("127.0.0.1", server.Port());
    engine.Advance(3s);
    // A call during an attempt changes nothing: port 1 is not tried, and the five seconds still
    // count from the first call, so they are up after 3 s + 2 s.
    socket.Connect("127.0.0.1", 1);
    engine.Advance(2s);
    EXPECT_EQ(socket.NetState(), NetConnectionState::CONNECTING);
    engine.Advance(20ms);
    EXPECT_EQ(socket.NetState(), NetConnectionState::CONNECTFAILED);
    EXPECT_THAT(seen, ElementsAre("timed out"));
}

TEST_F(SocketManagerTest, TheControllerConnectsOnceToTheServerAskedForLast) {
    Note(socket.connected, "connected");
    // Both calls come before a frame runs, so the second replaces the first and no "failed" from
    // port 1 may appear.
    Service<NetworkController>().Connect("127.0.0.1", 1);
    Service<NetworkController>().Connect("127.0.0.1", server.Port());
    engine.Advance(20ms);
    RunUntilSeen(1);
    EXPECT_THAT(seen, ElementsAre("connected"));
}

TEST_F(SocketManagerTest, ALargeRequestSurvivesShortWrites) {
    const std::string body(12'000'000, 'x');
    Connect();
    // The server reads only after both calls, on this same thread, so sending has to queue and
    // return. The second request must not cut into the 12 MB of the first.
    socket.SendMsgBase(SocketManager::GeneratePackage(7, 1, body));
    socket.SendMsgBase(SocketManager::GeneratePackage(7, 5));
    EXPECT_TRUE(server.ReadRequest().value().payload == body);
    EXPECT_EQ(server.ReadRequest().value().request.type, 5);
}

TEST_F(SocketManagerTest, AFrameThatStopsHalfWayEndsTheConnectionAsLost) {
    using Clock = std::chrono::steady_clock;
    constexpr auto Stall = 200ms;
    // Made without the socket manager, so no engine step takes part and the test takes the
    // messages out itself.
    Connection connection("127.0.0.1", server.Port(), {.frameStall = Stall});
    server.Accept();
    server.Write(Numbered(1));
    // A frame that comes in two reads is whole once the second is in.
    const std::string second = Numbered(2);
    // Six bytes are the whole length and half of the id.
    server.Write(second.substr(0, 6));
    std::this_thread::sleep_for(Stall / 4);
    server.Write(second.substr(6));
    // Silence between frames is no stall.
    std::this_thread::sleep_for(2 * Stall);
    EXPECT_EQ(connection.GetStatus(), Connection::Status::Up);

    // A length, then a trickle that never finishes the frame.
    const std::string third = Numbered(3);
    // Read before the write, so the time measured here cannot be shorter than the stall that the
    // connection saw.
    const auto begun = Clock::now();
    server.Write(third.substr(0, 6));
    std::this_thread::sleep_for(Stall / 2);
    server.Write(third.substr(6, 1));
    EXPECT_EQ(connection.GetStatus(), Connection::Status::Up);
    while (connection.GetStatus() == Connection::Status::Up && Clock::now() - begun < Patience) {
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(connection.GetStatus(), Connection::Status::Lost);
    EXPECT_GE(Clock::now() - begun, Stall);
    // The two whole messages can still be taken after the loss; the unfinished third one is not
    // among them.
    ASSERT_TRUE(connection.Take());
    ASSERT_TRUE(connection.Take());
    EXPECT_FALSE(connection.Take());
}

TEST_F(SocketManagerTest, KeepAlivesGoOutWithoutAnyFrameRunning) {
    const Connection connection("127.0.0.1", server.Port(), {.keepAlive = 30ms});
    server.Accept();
    // The twelve bytes are a request with code 1, type 1 and no payload. Reading two shows that
    // the keep-alive repeats.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(server.ReadRequest().value().ToBytes(), FromHex("00000000 00000001 00000001"));
    }
}

TEST_F(SocketManagerTest, AThousandConnectionsLeaveNoThreadOrDescriptor) {
    // One round before counting, so that whatever is set up only once is already part of the
    // baseline.
    Connect();
    socket.Close();
    const auto threads = CountEntries("/proc/self/task");
    const auto descriptors = CountEntries("/proc/self/fd");
    for (int i = 0; i < 1000; ++i) {
        Connect();
        socket.SendMsgBase(SocketManager::GeneratePackage(1, 1));
        server.Write(Numbered(i));
        socket.Close();
        // Closed again at once, so the refusal must not be reported as "failed".
        socket.Connect("127.0.0.1", 1);
        socket.Close();
    }
    // Threads may finish a little after Close returns, so their number is waited for and not
    // checked once.
    RunUntil([&] { return CountEntries("/proc/self/task") <= threads; });
    EXPECT_EQ(CountEntries("/proc/self/fd"), descriptors);
    EXPECT_THAT(seen, testing::IsEmpty());
}

} // namespace
} // namespace solvarin
