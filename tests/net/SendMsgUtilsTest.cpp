/*
 * Sends requests through the connected socket, reads the frames back at a loopback server, and
 * compares code, type and payload with what is expected.
 */
#include "net/SendMsgUtils.hpp"

#include "protocol/Codec.hpp"
#include "protocol/records/MovementRecords.hpp"
#include "tests/net/LoopbackServer.hpp"
#include "tests/protocol/Hex.hpp"

#include <limits>

namespace solvarin::SendMsgUtils {
namespace {

class RequestsTest : public NetTest {
protected:
    void SetUp() override { Connect(); }

    ClientFrame NextRequest() {
        socket.CurrentConnection()->Flush();
        return server.ReadRequest().value();
    }

    void Sent(int32_t code, int32_t type, std::string_view hex) {
        const ClientFrame frame = NextRequest();
        EXPECT_EQ(fmt::format("({}, {}) {}", frame.request.code, frame.request.type, ToHex(frame.payload)),
                  fmt::format("({}, {}) {}", code, type, hex));
    }
};

TEST_F(RequestsTest, EveryRequestMatchesTheReferenceEncoder) {
    constexpr int64_t Big = int64_t{1} << 32;
#include "tests/net/ExpectedRequests.inc"
}

TEST_F(RequestsTest, WayPointsSaturate) {
    using Float = std::numeric_limits<float>;
    // A finite coordinate out of range goes to the nearer end of int32, infinity comes out as the
    // lowest value, and NaN as 0, which the text leaves out.
    SendDataMove({{1e9f, -1e9f}, {Float::infinity(), Float::quiet_NaN()}, {-0.0019f, 0.0019f}});
    EXPECT_EQ(Codec::ToText(Codec::Decode<DataMovePB>(NextRequest().payload).value()),
              "{Datas: [{Cx: 2147483647, Cy: -2147483648}, {Cx: -2147483648}, {Cx: -1, Cy: 1}]}");
}

TEST_F(RequestsTest, ARequestMadeWhileDisconnectedNeverReachesALaterConnection) {
    socket.Close();
    PlayerRevival();
    Connect();
    // Had the request made while closed been kept, it would be read here first instead of this
    // one.
    UpdateMove(0);
    Sent(2, 10, "");
}

} // namespace
} // namespace solvarin::SendMsgUtils
