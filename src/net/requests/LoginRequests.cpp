/*
 * Sends the requests for logging in and creating a character, along with a ping, a log line and
 * two account actions, each as a single `SendMessage` call.
 */
#include "core/Config.hpp"
#include "net/SendMsgUtils.hpp"
#include "net/requests/SendMessage.hpp"
#include "protocol/records/ChatRecords.hpp"
#include "protocol/records/LoginRecords.hpp"
#include "protocol/records/ValueRecords.hpp"

namespace solvarin::SendMsgUtils {

void Ping() {
    SendMessage(Request::Ping);
}

void LogToServer(std::string_view notice) {
    // Sets only `Content`; any other field of the record keeps its default.
    SendMessage(Request::LogToServer, {.Content = std::string(notice)});
}

// The caller supplies the token and user name, while the version and platform number come from the
// build, so a caller cannot state them differently.
void Validate(std::string_view token, std::string_view userName) {
    SendMessage(Request::Validate, {.Token = std::string(token),
                                    .Version = Config::ClientVersion,
                                    .Type = SOLVARIN_PLATFORM_NUMBER,
                                    .userName = std::string(userName)});
}

void CreateCharacter(std::string_view nameChar, EnumValue idChar) {
    // The character id is the `Key` and the name the `Value`, the reverse of the parameter order.
    SendMessage(Request::CreateCharacter, {.Key = idChar, .Value = std::string(nameChar)});
}

void LienKetTaiKhoanThanhCong() {
    SendMessage(Request::LienKetTaiKhoanThanhCong);
}

void UseDanhHieu(int32_t id) {
    SendMessage(Request::UseDanhHieu, {.Value = id});
}

} // namespace solvarin::SendMsgUtils
