#pragma once

#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "protocol/records/ChatRecords.hpp"
#include "ui/PopupBase.hpp"
#include "world/state/ChatSystem.hpp"

#include <cstdint>
#include <map>
#include <vector>

namespace solvarin {

struct PlayerProperties;
struct RankPB;

/// One conversation of the messages tab: its partner or channel, the newest line and how many are unread.
class ItemTabPopupTinNhan final : public UiComponent {
public:
    void Setup(std::int64_t myid, TypeMessage type, const ChatPB& data, std::int64_t count);
    void SetupLastNotice() {}

    /// Counts what has arrived as read.
    void SetSelected(bool selected);

    Button& Clicked() const { return *btnClick; }
    std::int64_t idplayer = -1;

private:
    void OnEnable() override;
    void ShowUnread();

    Bound<Image> icon{this, "icon"};
    Bound<Label> txtName{this, "txtName"};
    Bound<Label> txtNote{this, "txtNote"};
    Bound<Button> btnClick{this, "btnClick"};
    Bound<Widget> unreadObj{this, "unreadObj"};
    Bound<Label> txtMessCount{this, "txtMessCount"};
    TypeMessage typeMessage = TypeMessage::NONE;
    std::int64_t messCount = 0;  ///< Counted as read.
    std::int64_t _messCount = 0; ///< Counted in all.
    bool _selected = false;
};

/// One message of the messages tab.
class ItemPopupTinNhan final : public UiComponent {
public:
    void LoadData(std::int64_t myId, const ChatPB& data, TypeMessage typeMessage);

private:
    Bound<Image> Icon{this, "Icon"};
    Bound<Label> txtNote{this, "txtNote"};
};

/// The messages tab of the character window: the world, the guild and one conversation a partner, each with its
/// messages and a composer that writes where the selected conversation is.
class TabTinNhan final : public PopupBase {
public:
    static constexpr PopupRow Row{"TabTinNhan", "UI/Popup/PopupCharacter/TabTinhNang/Chat/TinNhan", PopupLayer::Page};

    static constexpr std::size_t LongestText = 150;

    void Init(UiManager& ui) override;
    void Show() override;

    void UpdateDataChat(const std::vector<ChatPB>& chatPBs);

    /// Opens the conversation with this player, new or not.
    void AddTabProperty(const PlayerProperties& player);
    void ChatFromRank(const RankPB& rank);

    void Onlcick_ChangeTypeChat(TypeMessage typeMessage, std::int64_t _targetId);
    void Onclick_SendChat();

    TypeMessage Channel() const { return typechat; }
    std::int64_t Partner() const { return targetId; }

protected:
    void OnOpen() override;

private:
    void CheckTab();
    void UpdateTab();
    void ReloadData();
    ItemTabPopupTinNhan& AddTab(std::int64_t partner, const ChatPB& message);
    void OpenPrivate(std::int64_t partner, std::string_view name, std::int32_t avatar);
    void Select(ItemTabPopupTinNhan& tab, TypeMessage type, std::int64_t partner);
    std::int64_t PartnerOf(const ChatPB& message) const;
    std::int64_t myId();

    Bound<ListView> _scroller{this, "_scroller"};
    Bound<Label> txtNote{this, "txtNote"};
    Bound<InputField> inputField{this, "inputField"};
    Bound<Widget> sendchatHoder{this, "sendchatHoder"};
    Bound<Button> btnSend{this, "btnSend"};
    Bound<Node> tabContent{this, "tabContent"};
    Bound<ItemTabPopupTinNhan> tabChatAll{this, "tabChatAll"};
    Bound<ItemTabPopupTinNhan> tabGiaToc{this, "tabGiaToc"};

    /// The private conversations by partner; the world's and the guild's stand apart, so no id can take their place.
    std::map<std::int64_t, Ref<ItemTabPopupTinNhan>> tabChatRieng;
    Ref<ItemTabPopupTinNhan> LastBtn;
    std::vector<ChatPB> dataAll;     ///< Newest first.
    std::vector<ChatPB> _dataPlayer; ///< Of the selected conversation, newest first.
    TypeMessage typechat = TypeMessage::CHAT_ALL;
    std::int64_t targetId = 0;
    std::int64_t _myId = 0;
};

} // namespace solvarin
