/*
 * Runs a chat page: a world tab, a guild tab and a tab for each private partner, over a single
 * message list. Each history from the hub is reversed into dataAll; then CheckTab adds tabs for
 * new partners, UpdateTab hands the tabs their newest message and count, and ReloadData filters
 * the list. Select marks a tab and sets typechat and, for a private chat, targetId; ReloadData and
 * Onclick_SendChat both go by these. A tab works out its unread number from the count given to
 * Setup and the count last seen.
 */
#include "ui/chat/TabTinNhan.hpp"

#include "characters/model/PlayerProperties.hpp"
#include "core/items/Icons.hpp"
#include "core/text/TextFormat.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/text/Markup.hpp"
#include "engine/text/Utf8.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/BattleModeRecords.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/GameManager.hpp"
#include "world/state/LocalCharacter.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

constexpr std::string_view TabTemplate = "UI/Popup/PopupCharacter/TabTinhNang/Chat/ItemTabPopupTinNhan";
constexpr std::size_t PreviewLength = 10;

constexpr std::string_view AdminHint = "Admin sẽ không bao giờ hỏi mật khẩu khi hỗ trợ bạn";
constexpr std::string_view WorldHint = "Bạn sẽ tiêu hao 1 kim cương để chat";
constexpr std::string_view LengthRefused = "Tin nhắn phải có từ 1 đến 150 ký tự!";

std::string Cut(std::string_view text) {
    return UtilityCode::FormatLongstring(text, static_cast<int>(PreviewLength));
}

/// The picture of a channel that has no speaker's face.
std::string IconPath(TypeMessage type) {
    return fmt::format("UI/MessageIcon/{}", static_cast<std::int32_t>(type));
}

} // namespace

void ItemTabPopupTinNhan::Setup(std::int64_t myid, TypeMessage type, const ChatPB& data, std::int64_t count) {
    // The selected tab counts as read to the end. Any other keeps its messCount: with 3 seen and a
    // new count of 5, it shows 2 unread.
    if (_selected) {
        messCount = count;
    }
    _messCount = count;
    typeMessage = type;
    switch (type) {
        case TypeMessage::CHAT_ALL:
            txtNote->SetText(Markup::Format("{}: {}", data.nameChat, Cut(data.Content)));
            break;
        case TypeMessage::CHAT_RIENG:
            // The reader's own message carries the reader's name and face, so it serves only to
            // tell the partner's id; the icon, name and preview stay as the partner's last message
            // set them.
            if (myid == data.playerId) {
                if (data.targetId != myid) {
                    idplayer = data.targetId;
                }
            } else {
                idplayer = data.playerId;
                icon->SetSprite(UtilityCode::GetIconCharacter(data.characterId));
                txtName->SetText(Markup::Format("<color=$chatSender>{}</color> ", Cut(data.nameChat)));
                txtNote->SetText(Markup::Format("{}", Cut(data.Content)));
            }
            break;
        case TypeMessage::BANG_HOI:
        case TypeMessage::HE_THONG:
        case TypeMessage::TO_DOI:
            txtName->SetText(type == TypeMessage::BANG_HOI   ? "<color=$chatChannel>Kênh Bang hội</color> "
                             : type == TypeMessage::HE_THONG ? "<color=$chatChannel>Kênh Hệ thống</color> "
                                                             : "<color=$chatChannel>Kênh Tổ đội</color> ");
            icon->LoadSprite(IconPath(type));
            txtNote->SetText(Markup::Format("{}: {}", data.nameChat, Cut(data.Content)));
            break;
        default:
            break;
    }
    ShowUnread();
}

void ItemTabPopupTinNhan::SetSelected(bool selected) {
    _selected = selected;
    btnClick->SetSelected(selected);
    // Selecting a tab marks all its messages as read. messCount stays put after deselection, so
    // whatever arrives later counts as unread.
    if (selected) {
        messCount = _messCount;
    }
    ShowUnread();
}

void ItemTabPopupTinNhan::OnEnable() {
    ShowUnread();
}

void ItemTabPopupTinNhan::ShowUnread() {
    // Never negative: 5 seen against a count of 3 gives 0, not -2.
    const std::int64_t unread = messCount >= _messCount ? 0 : _messCount - messCount;
    unreadObj->GetNode().SetActive(unread > 0);
    txtMessCount->SetPlainText(std::to_string(unread));
}

