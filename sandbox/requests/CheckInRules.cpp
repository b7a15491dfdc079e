#include "core/items/PackCatalogue.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Bag.hpp"

// The daily check-in: one claim a day on the sandbox's clock, going round the catalogue's days.
namespace solvarin::sandbox {
namespace {

constexpr std::string_view CheckInDays = "PhucLoi/diem_danh";
constexpr int64_t MsADay = 24 * 60 * 60 * 1000;

struct CheckIn {
    static constexpr std::string_view Name = "checkIn";
    void Persist(Archive& archive) {
        archive("claims", claims);
        archive("lastDay", lastDay);
    }

    int32_t claims = 0;   ///< days claimed since the character began
    int64_t lastDay = -1; ///< the day of the clock of the last claim
};

int64_t Today(const Game& game) {
    return game.Now() / MsADay;
}

/// Today's day of the cycle, from 1, and whether its gift is taken.
PBIntBool StateOf(Session& session) {
    const CheckIn& checkIn = session.Me().State<CheckIn>();
    const auto cycle = static_cast<int32_t>(
        std::max<std::size_t>(1, session.game.catalogues.Rows<DiemDanhJson>(std::string(CheckInDays)).size()));
    const bool taken = checkIn.lastDay == Today(session.game);
    const int32_t day = (taken ? checkIn.claims - 1 : checkIn.claims) % cycle + 1;
    return {.Value1 = day, .Value2 = taken};
}

void SendState(Session& session) {
    session.Send(CMDClient::INFO_DIEM_DANH, StateOf(session));
}

void Claim(Session& session) {
    const PBIntBool state = StateOf(session);
    if (state.Value2) {
        return session.Notice("Hôm nay bạn đã điểm danh rồi");
    }
    const DiemDanhJson* day = session.game.catalogues.Find(std::string(CheckInDays), &DiemDanhJson::id, state.Value1);
    if (!day) {
        return session.Notice("Chưa có quà điểm danh");
    }
    Character& me = session.Me();
    CheckIn& checkIn = me.State<CheckIn>();
    ++checkIn.claims;
    checkIn.lastDay = Today(session.game);
    std::vector<GeneralItemPB> gifts;
    for (const giftJson& gift : day->gift) {
        gifts.push_back({.infoId = gift.infoId, .Number = gift.number});
    }
    Bag::Give(session.game, me, gifts, Enum_AddNewItems::DIEM_DANH);
    SendState(session);
}

} // namespace

void AddCheckInRules(Rules& rules) {
    rules.On(Request::PlayerGetInfoDiemDanh, SendState);
    rules.On(Request::PlayerGetGiftDiemDanh, Claim);
}

} // namespace solvarin::sandbox
