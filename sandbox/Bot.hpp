#pragma once

#include "protocol/Frames.hpp"
#include "sandbox/Sandbox.hpp"

namespace solvarin::sandbox {

/// A player without a client or a socket: the other side of a trade or a party, or a way to test a rule by itself.
/// What it sends is handled before the call returns.
class Bot {
public:
    /// Logs in as the character of that name, which is created if there is none.
    Bot(Sandbox& sandbox, const std::string& name, int32_t type = 1);
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;
    ~Bot();

    int64_t Id() const { return _id; }

    template <class Record>
    void Send(RequestId<Record> request, const std::type_identity_t<Record>& body = {}) {
        Send({request, Codec::Encode(body)});
    }
    void Send(const ClientFrame& request);

    /// The records of the messages with this id that came since the last such call, oldest first.
    template <class Record>
    std::vector<Record> Take(MessageId<Record> id) {
        std::vector<Record> records;
        for (const std::string& payload : TakePayloads(id)) {
            records.push_back(Codec::Decode<Record>(payload).value());
        }
        return records;
    }
    std::vector<std::string> TakePayloads(int32_t id);

private:
    Sandbox& _sandbox;
    std::shared_ptr<Session> _session;
    int64_t _id = 0;
    std::map<int32_t, std::vector<std::string>> _received;
};

} // namespace solvarin::sandbox
