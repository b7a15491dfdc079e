/*
 * Pins down the byte formats and the failures of the legacy channels: data streams, JSON messages,
 * the older connection and datagrams. The first two tests work on values alone. The others talk
 * over loopback sockets, with the test's own thread playing both ends and RunUntil stepping the
 * engine until an answer is in.
 */
#include "net/idle/AsyncConnection.hpp"
#include "net/idle/JsonMessages.hpp"
#include "net/idle/UDPManager.hpp"
#include "tests/net/LoopbackServer.hpp"
#include "tests/protocol/Hex.hpp"

#include <gmock/gmock.h>

namespace solvarin::legacy {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using IdleChannels = NetTest;

TEST(DataStreams, AreBigEndianAndBounded) {
    DataOutputStream out;
    out.writeShort(-2);
    out.writeFloat(1.5f);
    // Returns the bytes written: 2 for the length and 11 for the text. The zero byte takes two
    // bytes (c080) and the emoji six, as two surrogates of three each.
    EXPECT_EQ(out.writeUTF(std::string("a\0ê😀", 8)), 13);
    // One byte more than a 16-bit length can state, so nothing is written.
    EXPECT_EQ(out.writeUTF(std::string(65536, 'x')), 0);
    EXPECT_EQ(out.Bytes(), FromHex("fffe 3fc00000 000b 61 c080 c3aa eda0bd edb880"));
    // Counts the short and the float, 2 and 4 bytes, but not the string.
    EXPECT_EQ(out.GetSize(), 6);
    out.IncCount(SIZE_MAX);
    EXPECT_EQ(out.GetSize(), INT32_MAX);

    // The last string claims 65535 bytes and has one, so reading it must throw.
    DataInputStream in(FromHex("fffe 3fc00000 0001 61 ffff 61"));
    EXPECT_EQ(in.readShort(), -2);
    EXPECT_EQ(in.readFloat(), 1.5f);
    EXPECT_EQ(in.readUTF(), "a");
    EXPECT_THROW(in.readUTF(), std::out_of_range);
}

TEST(JsonMessages, ValuesComeBackTyped) {
    ArrayObject list;
    list.Add("a\"b");
    list.Add(std::vector{1.5, 2.0});
    Message message(R"({"code": 7, "data": {"n": "12", "grid": [[1], [2, 3]], "inner": {"on": true}}})");
    message.Put("list", list);

    EXPECT_EQ(message.code, 7);
    EXPECT_EQ(message.GetInt("n"), 12);
    EXPECT_TRUE(message.GetJsonObjectCustom("inner").GetBool("on"));
    EXPECT_EQ(message.GetClassArrayJagged<int>("grid")[1][1], 3);
    const ArrayObject read = message.GetArrayObject("list");
    EXPECT_EQ(read.GetString(), "a\"b");
    EXPECT_THAT(read.GetDoubleArray(), ElementsAre(1.5, 2.0));

    // The key is already there, and Put does not replace it.
    EXPECT_THROW(message.Put("n", 1), JsonError);
    EXPECT_THROW(message.GetInt("absent"), JsonError);
    // The rows have one and two elements, which a jagged array can hold but a matrix cannot.
    EXPECT_THROW(message.GetClassArrayMatrix<int>("grid"), JsonError);
    EXPECT_EQ(Message("not json").code, -1);
}

TEST_F(IdleChannels, TheOlderConnectionTalksAndClosesOnAnImpossibleLength) {
    AsyncConnection connection;
    std::vector<int32_t> ids;
    connection.Unpack = [&](const ServerFrame& frame) { ids.push_back(frame.id); };
    connection.StartConnect(server.listener.Local());
    server.Accept();
    RunUntil([&] { return connection.Step(0s); });
    connection.SendMsg(2, 3, "x");
    EXPECT_EQ(server.ReadRequest().value().payload, "x");

    // The whole frame before the impossible length must still be delivered, so both go out in one
    // write.
    server.Write(ServerFrame{9}.ToBytes() + FromHex("7fffffff"));
    RunUntil([&] { return !connection.Step(0s); });
    EXPECT_THAT(ids, ElementsAre(9));
    EXPECT_EQ(connection.GetNetState(), NetConnectionState::NIL);
}

TEST_F(IdleChannels, DatagramsGoToTheRemoteEndPointAndComeOnlyFromIt) {
    const Socket remote = Socket::BindDatagrams(*EndPoint::Parse("127.0.0.1", 0));
    const Socket stranger = Socket::BindDatagrams(*EndPoint::Parse("127.0.0.1", 0));
    std::vector<MessageUDPReceived> received;
    engine.Provide<UDPManager>("127.0.0.1", remote.Local().Port())
        .DataReceived.Add(
            Callback<MessageUDPReceived>::Unowned([&](const auto& message) { received.push_back(message); }));

    SendDataUDP::UpdateMove("p", 258);
    EndPoint client;
    std::array<char, 64> buffer;
    ASSERT_TRUE(remote.Await(Socket::Ready::ToRead, Patience));
    // The 0007 counts the bytes after it: 2 for the length of the name, 1 for the name and 4 for
    // 258, which is 0102 in hex. This read also tells the test where to send its answers.
    EXPECT_EQ(remote.ReadFrom(client, buffer), FromHex("02 0007 0001 70 00000102"));

    stranger.SendTo(client, "1;forged");
    remote.SendTo(client, "200;too large a code");
    // The acceptable datagram goes last, so the two to be dropped have had their turn when it
    // arrives.
    remote.SendTo(client, "-3;a;");
    RunUntil([&] { return !received.empty(); });
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].code, -3);
    EXPECT_EQ(received[0].param1, "a");
    // The closing separator yields an empty second parameter; with no further one, the third is
    // absent.
    EXPECT_EQ(received[0].param2, "");
    EXPECT_EQ(received[0].param3, std::nullopt);
}

} // namespace
} // namespace solvarin::legacy
