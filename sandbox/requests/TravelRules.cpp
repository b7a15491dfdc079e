/*
 * Decides where a player who asks to join a map ends up. Join sends a returning player to Resume,
 * and tests any other wish with Refusal before it joins the room or holds the wish back behind a
 * puzzle. The held room and the expected answer wait in Checkpoint until AnswerPuzzle takes them
 * out.
 */
#include "core/catalogues/TypeBattle.hpp"
#include "sandbox/world/Maps.hpp"
#include "sandbox/world/Travel.hpp"
#include "sandbox/world/Vitals.hpp"

#include <array>

namespace solvarin::sandbox {
namespace {

/// The map that the first request after a login names.
constexpr int32_t WhereIWas = -1;

enum class Puzzle : int32_t { Picture, Code, Sum };
/// From here on, the ordinary areas ask for a puzzle each, in the order above.
constexpr int32_t FirstGuardedArea = AreaCount - 2;

/// A join that waits for the answer to a puzzle.
struct Checkpoint {
    static constexpr std::string_view Name = "checkpoint";

    std::optional<Room> room;
    int64_t answer = 0;
};

bool IsVip(const Room& room) {
    return TypeBattle{room.typeMap} == TypeBattle::NORMAL_VIP;
}

void AskPuzzle(Session& session, const Room& room) {
    constexpr std::array Pictures{"mặt trời", "mặt trăng", "ngôi sao", "bông hoa", "con cá", "thanh kiếm"};
    Game& game = session.game;
    // The guarded areas count up from 0: the first asks for a picture, the next for a code, the
    // third for a sum.
    const int32_t kind = room.area - FirstGuardedArea;
    int64_t answer = 0;
    std::string question;
    switch (Puzzle{kind}) {
        case Puzzle::Picture:
            // The expected answer is the position in the list, so the order of the pictures
            // matters: "mặt trăng" expects 1.
            answer = game.Random(0, Pictures.size() - 1);
            question = fmt::format("Hãy chọn hình {}", Pictures.at(answer));
            break;
        case Puzzle::Code:
            answer = game.Random(1000, 9999);
            question = std::to_string(answer);
            break;
        case Puzzle::Sum: {
            const int64_t first = game.Random(1, 9);
            // Only the sum is kept, and the second number is won back by subtraction: 4 and 5
            // store 9 and show "4 + 5 = ?".
            answer = first + game.Random(1, 9);
            question = fmt::format("{} + {} = ?", first, answer - first);
            break;
        }
    }
    session.Me().State<Checkpoint>() = {room, answer};
    session.Send(CMDClient::CHECK_CAPTCHA, {kind, question});
}

void AnswerPuzzle(Session& session, const PBInt& answer) {
    // Taking the checkpoint out makes each puzzle good for one answer; after a wrong one the
    // player has to ask to join again.
    const Checkpoint checkpoint = std::exchange(session.Me().State<Checkpoint>(), {});
    if (!checkpoint.room) {
        return;
    }
    if (answer.Value != checkpoint.answer) {
        return session.Notice("Mã xác nhận không đúng", Failure::Join);
    }
    JoinRoom(session, *checkpoint.room, ArrivalSpot(session, *checkpoint.room));
}

void Resume(Session& session) {
    Character& me = session.Me();
    if (me.IsDead()) {
        Restore(session.game, me);
        // The character is restored first, so it does not arrive home dead.
        SendHome(session);
    } else if (!IsOpenWorld(me.lastRoom) || !FindMap(session.game, me.lastRoom.mapId)) {
        SendHome(session);
    } else {
        // Returning to the last room skips both Refusal and the puzzle, even in a guarded area.
        JoinRoom(session, Room(me.lastRoom), ArrivalSpot(session, me.lastRoom));
    }
}

// An empty result means that the player may enter. The map is checked first because the level test
// at the end reads it.
std::string Refusal(Session& session, const Room& room) {
    const MapInfo* map = FindMap(session.game, room.mapId);
    if (!map || !map->IsOpen || !IsOpenWorld(room)) {
        return "Không thể vào bản đồ này";
    }
    if (room.area < 1 || room.area > (IsVip(room) ? VipAreaCount : AreaCount)) {
        return "Khu vực không tồn tại";
    }
    if (session.Me().IsDead()) {
        return "Bạn đang kiệt sức";
    }
    return session.Me().main.Level < map->LevelRequire ? fmt::format("Cần đạt cấp {}", map->LevelRequire) : "";
}

void Join(Session& session, const PBIntIntIntInt& wish) {
    // A new wish drops the puzzle still open, so a late answer cannot lead to the earlier room.
    session.Me().State<Checkpoint>() = {};
    if (wish.Value1 == WhereIWas) {
        return Resume(session);
    }
    // Area 0 leaves the choice open and becomes area 1.
    const Room room{.mapId = wish.Value1, .area = wish.Value2 == 0 ? 1 : wish.Value2, .typeMap = wish.Value3};
    if (const std::string refusal = Refusal(session, room); !refusal.empty()) {
        session.Notice(refusal, Failure::Join);
    } else if (room.area >= FirstGuardedArea) {
        AskPuzzle(session, room);
    } else {
        JoinRoom(session, room, ArrivalSpot(session, room));
    }
}

} // namespace

void AddTravelRules(Rules& rules) {
    rules.On(Request::SendJoinRoom, Join);
    rules.On(Request::SendCaptchaSuccess, AnswerPuzzle);
    // The answer to the puzzle has led to the join already.
    rules.On(Request::SendJoinRoomCaptchaSuccess, [](Session&) {});
    // Login prepares looks and motion but joins no room; that waits for the player's own join
    // request.
    rules.onLogin.push_back([](Session& session, LoginInfoPB&) {
        session.Me().State<Looks>() = LooksOf(session.Me());
        session.Me().State<Motion>() = {};
    });
    rules.onLeave.push_back(LeaveRoom);
}

} // namespace solvarin::sandbox
