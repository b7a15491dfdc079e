/*
 * Puts a cat with riddles and a girl with gifts into the villages and runs their talks. The cat
 * asks its riddles in order and pays for each one once; the girl gives once per visit. Both are
 * kept track of in the character's EventProgress. Visits are reckoned from the game's clock alone,
 * so the list on joining, the tick and the gift agree on the current one without any shared flag.
 */
#include "core/items/ItemType.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Maps.hpp"
#include "sandbox/world/Stage.hpp"

#include <array>

namespace solvarin::sandbox {
namespace {

constexpr int32_t QuizCat = 2000;
constexpr int32_t GiftGirl = 3000;
constexpr int32_t Yes = 1;
/// The girl is there for this long, then away for as long.
constexpr int64_t VisitMs = 3 * 60'000;

struct Riddle {
    std::string_view text;
    bool isTrue;
};

// Progress is kept as a count into this array, so new riddles belong at its end. One put in front
// would shift the next question of everybody who has already solved some.
constexpr std::array<Riddle, 5> Riddles{{
    {"Cần đủ bảy viên Solvarin mới gọi được Rồng Thần, đúng không?", true},
    {"Bù Nhìn Rơm biết đánh trả, đúng không?", false},
    {"Đậu thần hồi cả Hp lẫn Ki, đúng không?", true},
    {"Đang ở trên không vẫn nhảy thêm được một lần nữa, đúng không?", true},
    {"Về làng sau khi kiệt sức phải trả kim cương, đúng không?", false},
}};

struct EventProgress {
    static constexpr std::string_view Name = "eventNpcs";
    void Persist(Archive& archive) {
        archive("riddlesSolved", riddlesSolved);
        archive("lastGiftVisit", lastGiftVisit);
    }

    // Also the index of the next riddle; equal to the size of the array when all are solved.
    std::size_t riddlesSolved = 0;
    int64_t lastGiftVisit = 0;
};

bool IsVillage(Game& game, const Room& room) {
    const MapInfo* map = FindMap(game, room.mapId);
    // A map that is not found counts as no village.
    return map && map->IsCity;
}

int64_t Visit(const Game& game) {
    // At 400'000 ms this is visit 2, which is even, so the girl is there; at 600'000 ms it is 3
    // and she is away.
    return game.Now() / VisitMs;
}

bool IsGirlVisiting(const Game& game) {
    return Visit(game) % 2 == 0;
}

/// Both stand on the way out of a village, past its own people.
NPCInfoPB Stand(Game& game, const Room& room, int32_t npc) {
    const Terrain& terrain = TerrainOf(game, room.mapId);
    // Measured from the right edge: on a map 4000 wide the cat stands at 2700 and the girl at
    // 3050.
    const Spot spot = terrain.OnGround(terrain.Width() - (npc == QuizCat ? 1300 : 950));
    return {npc, spot.x, spot.y};
}

void ListNpcs(Session& session, InfoMapToPlayerJoinPB& map) {
    if (IsVillage(session.game, *session.room)) {
        map.npcInfoes.push_back(Stand(session.game, *session.room, QuizCat));
        if (IsGirlVisiting(session.game)) {
            map.npcInfoes.push_back(Stand(session.game, *session.room, GiftGirl));
        }
    }
}

void TickVisits(Game& game) {
    // Tells those already in a village that the girl comes or goes; those who enter later learn it
    // from ListNpcs.
    if (!game.Every(VisitMs)) {
        return;
    }
    for (const Room& room : OccupiedRooms(game)) {
        if (IsVillage(game, room) && IsGirlVisiting(game)) {
            game.SendToRoom(room, CMDClient::ADD_NEW_NPC, Stand(game, room, GiftGirl));
        } else if (IsVillage(game, room)) {
            game.SendToRoom(room, CMDClient::REMOVE_NPC, {GiftGirl});
        }
    }
}

void AskRiddle(Session& session) {
    const std::size_t solved = session.Me().State<EventProgress>().riddlesSolved;
    if (solved >= Riddles.size()) {
        return session.Send(CMDClient::SERVER_NOTICE_NPC, {QuizCat, "Meo! Ta hết câu đố rồi"});
    }
    session.Send(CMDClient::QUESTION_NPC, {QuizCat, std::string(Riddles[solved].text), Yes, 0});
}

void JudgeAnswer(Session& session, const PBInt& answer) {
    std::size_t& solved = session.Me().State<EventProgress>().riddlesSolved;
    // The size is checked first, as it guards the index. Every answer but Yes counts as a no, and
    // a wrong one leaves the count alone, so the same riddle can be tried again.
    if (solved >= Riddles.size() || Riddles[solved].isTrue != (answer.Value == Yes)) {
        return session.Send(CMDClient::SERVER_NOTICE_NPC, {QuizCat, "Meo! Sai mất rồi"});
    }
    // A reference into the character's state, so this moves on to the next riddle and the same one
    // is not paid twice.
    ++solved;
    Bag::Give(session.game, session.Me(), {{Currency::Diamond, 10}}, Enum_AddNewItems::HE_THONG);
    session.Send(CMDClient::SERVER_NOTICE_NPC, {QuizCat, "Meo! Đúng rồi, thưởng 10 kim cương"});
}

void OfferGift(Session& session) {
    session.Send(CMDClient::QUESTION_NPC, {GiftGirl, "Em mới hái được ít táo, anh chị có muốn nếm thử không?", Yes, 0});
}

void GiveGift(Session& session, const PBInt& answer) {
    // Declining returns before the visit is noted, so the player can still accept later in it.
    if (answer.Value != Yes) {
        return;
    }
    const int64_t visit = Visit(session.game);
    // Notes the visit and compares in one step: the first yes in visit 12 stores 12 and gets the
    // apples, a second finds 12 there and is turned down.
    if (std::exchange(session.Me().State<EventProgress>().lastGiftVisit, visit) == visit) {
        return session.Send(CMDClient::SERVER_NOTICE_NPC, {GiftGirl, "Hết táo rồi, lần sau em lại mang tới nhé"});
    }
    Bag::Give(session.game, session.Me(), {{ItemId(ItemType::QUA_TAO), 2}}, Enum_AddNewItems::COLLECT_ITEM);
}

} // namespace

void AddEventNpcRules(Rules& rules) {
    rules.On(Request::PlayerChatNpc, AskRiddle);
    rules.On(Request::TraLoiQuestionAction, JudgeAnswer);
    rules.On(Request::PlayerChatNpcToDoi, OfferGift);
    rules.On(Request::TraLoiQuestionActionNpcToDoi, GiveGift);
    rules.onJoin.push_back(ListNpcs);
    rules.onTick.push_back(TickVisits);
}

} // namespace solvarin::sandbox
