/*
 * Names the keys and numbers of JSON messages as compile-time constants. Command numbers convert
 * freely to int32_t, while result numbers form a scoped type that needs a cast.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace solvarin::legacy {

/// The keys of a JSON message.
namespace Key {
inline constexpr std::string_view CMD = "cmd";
inline constexpr std::string_view DATA = "data";
inline constexpr std::string_view RESULT = "result";
inline constexpr std::string_view MESSAGE = "message";
inline constexpr std::string_view TYPE = "type";
// A string key, distinct from the struct CODE below; the Key namespace keeps the two names from
// clashing.
inline constexpr std::string_view CODE = "code";
} // namespace Key

/// The command numbers of JSON messages.
struct CODE {
    static constexpr bool IsAndroid = true;
    static constexpr int32_t CUT_MODE_FREE = 16;

    // Being unscoped, a member can go straight to Message's constructor or SetCode, yet outside
    // the struct it still needs the CODE prefix.
    enum : int32_t {
        PROVIDER_ID = 1,
        // Shares its number with PROVIDER_ID, so one switch cannot have a case for both.
        LOGIN = 1,
        CONFIG = 10,
        PLAYER_INFO = 100,
        UPDATE_GOLD = 101,
        UPDATE_STICKER = 102,
        INFO_PLAYER_PVP = 200,
        FIND_OPPONENT = 300,
        VIEW_OPPONENT = 301,
        TABLE_FULLPAYER = 305,
        JOIN_TABLE_CARD = 310,
        JOIN_TABLE_CARD_VIEW = 311,
        SET_CARD_PVP = 312,
        OPEN_CARD = 313,
        SHUFFLE_CARD = 314,
        SELECT_CARD = 315,
        START_TIME_SHUFFLE_CARD = 316,
        SET_TURN = 320,
        INFOR_PVP = 330,
        MESSAGE_CHATTING = 350,
        RESULT_PVP = 400,
        LIST_INBOX_MAIL = 401,
        NEW_INBOX_MAIL = 402,
        CREATE_ROOM = 500,
        GET_LIST_ROOM = 501,
        JOIN_ROOM = 502,
        QUIT_ROOM = 503,
        INFOR_ROOM = 505,
        JOIN_ROOM_AS_VIEWER = 506,
        UPDATE_NUMBER_ROOM = 507,
        FULL_ROOM = 510,
        INFOR_ROOM_START = 520,
        WAIT_TABLE_START = 521,
        PLAYER_LOSE = 530,
        PLAYER_WIN = 540,
        CHAMPION_ROOM = 550,
        ROOM_END = 560,
        RANK = 600,
        GET_INFOR_PACKAGE = 700,
        DROP_MESSAGE = 1000,
        PING_PONG = 9999,
        // The explicit 0 matters here: without it the member would follow PING_PONG as 10000.
        EXAMPLE = 0,
    };
};

/// The result numbers of JSON messages.
enum class ERROR_CODE : int32_t {
    UNKNOW = 0,
    SUCCESS = 1,
    FAIL = 2,
    FAIL_CREATE_CHARACTER = 3,
    LOG_OUT = 4,
    KICK_OFF = 5,
    WRONG = 6,
    SUCCESS_NOT_CHAR = 7,
    // The numbers have gaps, such as 8 and 9, so a cast integer may match no member.
    LOGIN_OTHER = 10,
};

} // namespace solvarin::legacy
