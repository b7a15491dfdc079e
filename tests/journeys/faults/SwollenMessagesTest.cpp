#include "characters/PlayerManager.hpp"
#include "net/Connection.hpp"
#include "net/SocketManager.hpp"
#include "protocol/records/CharacterRecords.hpp"
#include "tests/journeys/faults/Census.hpp"
#include "tests/support/Journey.hpp"
#include "world/GameManager.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

constexpr std::int64_t MiB = 1024 * 1024;
constexpr const char* TooMuch = "would hold more than";
constexpr const char* NoTrade = "came with no trade open";

/// One attack: 50 messages of `id`, each a list of `records` blank equipment records in the list of `tag`.
struct Swelling {
    const char* name;
    std::int32_t id;
    std::uint8_t tag;
    int records;
    /// What the log says of them.
    const char* fate;
};

/// A blank record is two bytes on the wire, its tag and a length of 0, and a few hundred once decoded; its catalogue
/// id, 0, is in no catalogue.
std::string BlankEquipment(std::uint8_t tag, int records) {
    constexpr std::uint8_t LengthDelimited = 2;
    std::string payload;
    payload.reserve(2 * records);
    for (int i = 0; i < records; ++i) {
        payload += static_cast<char>(tag << 3 | LengthDelimited);
        payload += '\0';
    }
    return payload;
}

class SwollenMessages : public Journey, public testing::WithParamInterface<Swelling> {
protected:
    static constexpr int Messages = 50;
    static constexpr std::int64_t Sentinel = 4'200'000;

    static bool Arrived() { return Game().Players().GetPlayerById(Sentinel) != nullptr; }
};

TEST_P(SwollenMessages, CostLittleMemoryAndStopNoFrame) {
    EnterWorld();
    Wait(1s);
    const std::string payload = BlankEquipment(GetParam().tag, GetParam().records);

    const std::int64_t before = Resident::Now();
    Resident::ForgetPeak();
    longestStep = {};
    for (int i = 0; i < Messages; ++i) {
        Server().SendFrame(GetParam().id, payload);
    }
    // A stranger who comes in after the flood shows that all of it was handled, in order.
    Server().Send(CMDClient::PLAYER_JOIN_ROOM, {.Id = Sentinel, .Name = "Người sau", .Level = 10});
    WaitUntil(Arrived, "the message behind the flood", 60s);
    const std::int64_t peak = Resident::Peak();

    fmt::print("{}: {} MiB before, a peak of {} MiB, the longest frame {} ms\n", GetParam().name, before / MiB,
               peak / MiB, longestStep.count() / 1000.0);
    EXPECT_TRUE(Logged(GetParam().fate));
    EXPECT_FALSE(Service<SocketManager>().CurrentConnection()->HasMessages());
    EXPECT_TRUE(Service<SocketManager>().IsConnceted());
    if (Resident::IsMeasured()) {
        EXPECT_LT(peak - before, 100 * MiB);
        EXPECT_LT(longestStep, 100ms);
    }
}

INSTANTIATE_TEST_SUITE_P(Trade, SwollenMessages,
                         testing::Values(Swelling{"Offers", CMDClient::TRADE_DATA, 3, 199'999, TooMuch},
                                         Swelling{"Results", CMDClient::TRADE_SUCCESS, 1, 199'999, TooMuch},
                                         Swelling{"SmallerOffers", CMDClient::TRADE_DATA, 4, 60'000, NoTrade},
                                         Swelling{"SmallerResults", CMDClient::TRADE_SUCCESS, 1, 60'000, NoTrade}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace solvarin
