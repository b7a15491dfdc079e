#include "core/text/TextChecks.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/game/Game.hpp"

#include <algorithm>
#include <array>

namespace solvarin::sandbox {
namespace {

constexpr std::array PlayableClasses{1, 2, 3, 4, 5, 10};
constexpr int MinNameLength = 4;
constexpr int MaxNameLength = 15;

void Validate(Session& session, const ValidatePB& login) {
    Game& game = session.game;
    game.Leave(session);
    session.account = game.accounts.FindByLoginToken(login.Token);
    if (!session.account) {
        session.Send(CMDClient::LOGIN_FAIL, {"Phiên đăng nhập đã hết hạn, vui lòng đăng nhập lại"});
    } else if (session.account->characterId == 0) {
        session.Send(CMDClient::NEED_CREATE_CHARACTER, {"Hãy tạo nhân vật"});
    } else {
        game.Enter(session);
    }
}

std::string_view RefuseCharacter(const Session& session, int32_t type, std::string_view name) {
    if (!session.account) {
        return "Bạn chưa đăng nhập";
    }
    if (session.account->characterId != 0) {
        return "Tài khoản đã có nhân vật";
    }
    if (std::ranges::count(PlayableClasses, type) == 0) {
        return "Nhân vật không hợp lệ";
    }
    if (!UtilityCode::CheckNameDisplay(name, MinNameLength, MaxNameLength)) {
        return "Tên nhân vật không hợp lệ";
    }
    return session.game.FindCharacter(name) ? "Tên nhân vật đã tồn tại" : "";
}

void CreateCharacter(Session& session, const PBIntString& wish) {
    if (const auto refusal = RefuseCharacter(session, wish.Key, wish.Value); !refusal.empty()) {
        return session.Send(CMDClient::CREATE_CHAR_FAIL, {std::string(refusal)});
    }
    session.game.CreateCharacter(*session.account, wish.Value, wish.Key);
    session.game.Enter(session);
}

} // namespace

void AddLoginRules(Rules& rules) {
    rules.OnAnyone(Request::Ping, [](Session&) {});
    rules.OnAnyone(Request::Validate, Validate);
    rules.OnAnyone(Request::CreateCharacter, CreateCharacter);
}

} // namespace solvarin::sandbox