void ItemPopupTinNhan::LoadData(std::int64_t myId, const ChatPB& data, TypeMessage typeMessage) {
    const std::string_view nameColor = data.playerId != myId || myId == -1 ? "blue" : "$chatChannel";
    // The look follows the channel that is open, which the caller passes in, not the type inside
    // the message.
    switch (typeMessage) {
        case TypeMessage::HE_THONG:
            Icon->LoadSprite(IconPath(TypeMessage::HE_THONG));
            // The server's own lines keep their colours.
            txtNote->SetText(Markup::Format("<color=blue>Hệ Thống</color>\n{}", Markup::Trusted{data.Content}));
            break;
        case TypeMessage::TO_DOI:
        case TypeMessage::CHAT_ALL:
        case TypeMessage::CHAT_RIENG:
        case TypeMessage::BANG_HOI:
            // Party lines share one channel picture; the other three channels show the speaker's
            // portrait.
            if (typeMessage == TypeMessage::TO_DOI) {
                Icon->LoadSprite(IconPath(TypeMessage::TO_DOI));
            } else {
                Icon->SetSprite(UtilityCode::GetIconCharacter(data.characterId));
            }
            txtNote->SetText(
                Markup::Format("<color={}>{}</color>\n{}", Markup::Trusted{nameColor}, data.nameChat, data.Content));
            break;
        default:
            break;
    }
}

void TabTinNhan::Init(UiManager& ui) {
    PopupBase::Init(ui);
    // The 0 stands for no partner; Onlcick_ChangeTypeChat uses that argument for private chats
    // alone.
    tabChatAll->Clicked().Clicked.Add(this, [this] { Select(*tabChatAll, TypeMessage::CHAT_ALL, 0); });
    tabGiaToc->Clicked().Clicked.Add(this, [this] { Select(*tabGiaToc, TypeMessage::BANG_HOI, 0); });
    btnSend->Clicked.Add(this, &TabTinNhan::Onclick_SendChat);
    inputField->Submitted.Add(this, &TabTinNhan::Onclick_SendChat);
    _scroller->Bind<ItemPopupTinNhan>(
        this, [this](ItemPopupTinNhan& cell, int index) { cell.LoadData(myId(), _dataPlayer.at(index), typechat); });
    LastBtn = *tabChatAll;
}

void TabTinNhan::OnOpen() {
    // Subscribed at each opening because Close ends every subscription; one made in Init would be
    // gone after the first close.
    Listen(Game().Hub().NotifyChat, {this, &TabTinNhan::UpdateDataChat});
}

void TabTinNhan::Show() {
    PopupBase::Show();
    // Selected before the history is loaded, so that Setup finds this tab selected and counts its
    // messages as read. What came in while the page was closed then shows as unread on the other
    // tabs.
    Select(*tabChatAll, TypeMessage::CHAT_ALL, 0);
    UpdateDataChat(Game().ChatSys().Messages());
}

std::int64_t TabTinNhan::myId() {
    if (_myId <= 0) {
        _myId = uiManager->GetMyId();
    }
    return _myId;
}

void TabTinNhan::UpdateDataChat(const std::vector<ChatPB>& chatPBs) {
    dataAll.assign(chatPBs.rbegin(), chatPBs.rend());
    // CheckTab goes first, so that a tab it adds gets its real count from UpdateTab in the same
    // pass.
    CheckTab();
    UpdateTab();
    ReloadData();
}

std::int64_t TabTinNhan::PartnerOf(const ChatPB& message) const {
    // Both directions of a conversation give the same partner: with _myId 5, a message from 5 to 7
    // and one from 7 to 5 both give 7.
    return message.playerId == _myId ? message.targetId : message.playerId;
}

void TabTinNhan::CheckTab() {
    for (const ChatPB& message : dataAll) {
        const std::int64_t partner = PartnerOf(message);
        // A partner who has a tab already gets no second one. As dataAll runs newest first, a new
        // tab is built from the newest message with that partner.
        if (TypeMessage{message.Type} == TypeMessage::CHAT_RIENG && partner != myId() && partner != 0 &&
            !tabChatRieng.contains(partner)) {
            AddTab(partner, message);
        }
    }
}

ItemTabPopupTinNhan& TabTinNhan::AddTab(std::int64_t partner, const ChatPB& message) {
    auto& tab = Templates::Instantiate<ItemTabPopupTinNhan>(TabTemplate, tabContent.Get());
    tab.idplayer = partner;
    // The count starts at 0. UpdateTab sets the real one when the history holds messages with this
    // partner; a conversation just opened stays at 0.
    tab.Setup(myId(), TypeMessage::CHAT_RIENG, message, 0);
    tab.Clicked().Clicked.Add(this, [this, &tab, partner] { Select(tab, TypeMessage::CHAT_RIENG, partner); });
    tabChatRieng.emplace(partner, tab);
    return tab;
}

