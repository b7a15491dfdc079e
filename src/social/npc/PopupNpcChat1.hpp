#pragma once

#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace solvarin {

struct MissionInfo;
struct NpcChatDataJson;
struct QuestionNpcPb;

/// What an NPC says when tapped, the main mission that it gives or takes back, and one button per service it offers.
/// It also asks the server's yes/no questions on an NPC's behalf.
class PopupNpcChat1 final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupNpcChat1", "UI/Popup/Npc/PanelNPC1"};

    /// The quest button's action ids: take the mission, hand it in.
    static constexpr std::int32_t TakeMission = 998;
    static constexpr std::int32_t HandInMission = 999;

    void Init(UiManager& ui) override;
    using PopupBase::Show;

    /// `acceptedMission` is a `QuestButton` value; `missionInfo` the current main mission, or null. The bean tree's
    /// chat opens the bean tree's popup instead.
    void Show(std::int32_t idNpcChat, std::int32_t acceptedMission, const MissionInfo* missionInfo);
    void Show(const QuestionNpcPb& pb) { ShowEvent(pb); }
    void ShowEvent(const QuestionNpcPb& pb);

private:
    void Open();
    void ShowNpc(const NpcChatDataJson* chat);
    void ShowNextLine();
    /// "Tiếp" is offered only while a line remains unsaid.
    void UpdateNextLineButton();
    void UpdateListAction(bool hasQuest, const std::string& missionName, std::int32_t state, std::int32_t npcId);
    /// Whether a service closes the dialogue before it does its work.
    enum class Leaves : bool { StaysOpen, Closes };

    /// What one service button says and does.
    struct NpcService {
        std::int32_t id;
        std::string_view label;
        std::string_view icon;
        Leaves leaves;
        void (*run)(PopupNpcChat1&);
        /// An item whose icon the button shows in place of `icon`; 0 for none.
        std::int32_t iconItem = 0;
    };

    /// The row of a service; a blank one that does nothing for an id that has none.
    static const NpcService& ServiceOf(std::int32_t id);

    void SetupBtnAction(int index, std::int32_t id);
    void SetupExchange(Button& button, std::int32_t row);
    void ShowMissionPanel();
    void ShowDailyPanel();
    void HideButtons();
    void SetButton(int index, std::string_view label, std::string_view icon);
    void AskExchangeCount(int characterLimit, std::int64_t most);

public:
    /// The count typed for the current event exchange: checked, then confirmed, then sent.
    void SendMsgDoiQuaSuKien(const std::string& text);

private:
    Bound<Image> _imageNpc{this, "_imageNpc"};
    Bound<Label> txtNpcName{this, "txtNpcName"};
    Bound<Label> txtNpcChat{this, "txtNpcChat"};
    Bound<Node> objChangeChat{this, "objChangeChat"};
    Bound<Button> btnChangeChat{this, "btnChangeChat"};
    Bound<Node> objActions{this, "objActions"};
    BoundList<Button> BtnActions{this, "BtnActions"};
    Bound<Widget> _chatNhiemVu{this, "_chatNhiemVu"};
    Bound<Label> _txtNpcChatNhiemVu{this, "_txtNpcChatNhiemVu"};
    Bound<Button> _btnChapNhanNhiemVu{this, "_btnChapNhanNhiemVu"};
    Bound<Widget> _nhanNv{this, "_nhanNv"};
    Bound<Widget> _traNv{this, "_traNv"};
    Bound<Widget> _chatNhiemVuDaily{this, "_chatNhiemVuDaily"};
    Bound<Button> _btnNhanNhiemVuDaily{this, "_btnNhanNhiemVuDaily"};
    Bound<Button> _btnTraNhiemVuDaily{this, "_btnTraNhiemVuDaily"};
    Bound<Button> _btnHuyNhiemVuDaily{this, "_btnHuyNhiemVuDaily"};
    Bound<Button> _btnDongNhiemVuDaily{this, "_btnDongNhiemVuDaily"};

    const NpcChatDataJson* currentChatDataJson = nullptr;
    std::size_t currentChatCount = 0;
    std::int32_t _npcId = 0;
    std::int32_t _idQuaCurrent = 0;    ///< The event exchange that an exchange button chose last.
    std::int32_t _idTargetCurrent = 0; ///< The item it gives.
};

} // namespace solvarin
