#pragma once

#include "engine/tweens/Tweens.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"
#include "engine/widgets/controls/Toggle.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "protocol/records/ChatRecords.hpp"
#include "ui/Panelbase.hpp"

#include <cstdint>
#include <vector>

namespace solvarin {

/// The channel that the mini chat writes to; the values go on the wire as the message's type.
enum class TypeChatSend : std::int32_t { THE_GIOI = 1, CHAT_GAN = 2, GIA_TOC = 4, TO_DOI = 6 };

/// One line of the mini chat: the channel, the speaker and what was said.
class ItemPanelMiniChat final : public UiComponent {
public:
    void LoadData(std::int64_t myId, const ChatPB& data);

    /// The line as markup. Names and texts of players show letter for letter; system lines are the server's markup.
    static std::string LineOf(std::int64_t myId, const ChatPB& data);

    void CheckText() {}

private:
    Bound<Label> txtNote{this, "txtNote"};
};

/// The chat corner of the HUD: the newest lines of every channel, a filter, and a composer that unfolds.
class PanelMiniChat final : public Panelbase {
public:
    static constexpr std::size_t LongestText = 150;

    void Init() override;
    void Dispose() override;

    /// The hub's listener: every message kept, oldest first.
    void UpdateDataChat(const std::vector<ChatPB>& chatPBs);
    void ReloadData();

    /// Shows the channel `idShowChat` (-1 for all), and writes to the matching one.
    void Onclick_Show(Toggle& btn, std::int32_t idShowChat);
    void SetAvtiveBtn(Toggle& btn);

    void OnClick_ShowChangeTypeChat();
    void OnClick_ChangeTypeChat(TypeChatSend typeChatSend);
    void CloseAllBtnTypeChat();

    /// Unfolds the composer, or folds it away.
    void Onclick_BtnSize();
    void Onclick_SendChat();
    void Action_SendChat();

    bool IsExpanded() const { return _expanded; }
    TypeChatSend SendChannel() const { return typeChatSend; }
    std::size_t GetNumberOfCells() const { return _dataPlayer.size(); }

private:
    void GetCellView(ItemPanelMiniChat& cell, int dataIndex);
    std::int64_t myId();
    void SetCounted(bool counted);
    void SetExpanded(bool expanded);

    Bound<ListView> _scroller{this, "_scroller"};
    Bound<Button> btnSize{this, "btnSize"};
    Bound<Button> btnSize1{this, "btnSize1"};
    Bound<Button> btnSize2{this, "btnSize2"};
    Bound<Toggle> btnAll{this, "btnAll"};
    Bound<Toggle> btnToDoi{this, "btnToDoi"};
    Bound<Toggle> btnLienMinh{this, "btnLienMinh"};
    Bound<Toggle> btnTheGioi{this, "btnTheGioi"};
    Bound<Button> btpk{this, "btpk"};
    Bound<InputField> inputField{this, "inputField"};
    Bound<Button> btnSendChat{this, "btnSendChat"};
    Bound<Button> btnDoiKenh{this, "btnDoiKenh"};
    BoundList<Button> listBtnKenh{this, "listBtnKenh"};
    Bound<Label> txtBtnDoiKenh{this, "txtBtnDoiKenh"};
    Bound<Widget> imageArrowDoiKenh{this, "imageArrowDoiKenh"};
    Bound<Widget> bgrect{this, "bgrect"};
    Bound<Widget> chatInputTrans{this, "chatInputTrans"};

    std::vector<ChatPB> dataAll;     ///< The last history, newest first.
    std::vector<ChatPB> _dataPlayer; ///< What the filter lets through, newest first.
    TypeChatSend typeChatSend = TypeChatSend::CHAT_GAN;
    std::int32_t typechat = -1;
    Tween tweenMoving;
    bool _expanded = false;
    bool _counted = false;
    std::int64_t _myId = 0;
};

} // namespace solvarin
