/*
 * Runs the HUD's chat corner: a filtered message list and a composer that slides open. The hub's
 * whole history reaches UpdateDataChat, is reversed into dataAll and filtered by typechat into
 * _dataPlayer, which the list view reads through GetCellView. A filter button sets both typechat
 * and typeChatSend, while the picker sets typeChatSend alone. An unfolded composer counts as an
 * open popup. A send passes the checks of Onclick_SendChat, asks first on the world channel, and
 * ends in Action_SendChat, which folds the composer.
 */
#include "ui/chat/PanelMiniChat.hpp"

#include "engine/templates/Templates.hpp"
#include "engine/text/Markup.hpp"
#include "engine/text/Utf8.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/GameManager.hpp"
#include "world/state/ChatSystem.hpp"
#include "world/state/LocalCharacter.hpp"

#include <array>
#include <regex>

namespace solvarin {
namespace {

constexpr float SlideSeconds = 0.35f;

/// The list's height folded, and unfolded over the composer.
constexpr float FoldedHeight = 112;
constexpr float UnfoldedHeight = 236;

// Equals the initial value of typechat, so the panel starts unfiltered.
constexpr std::int32_t AllChannels = -1;

// The picker's buttons, top to bottom.
constexpr std::array PickerChannels{TypeChatSend::THE_GIOI, TypeChatSend::TO_DOI, TypeChatSend::GIA_TOC,
                                    TypeChatSend::CHAT_GAN};

constexpr std::string_view WorldQuestion = "Đăng Chat Thế giới tốn 1 kim cương?\nCần chờ 30s sau để tiếp tục chat";
constexpr std::string_view NoTags = "Yêu cầu không thay đổi định dạng của đoạn chat";

std::string_view PrefixOf(std::int32_t type) {
    switch (TypeMessage{type}) {
        case TypeMessage::CHAT_ALL:
            return "<color=red>(Thế Giới)</color> ";
        case TypeMessage::CHAT_MAP:
            return "<color=$chatNear>(Gần)</color> ";
        case TypeMessage::CHAT_RIENG:
            return "<color=$chatPrivate>(Chat Riêng)</color> ";
        case TypeMessage::BANG_HOI:
            return "<color=yellow>(Bang Hội)</color> ";
        case TypeMessage::HE_THONG:
            return "<color=$chatPrivate>(Hệ Thống)</color> ";
        case TypeMessage::TO_DOI:
            return "<color=green>(Tổ Đội)</color> ";
        default:
            return "";
    }
}

struct ChannelLook {
    std::string_view caption;
    Color color;
};

// Empty for a value outside the four channels; the picker's caption then stays as it was.
std::optional<ChannelLook> LookOf(TypeChatSend channel) {
    switch (channel) {
        case TypeChatSend::THE_GIOI:
            return ChannelLook{"(Thế Giới)", Templates::ThemeColor("chatWorld")};
        case TypeChatSend::CHAT_GAN:
            return ChannelLook{"(Gần)", Templates::ThemeColor("chatNear")};
        case TypeChatSend::GIA_TOC:
            return ChannelLook{"(Bang Hội)", Templates::ThemeColor("chatGuild")};
        case TypeChatSend::TO_DOI:
            return ChannelLook{"(Tổ Đội)", Templates::ThemeColor("chatParty")};
    }
    return std::nullopt;
}

/// A text that looks like a tag of the labels' markup, which the sender may not slip in.
bool HasTag(const std::string& text) {
    // Finds a "<" with a ">" anywhere after it on the same line: "3 < 5" passes, "3 < 5 > 4" is
    // refused. Static, so the pattern is compiled once.
    static const std::regex tag("(<.*>)");
    return std::regex_search(text, tag);
}

} // namespace

std::string ItemPanelMiniChat::LineOf(std::int64_t myId, const ChatPB& data) {
    // White marks the reader's own lines. While myId is -1, every name gets the other colour, even
    // on a message whose playerId is -1 as well.
    const std::string_view nameColor = data.playerId != myId || myId == -1 ? "$chatOther" : "white";
    // System lines are written by the server and keep their colours; whatever a player wrote is shown as typed.
    if (TypeMessage{data.Type} == TypeMessage::HE_THONG) {
        return Markup::Format("{}<color={}>{}</color> : {}", Markup::Trusted{PrefixOf(data.Type)},
                              Markup::Trusted{nameColor}, data.nameChat, Markup::Trusted{data.Content});
    }
    return Markup::Format("{}<color={}>{}</color> : {}", Markup::Trusted{PrefixOf(data.Type)},
                          Markup::Trusted{nameColor}, data.nameChat, data.Content);
}

void ItemPanelMiniChat::LoadData(std::int64_t myId, const ChatPB& data) {
    txtNote->SetText(LineOf(myId, data));
}

void PanelMiniChat::Init() {
    btpk->Clicked.Add(&uiManager->Popups(), &PopupCatalogue::ShowPopupPk);
    for (Button* size : {&*btnSize, &*btnSize1, &*btnSize2}) {
        size->Clicked.Add(this, &PanelMiniChat::Onclick_BtnSize);
    }
    btnAll->Clicked.Add(this, [this] { Onclick_Show(*btnAll, AllChannels); });
    btnToDoi->Clicked.Add(this, [this] { Onclick_Show(*btnToDoi, static_cast<std::int32_t>(TypeMessage::TO_DOI)); });
    btnLienMinh->Clicked.Add(this,
                             [this] { Onclick_Show(*btnLienMinh, static_cast<std::int32_t>(TypeMessage::BANG_HOI)); });
    btnTheGioi->Clicked.Add(this,
                            [this] { Onclick_Show(*btnTheGioi, static_cast<std::int32_t>(TypeMessage::CHAT_ALL)); });
    btnSendChat->Clicked.Add(this, &PanelMiniChat::Onclick_SendChat);
    inputField->Submitted.Add(this, &PanelMiniChat::Onclick_SendChat);
    btnDoiKenh->Clicked.Add(this, &PanelMiniChat::OnClick_ShowChangeTypeChat);
    // Buttons and channels are paired by position, and the shorter of the two lists sets the
    // limit: button 0 writes to THE_GIOI, button 3 to CHAT_GAN, and a fifth button would get no
    // listener.
    for (int index = 0; index < listBtnKenh.Count() && index < std::ssize(PickerChannels); ++index) {
        const TypeChatSend channel = PickerChannels[index];
        listBtnKenh[index].Clicked.Add(this, [this, channel] { OnClick_ChangeTypeChat(channel); });
    }
    // Bound before the first Reload, which the UpdateDataChat at the end of Init sets off.
    _scroller->Bind<ItemPanelMiniChat>(this, &PanelMiniChat::GetCellView);

    SetAvtiveBtn(*btnAll);
    // Gives the caption its first text and colour and folds the picker. _expanded is still false,
    // so the input field does not take the focus.
    OnClick_ChangeTypeChat(typeChatSend);
    chatInputTrans->GetNode().SetActive(false);
    btnSize2->SetVisible(false);
    btnSize2->GetNode().SetAsFirstSibling();
    Listen(Game().Hub().NotifyChat, {this, &PanelMiniChat::UpdateDataChat});
    // The subscription brings later changes; what the chat already holds has to be read once here.
    UpdateDataChat(Game().ChatSys().Messages());
}

void PanelMiniChat::Dispose() {
    // A panel destroyed while unfolded would otherwise leave the game's count of open popups one
    // too high.
    SetCounted(false);
}

std::int64_t PanelMiniChat::myId() {
    // Asks again until the id is positive, so a call made too early does not fix a useless value
    // for good.
    if (_myId <= 0) {
        _myId = uiManager->GetMyId();
    }
    return _myId;
}

void PanelMiniChat::UpdateDataChat(const std::vector<ChatPB>& chatPBs) {
    // Turns the hub's oldest-first order round: messages 1, 2, 3 become 3, 2, 1, with the newest
    // at index 0.
    dataAll.assign(chatPBs.rbegin(), chatPBs.rend());
    ReloadData();
}

void PanelMiniChat::ReloadData() {
    _dataPlayer.clear();
    for (const ChatPB& message : dataAll) {
        if (typechat == AllChannels || message.Type == typechat) {
            _dataPlayer.push_back(message);
        }
    }
    // Comes after the refill, since the cells look their messages up in _dataPlayer by index.
    _scroller->Reload(_dataPlayer.size());
}

void PanelMiniChat::GetCellView(ItemPanelMiniChat& cell, int dataIndex) {
    cell.LoadData(myId(), _dataPlayer.at(dataIndex));
}

void PanelMiniChat::SetAvtiveBtn(Toggle& btn) {
    btn.SetOnSilently(true);
}

void PanelMiniChat::Onclick_Show(Toggle& btn, std::int32_t idShowChat) {
    SetAvtiveBtn(btn);
    typechat = idShowChat;
    // The filter also picks the channel to write to, as a press on the picker would; "all" writes nearby.
    switch (idShowChat) {
        case static_cast<std::int32_t>(TypeMessage::CHAT_ALL):
            OnClick_ChangeTypeChat(TypeChatSend::THE_GIOI);
            break;
        case static_cast<std::int32_t>(TypeMessage::TO_DOI):
            OnClick_ChangeTypeChat(TypeChatSend::TO_DOI);
            break;
        case static_cast<std::int32_t>(TypeMessage::BANG_HOI):
            OnClick_ChangeTypeChat(TypeChatSend::GIA_TOC);
            break;
        case AllChannels:
            OnClick_ChangeTypeChat(TypeChatSend::CHAT_GAN);
            break;
        default:
            // An id without a matching channel still filters the list but leaves the channel to
            // write to unchanged.
            break;
    }
    ReloadData();
}

void PanelMiniChat::OnClick_ShowChangeTypeChat() {
    // The arrow's rotation is the picker's only record of its state: 180 is closed, 0 is open.
    // Whatever hides the buttons must therefore turn the arrow back to 180, or the next press
    // would close instead of open.
    const bool closed = imageArrowDoiKenh->GetNode().LocalRotation() == 180;
    imageArrowDoiKenh->GetNode().SetLocalRotation(closed ? 0 : 180);
    for (int index = 0; index < listBtnKenh.Count(); ++index) {
        listBtnKenh[index].SetVisible(closed);
    }
}

// Sets the closed state outright instead of toggling, so a call on a closed picker changes
// nothing.
void PanelMiniChat::CloseAllBtnTypeChat() {
    imageArrowDoiKenh->GetNode().SetLocalRotation(180);
    for (int index = 0; index < listBtnKenh.Count(); ++index) {
        listBtnKenh[index].SetVisible(false);
    }
}

void PanelMiniChat::OnClick_ChangeTypeChat(TypeChatSend channel) {
    if (const std::optional<ChannelLook> look = LookOf(channel)) {
        txtBtnDoiKenh->SetPlainText(look->caption);
        txtBtnDoiKenh->SetColor(look->color);
    }
    CloseAllBtnTypeChat();
    // Init and the filter buttons also come here while the composer is folded, when the hidden
    // field must not take the keys.
    if (_expanded) {
        inputField->Focus();
    }
    typeChatSend = channel;
}

void PanelMiniChat::SetCounted(bool counted) {
    const auto game = GameManager::Instance();
    // Repeated calls with the same value stop here, so each plus is matched by one minus. Without
    // a game, _counted keeps its value, because nothing was added or taken away.
    if (counted == _counted || !game) {
        return;
    }
    _counted = counted;
    if (counted) {
        game->Call_Plus_OpenPopupUI();
    } else {
        game->Call_Sub_IsOpenPopupUI();
    }
}

void PanelMiniChat::Onclick_BtnSize() {
    // Presses during the 0.35-second slide are ignored. Action_SendChat calls SetExpanded directly
    // and so gets past this.
    if (!tweenMoving.IsPlaying()) {
        SetExpanded(!_expanded);
    }
}

void PanelMiniChat::SetExpanded(bool expanded) {
    _expanded = expanded;
    // While it is open the keys write here, so the world takes no input, as under a popup.
    SetCounted(_expanded);
    // A send can fold the panel in mid-slide; the old tween must stop, or two would drive the size
    // at once.
    tweenMoving.Kill();
    // The width stays as it is; the height goes to 236 or back to 112.
    const Vec2 size{bgrect->Size().x, _expanded ? UnfoldedHeight : FoldedHeight};
    tweenMoving = Tweens::Property(this, *bgrect, &Widget::Size, &Widget::SetSize, size, SlideSeconds);
    btnSize->GetNode().SetLocalRotation(_expanded ? 180 : 0);
    btnSize1->SetVisible(!_expanded);
    btnSize2->SetVisible(_expanded);
    bgrect->SetPointerMode(_expanded ? PointerMode::Auto : PointerMode::Ignore);
    chatInputTrans->GetNode().SetActive(_expanded);
    if (_expanded) {
        // Text left behind by folding without a send is dropped at the next unfolding.
        inputField->SetText("");
        inputField->Focus();
    } else {
        CloseAllBtnTypeChat();
        inputField->Blur();
    }
}

void PanelMiniChat::Onclick_SendChat() {
    const std::string text = inputField->Text();
    const std::size_t length = Utf8::Length(text);
    // Refused without a message: a folded composer, an empty text, or more than 150 characters.
    // Exactly 150 still passes.
    if (!_expanded || length < 1 || length > LongestText) {
        return;
    }
    if (HasTag(text)) {
        Dialogs::Toast(NoTags);
        return;
    }
    if (typeChatSend == TypeChatSend::THE_GIOI) {
        // The callback holds just the panel, so Action_SendChat reads the text and the channel as
        // they stand when the player says yes.
        Dialogs::Confirm(WorldQuestion, [this] { Action_SendChat(); });
        return;
    }
    Action_SendChat();
}

void PanelMiniChat::Action_SendChat() {
    const std::string text = inputField->Text();
    // Sending folds the composer away, even while it is still unfolding.
    if (_expanded) {
        SetExpanded(false);
    }
    CloseAllBtnTypeChat();
    // The last argument is the partner of a private chat; none of these channels has one, hence 0.
    SendMsgUtils::SendChat(typeChatSend, text, 0);
    inputField->SetText("");
}

} // namespace solvarin
