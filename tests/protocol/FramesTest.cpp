/*
 * Checks how frames are written and how DataBuffer cuts a stream of bytes back into them. Bytes
 * are added in pieces, and whole frames are taken out until none is left.
 */
#include "protocol/Frames.hpp"

#include "tests/protocol/Hex.hpp"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

TEST(Frames, TheClientCountsThePayloadAndTheServerTheIdToo) {
    EXPECT_EQ(ClientFrame{Request::Ping}.ToBytes(), FromHex("00000000 00000001 00000001"));
    // The same two payload bytes give a length of 2 from the client, but 6 from the server, which
    // adds four for the id.
    EXPECT_EQ((ClientFrame{{6, 1}, "\x08\x02"}.ToBytes()), FromHex("00000002 00000006 00000001 0802"));
    EXPECT_EQ((ServerFrame{-2, "\x08\x02"}.ToBytes()), FromHex("00000006 fffffffe 0802"));
}

TEST(DataBuffer, CutsTheSameFramesWhateverTheSizeOfTheReads) {
    // Three whole frames, then two bytes of another length, which must yield nothing.
    const std::string stream = FromHex("00000004 00000019  00000006 0000012c 0802  00000005 ffffffff 61  0000");
    for (std::size_t size = 1; size <= stream.size(); ++size) {
        DataBuffer buffer;
        std::string seen;
        for (std::size_t at = 0; at < stream.size(); at += size) {
            buffer.AddBuffer(stream.substr(at, size));
            while (const auto frame = buffer.GetData()) {
                seen += fmt::format("{}:{} ", frame->id, ToHex(frame->payload));
            }
        }
        EXPECT_EQ(seen, "25: 300:0802 -1:61 ") << size;
    }
}

TEST(DataBuffer, RefusesImpossibleLengthsAtOnce) {
    // Only the four length bytes are in, so the refusal cannot wait for a body.
    for (const char* length : {"00000000", "00000003", "ffffffff", "80000000", "7fffffff", "01000001"}) {
        DataBuffer buffer;
        buffer.AddBuffer(FromHex(length));
        EXPECT_THROW(buffer.GetData(), ProtocolError) << length;
    }
}

TEST(DataBuffer, GathersTheLargestFrame) {
    // The four bytes taken off are the id, which counts towards the length.
    const std::string stream = ServerFrame{1, std::string(NetConstants::MaxFrameLength - 4, 'x')}.ToBytes();
    DataBuffer buffer;
    for (std::size_t at = 0; at < stream.size(); at += 4096) {
        ASSERT_FALSE(buffer.GetData());
        buffer.AddBuffer(std::string_view(stream).substr(at, 4096));
    }
    // Four bytes of length and four of id are not payload.
    EXPECT_EQ(buffer.GetData().value().payload.size(), stream.size() - 8);
}

} // namespace
} // namespace solvarin
