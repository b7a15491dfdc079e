#include "protocol/CMDClient.hpp"
#include "protocol/Codec.hpp"
#include "protocol/Frames.hpp"
#include "protocol/Schema.hpp"

#include <cstdlib>

namespace solvarin {
namespace {

/// Whatever decodes must come through a second trip unchanged.
void CheckBody(const Schema& schema, std::string_view body) {
    const auto first = schema.create();
    if (!Codec::Decode(schema, body, first.get())) {
        return;
    }
    const std::string bytes = Codec::Encode(schema, first.get());
    const auto second = schema.create();
    if (!Codec::Decode(schema, bytes, second.get()) || Codec::Encode(schema, second.get()) != bytes) {
        std::abort();
    }
}

/// Cuts the stream as the client does, feeding each payload to the decoder of its message.
void CheckServerStream(std::string_view stream, std::size_t readSize) try {
    DataBuffer buffer;
    for (std::size_t at = 0; at < stream.size(); at += readSize) {
        buffer.AddBuffer(stream.substr(at, readSize));
        while (const auto frame = buffer.GetData()) {
            if (const MessageInfo* message = FindMessage(frame->id); message && message->record) {
                CheckBody(*message->record, frame->payload);
            }
        }
    }
} catch (const ProtocolError&) {
}

/// Cuts the stream as the sandbox does; a whole frame must come out as the bytes that went in.
void CheckClientStream(std::string_view stream, std::size_t readSize) try {
    DataBuffer buffer;
    std::string whole;
    for (std::size_t at = 0; at < stream.size(); at += readSize) {
        buffer.AddBuffer(stream.substr(at, readSize));
        while (const auto frame = buffer.GetRequest()) {
            whole += frame->ToBytes();
        }
    }
    if (stream.substr(0, whole.size()) != whole) {
        std::abort();
    }
} catch (const ProtocolError&) {
}

} // namespace
} // namespace solvarin

/// The first byte chooses a record and a read size; the rest serves as that record's body and as a stream of frames
/// from either side.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace solvarin;
    if (size > 0) {
        const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
        CheckBody(*AllRecords()[data[0] % AllRecords().size()], rest);
        CheckServerStream(rest, data[0] + 1u);
        CheckClientStream(rest, data[0] + 1u);
    }
    return 0;
}
