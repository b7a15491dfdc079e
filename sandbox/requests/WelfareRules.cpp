/*
 * Tracks online time, kills and claimed rewards in one Welfare state per character and pays the
 * rewards out. Access goes through Today, which starts the clock if it stands still and clears the
 * daily part when the day has changed. StopCounting adds the running stretch to the saved time
 * when the player leaves. Both claim functions check the catalogue row, an earlier claim and the
 * progress in that order, and then send the fresh state whether the claim succeeded or not.
 */
#include "core/items/PackCatalogue.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Stage.hpp"

#include <algorithm>

// The welfare page's online-time gifts and achievements. Time online counts by the sandbox's clock and starts again
// each day; achievements fill with the level reached, the monsters defeated and the online gifts taken.
namespace solvarin::sandbox {
namespace {

constexpr std::string_view OnlineGifts = "PhucLoi/PhucLoiOnl_Data";
constexpr std::string_view Achievements = "PhucLoi/thanh_tuu_info";
constexpr int64_t MsADay = 24 * 60 * 60 * 1000;
constexpr int64_t MsAMinute = 60 * 1000;

/// What an achievement of each group counts.
namespace Goal {
enum : int32_t { Level = 1, Kills = 2, OnlineGifts = 3 };
}

// The day, online time and list of online gifts belong to one day. The kills, the count of gifts
// taken and the claimed achievements are never reset here.
struct Welfare {
    static constexpr std::string_view Name = "welfare";
    void Persist(Archive& archive) {
        archive("day", day);
        archive("onlineMs", onlineMs);
        archive("onlineTaken", onlineTaken);
        archive("kills", kills);
        archive("onlineGiftsTaken", onlineGiftsTaken);
        archive("achievementsTaken", achievementsTaken);
    }