void TabTinNhan::UpdateTab() {
    const auto newestOf = [this](auto matches) -> std::pair<const ChatPB*, std::int64_t> {
        const ChatPB* newest = nullptr;
        std::int64_t count = 0;
        for (const ChatPB& message : dataAll) {
            if (matches(message)) {
                // The first match is the newest, as dataAll runs newest first; the loop still goes
                // on to the end to count the rest.
                newest = newest ? newest : &message;
                ++count;
            }
        }
        return {newest, count};
    };
    const auto setup = [this](ItemTabPopupTinNhan& tab, TypeMessage type,
                              std::pair<const ChatPB*, std::int64_t> found) {
        // Without a match the tab keeps what it shows, such as the name and face that OpenPrivate
        // gave a conversation with no messages yet.
        if (found.first) {
            tab.Setup(myId(), type, *found.first, found.second);
        }
    };
    setup(*tabChatAll, TypeMessage::CHAT_ALL,
          newestOf([](const ChatPB& m) { return TypeMessage{m.Type} == TypeMessage::CHAT_ALL; }));
    setup(*tabGiaToc, TypeMessage::BANG_HOI,
          newestOf([](const ChatPB& m) { return TypeMessage{m.Type} == TypeMessage::BANG_HOI; }));
    for (auto& [partner, tab] : tabChatRieng) {
        if (tab) {
            setup(*tab, TypeMessage::CHAT_RIENG, newestOf([partner](const ChatPB& m) {
                return TypeMessage{m.Type} == TypeMessage::CHAT_RIENG &&
                       (m.targetId == partner || m.playerId == partner);
            }));
        }
    }
}

void TabTinNhan::ReloadData() {
    _dataPlayer.clear();
    for (const ChatPB& message : dataAll) {
        const TypeMessage type{message.Type};
        if (typechat == TypeMessage::CHAT_RIENG) {
            // The type alone would mix all private conversations. Either end may be the partner,
            // so sent and received messages both pass.
            if (type == TypeMessage::CHAT_RIENG && (message.targetId == targetId || message.playerId == targetId)) {
                _dataPlayer.push_back(message);
            }
        } else if (typechat != TypeMessage::NONE && type == typechat) {
            _dataPlayer.push_back(message);
        }
    }
    _scroller->Reload(_dataPlayer.size());
}

void TabTinNhan::Select(ItemTabPopupTinNhan& tab, TypeMessage type, std::int64_t partner) {
    // Deselecting has to come first: when the tab pressed is already LastBtn, the reverse order
    // would leave it unselected.
    if (LastBtn) {
        LastBtn->SetSelected(false);
    }
    tab.SetSelected(true);
    LastBtn = tab;
    Onlcick_ChangeTypeChat(type, partner);
}

void TabTinNhan::Onlcick_ChangeTypeChat(TypeMessage type, std::int64_t _targetId) {
    sendchatHoder->GetNode().SetActive(true);
    // The hint for every channel but the world's, which replaces it below.
    txtNote->SetText(AdminHint);
    switch (type) {
        case TypeMessage::CHAT_ALL:
            txtNote->SetText(WorldHint);
            break;
        case TypeMessage::CHAT_RIENG:
            // Set for private chats alone. The other channels leave the old partner in place,
            // which does no harm as both the filter and the send read targetId only for
            // CHAT_RIENG.
            targetId = _targetId;
            break;
        case TypeMessage::HE_THONG:
            sendchatHoder->GetNode().SetActive(false);
            break;
        default:
            break;
    }
    // Comes before ReloadData, which filters by it.
    typechat = type;
    ReloadData();
}

void TabTinNhan::OpenPrivate(std::int64_t partner, std::string_view name, std::int32_t avatar) {
    if (partner == 0 || partner == myId()) {
        return;
    }
    auto found = tabChatRieng.find(partner);
    ItemTabPopupTinNhan* tab = found != tabChatRieng.end() && found->second ? found->second.Get() : nullptr;
    if (!tab) {
        const ChatPB opening{.playerId = partner,
                             .nameChat = std::string(name),
                             .Type = static_cast<std::int32_t>(TypeMessage::CHAT_RIENG),
                             .targetId = myId(),
                             .characterId = avatar};
        tab = &AddTab(partner, opening);
    }
    // A conversation that existed already is selected too, so that what is written goes to that player alone.
    Select(*tab, TypeMessage::CHAT_RIENG, partner);
}

void TabTinNhan::AddTabProperty(const PlayerProperties& player) {
    OpenPrivate(player.PlayerID, player.PlayerName, static_cast<std::int32_t>(player.TypeCharacter));
}

void TabTinNhan::ChatFromRank(const RankPB& rank) {
    OpenPrivate(rank.playerId, rank.Name, rank.Avatar);
}

void TabTinNhan::Onclick_SendChat() {
    if (typechat == TypeMessage::NONE) {
        return;
    }
    const std::string text = inputField->Text();
    const std::size_t length = Utf8::Length(text);
    if (length < 1 || length > LongestText) {
        Dialogs::Toast(LengthRefused);
        return;
    }
    // Nothing is added to the list here; it changes when UpdateDataChat next receives a history.
    // The recipient is targetId for a private chat and 0 for a channel.
    SendMsgUtils::SendChat(typechat, text, typechat == TypeMessage::CHAT_RIENG ? targetId : 0);
    inputField->SetText("");
}

} // namespace solvarin
