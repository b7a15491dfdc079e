/*
 * Turns each invitation into a yes/no notice whose answer sends a message to the server. The
 * handlers run after the method has returned, so they capture ids by value. A no is reported for
 * guild and trade invitations; the other questions pass no handler for it. Accepting a trade or a
 * duel goes through a method that first closes the popups.
 */
#include "ui/manager/InvitationPrompts.hpp"

#include "characters/model/PlayerProperties.hpp"
#include "core/catalogues/TypeBattle.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/Engine.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/text/Markup.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/PopupRegistry.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {
namespace {

/// The party page's switch for approving applications, and its value for "ask me".
constexpr std::string_view AutoApproveKey = "tuDuyet";
// Any other stored number approves without asking: 1 shows the question, 0 does not.
constexpr int AskLeader = 1;

void Ask(std::string_view question, Callback<> yes, Callback<> no = {}) {
    CanvasNotice::Instance()->ShowNoticeYesNo(question, std::move(yes), std::move(no));
}

} // namespace

InvitationPrompts& UiManager::Prompts() {
    return Part<InvitationPrompts>();
}

void InvitationPrompts::ShowPopupInviteToDoi(std::int64_t id, std::string_view name) {
    const auto accept = [id] { SendMsgUtils::AcceptJoinToDoi(id); };
    Ask(Markup::Format("Người chơi {} mời bạn vào tổ đội của họ", name), {this, accept});
}

void InvitationPrompts::ShowPopupInviteBangHoi(std::int32_t guildId, std::string_view name) {
    const auto accept = [guildId] { SendMsgUtils::AcceptInviteJoinGuild(guildId, true); };
    // Refusing uses the same message as accepting, with false in place of true.
    const auto refuse = [guildId] { SendMsgUtils::AcceptInviteJoinGuild(guildId, false); };
    Ask(Markup::Format("Người chơi {} mời bạn vào Bang Hội của họ.", name), {this, accept}, {this, refuse});
}

void InvitationPrompts::ShowPopupInviteTrade(std::int64_t id, std::string_view name) {
    const auto accept = [this, id] { AcecpGiaoDich(id); };
    const auto refuse = [] { SendMsgUtils::CancelTradeItem(); };
    Ask(Markup::Format("Người chơi {} mời bạn giao dịch", name), {this, accept}, {this, refuse});
}

void InvitationPrompts::AddHandlePopupPk(const PlayerProperties& challenger) {
    constexpr std::string_view Question = "Người chơi <color=red>{}</color> Muốn giao chiến với bạn?\n Bạn có đồng ý?";
    // Copies only the id, because the challenger's record is a reference that may be gone by the
    // time the player answers.
    const auto accept = [this, id = challenger.PlayerID] { AcecpGiaoChien(id); };
    Ask(Markup::Format(Question, challenger.PlayerName), {this, accept});
}

void InvitationPrompts::ShowPartyApplication(std::int64_t id, std::string_view name) {
    // Shared by both branches, so an automatic approval sends exactly what a yes would.
    const auto approve = [id] { SendMsgUtils::PlayerDuyetDonXinToDoi(id); };
    if (Service<Preferences>().GetInt(AutoApproveKey) == AskLeader) {
        Ask(Markup::Format("Người chơi <color=yellow>{}</color> muốn gia nhập tổ đội của bạn", name), {this, approve});
    } else {
        approve();
    }
}

void InvitationPrompts::ShowCampInvitation(std::int32_t campKind, std::string_view leaderName) {
    // Every kind other than DOANH_TRAI takes the second branch, with its own question and join
    // message.
    if (TypeBattle{campKind} == TypeBattle::DOANH_TRAI) {
        const auto join = [] { SendMsgUtils::JoinChienDich(); };
        Ask(Markup::Format("{} vừa mở doanh trại, bạn có muốn cùng tham gia?", leaderName), {this, join});
    } else {
        const auto join = [] { SendMsgUtils::JoinDtacmong(); };
        Ask(Markup::Format("{} vừa mở doanh trại ác mộng, bạn có muốn cùng tham gia?", leaderName), {this, join});
    }
}

void InvitationPrompts::AcecpGiaoDich(std::int64_t id) {
    // Closing comes before the request, so that a popup opened in reply to it is not closed as
    // well.
    Ui().Screens().CloseAllPopup();
    SendMsgUtils::AcceptTradeItem(id);
}

void InvitationPrompts::AcecpGiaoChien(std::int64_t id) {
    Ui().Screens().CloseAllPopup();
    SendMsgUtils::SendAccecpPk(id);
}

} // namespace solvarin