    int64_t day = -1;     ///< the clock's day of `onlineMs` and `onlineTaken`
    int64_t onlineMs = 0; ///< online today before `since`
    std::vector<int32_t> onlineTaken;
    int64_t kills = 0;
    int64_t onlineGiftsTaken = 0;
    std::vector<int32_t> achievementsTaken;
    // A negative value means that the clock stands still; the next call of Today starts it.
    int64_t since = -1; ///< when the time online last began to count; not saved
};

bool Holds(const std::vector<int32_t>& list, int32_t value) {
    return std::ranges::find(list, value) != list.end();
}

/// The welfare state, brought to today: a new day starts its online time and its gifts afresh.
Welfare& Today(Session& session) {
    Welfare& welfare = session.Me().State<Welfare>();
    const int64_t now = session.game.Now();
    const int64_t today = now / MsADay;
    // This comes before the change of day, which compares since with midnight and needs a real
    // time in it.
    if (welfare.since < 0) {
        welfare.since = now;
    }
    if (welfare.day != today) {
        welfare.day = today;
        welfare.onlineMs = 0;
        welfare.onlineTaken.clear();
        // A stretch that runs past midnight keeps only its part after it: counting since 23:50, a
        // call at 00:10 moves since to 00:00 and leaves 10 minutes.
        welfare.since = std::max(welfare.since, today * MsADay);
    }
    return welfare;
}

int64_t OnlineMs(Session& session) {
    const Welfare& welfare = Today(session);
    // Saved time plus the running stretch: 10 minutes saved and a clock started 5 minutes ago make
    // 15.
    return welfare.onlineMs + session.game.Now() - welfare.since;
}

void SendOnline(Session& session) {
    const int64_t online = OnlineMs(session);
    session.Send(CMDClient::PHUC_LOI_DATA, {.listGiftReceiveds = Today(session).onlineTaken, .timeOnline = online});
}

void StopCounting(Session& session) {
    Welfare& welfare = Today(session);
    // The total has to be taken while since still holds the start. Clearing it afterwards keeps
    // the time away from being counted.
    welfare.onlineMs = OnlineMs(session);
    welfare.since = -1;
}

void CollectOnline(Session& session, const PBInt& gift) {
    // A gift is identified by the online minutes it requires, so the value sent by the player is
    // also the key of the row.
    const PhucLoiOnl_Json* row =
        session.game.catalogues.Find(std::string(OnlineGifts), &PhucLoiOnl_Json::time, gift.Value);
    Welfare& welfare = Today(session);
    if (!row) {
        session.Notice("Quà không tồn tại");
    } else if (Holds(welfare.onlineTaken, row->time)) {
        session.Notice("Bạn đã nhận quà này rồi");
    } else if (OnlineMs(session) < row->time * MsAMinute) {
        session.Notice("Chưa đủ thời gian online");
    } else {
        welfare.onlineTaken.push_back(row->time);
        // The list above is emptied each day, but this count goes on growing and feeds the
        // achievements.
        ++welfare.onlineGiftsTaken;
        Bag::Give(session.game, session.Me(), {{.infoId = row->idItem, .Number = row->valueItem}},
                  Enum_AddNewItems::PHUC_LOI);
    }
    SendOnline(session);
}

int64_t Progress(Session& session, const ThanhTuuItem_Json& achievement) {
    const Welfare& welfare = Today(session);
    switch (achievement.typeThanhTuu) {
        case Goal::Level:
            return session.Me().main.Level;
        case Goal::Kills:
            return welfare.kills;
        case Goal::OnlineGifts:
            return welfare.onlineGiftsTaken;
        // A group without a counter shows no progress.
        default:
            return 0;
    }
}

void SendAchievements(Session& session) {
    ThanhTuuPB state{.listGiftReceiveds = Today(session).achievementsTaken};
    for (const auto& achievement : session.game.catalogues.Rows<ThanhTuuItem_Json>(std::string(Achievements))) {
        // Kills and gifts are counted in 64 bits but sent in 32, so larger values stop at
        // INT32_MAX instead of wrapping.
        state.Maps[achievement.id] = static_cast<int32_t>(std::min<int64_t>(Progress(session, achievement), INT32_MAX));
    }
    session.Send(CMDClient::THANH_TUU, state);
}

void ClaimAchievement(Session& session, const PBInt& wanted) {
    const ThanhTuuItem_Json* achievement =
        session.game.catalogues.Find(std::string(Achievements), &ThanhTuuItem_Json::id, wanted.Value);
    Welfare& welfare = Today(session);
    if (!achievement) {
        session.Notice("Thành tựu không tồn tại");
    } else if (Holds(welfare.achievementsTaken, achievement->id)) {
        // Claimed ids are kept for good, so each achievement pays a character once.
        session.Notice("Bạn đã nhận thưởng thành tựu này");
    } else if (Progress(session, *achievement) < achievement->numberRequire) {
        session.Notice("Chưa hoàn thành thành tựu");
    } else {
        welfare.achievementsTaken.push_back(achievement->id);
        // The catalogue's gifts are converted into one list, so that the bag receives them in a
        // single call.
        std::vector<GeneralItemPB> gifts;
        for (const giftJson& gift : achievement->gift) {
            gifts.push_back({.infoId = gift.infoId, .Number = gift.number});
        }
        Bag::Give(session.game, session.Me(), gifts, Enum_AddNewItems::THANH_TUU);
    }
    SendAchievements(session);
}

} // namespace

void AddWelfareRules(Rules& rules) {
    rules.On(Request::PhucLoiData, SendOnline);
    rules.On(Request::CollectPhucLoiOnl, CollectOnline);
    rules.On(Request::ThanhTuuData, SendAchievements);
    rules.On(Request::NhanThanhTuu, ClaimAchievement);
    // Arriving starts the clock if it stands still; moving on to another room leaves a running one
    // alone.
    rules.onArrive.push_back([](Session& session) { Today(session); });
    rules.onLeave.push_back(StopCounting);
    // Each kill reported here counts, whatever the room or the monster.
    rules.onKill.push_back([](Session& session, const Kill&) { ++Today(session).kills; });
}

} // namespace solvarin::sandbox
