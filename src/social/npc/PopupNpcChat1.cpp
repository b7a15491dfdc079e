/*
 * Shows the dialogue with an NPC: its lines one after another, the mission it gives or takes, and
 * a row of service buttons. `Show` opens it for a chat id and lays out the buttons through
 * `UpdateListAction`, which turns each action id into a row of the `ServiceOf` table or into an
 * event exchange. `ShowEvent` uses the same popup and buttons for a question with two answers.
 * Since the buttons are reused, each layout drops this popup's old handlers before adding new
 * ones. An exchange goes on to a count and a confirmation, with its ids kept in fields between the
 * steps.
 */
#include "social/npc/PopupNpcChat1.hpp"

#include "core/Config.hpp"
#include "core/catalogues/LazyCatalogue.hpp"
#include "core/items/Icons.hpp"
#include "core/items/ItemInfo.hpp"
#include "core/items/TypeShop.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/text/Markup.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/MissionRecords.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/model/MissionCatalogues.hpp"
#include "world/model/MissionData.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace solvarin {
namespace {

/// The chat id of the bean tree, which has a popup of its own.
constexpr std::int32_t BeanTreeChatId = 1000;

constexpr std::int32_t CloseAction = 0;
constexpr std::int32_t MactungBox = 12;
// Action ids 13 to 16 stand for rows 0 to 3 of the event's exchanges, and are handled apart from
// the service table.
constexpr std::int32_t FirstExchange = 13;
constexpr std::int32_t LastExchange = 16;
/// The items that two exchanges take, and the cargo whose icon the delivery services show.
constexpr std::int32_t ChestSource = 235;
constexpr std::int32_t AuraSource = 17390;
constexpr std::int32_t CargoItem = 213;
constexpr std::int32_t QuizNpc = 2000;
constexpr std::int32_t Yes = 1;
constexpr std::int32_t No = 0;

struct ListItemRequire {
    std::int32_t id = 0;
    std::int32_t infoId = 0;
    std::int64_t number = 0;

    JSON_FIELDS(id, infoId, number)
};

/// One row of "data_trade_item_su_kien": an exchange of an event, and its price as the button tells it.
struct DoiQuaSuKien {
    std::int32_t id = 0;
    std::int32_t targetItem = 0;
    std::string tien;
    std::vector<ListItemRequire> listItemRequire;

    JSON_FIELDS(id, targetItem, tien, listItemRequire)
};

// A type of its own for the exchange rows, through which `SetupExchange` reaches them as a
// service.
struct EventExchanges {
    LazyCatalogue<DoiQuaSuKien> rows{"data_trade_item_su_kien"};
};

// The largest count that one exchange may ask for. It has three digits, which matches the input
// limit that an event exchange passes along.
constexpr std::int64_t MostExchanged = 999;
constexpr std::string_view InvalidCount = " Giá trị nhập không hợp lệ";
constexpr std::string_view TooMany = " Giá trị nhập cần nằm từ 1 đến 999";

} // namespace

void PopupNpcChat1::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnChangeChat->Clicked.Add(this, &PopupNpcChat1::ShowNextLine);
    _btnDongNhiemVuDaily->Clicked.Add(this, &PopupNpcChat1::Close);
    _btnNhanNhiemVuDaily->Clicked.Add(this, [this] {
        SendMsgUtils::ReceiveMissionDaily();
        Close();
    });
    _btnTraNhiemVuDaily->Clicked.Add(this, [this] {
        SendMsgUtils::CompleteMissionDaily();
        Close();
    });
    _btnHuyNhiemVuDaily->Clicked.Add(this, [this] {
        SendMsgUtils::CancelMissionDaily();
        Close();
    });
}

// Puts the popup back to its first state: lines from the beginning and both mission panels hidden.
// `Show` and `ShowEvent` call it before they fill anything, as the panels and the line count would
// otherwise remain from the last conversation.
void PopupNpcChat1::Open() {
    PopupBase::Show();
    currentChatCount = 0;
    _chatNhiemVu->GetNode().SetActive(false);
    _chatNhiemVuDaily->GetNode().SetActive(false);
}

// Accepts null for an unknown chat: the NPC id becomes 0 and the name blank. The speech is emptied
// too, so callers set their text after this call.
void PopupNpcChat1::ShowNpc(const NpcChatDataJson* chat) {
    currentChatDataJson = chat;
    _npcId = chat ? chat->npcId : 0;
    txtNpcName->SetPlainText(chat ? chat->npcName : "");
    _imageNpc->SetSprite(UtilityCode::GetIconNpc_Bundle(_npcId));
    txtNpcChat->SetText("");
}

// Opens the dialogue for a chat and, if there is one, a mission; `acceptedMission` says which
// mission button applies. A chat missing from the catalogue is logged, and the dialogue still
// opens, with its closing button as the way out.
void PopupNpcChat1::Show(std::int32_t idNpcChat, std::int32_t acceptedMission, const MissionInfo* missionInfo) {
    // Handled before `Open`, so the tree's popup comes up without touching this dialogue's state.
    if (idNpcChat == BeanTreeChatId) {
        uiManager->Popups().ShowPopupDauThan();
        return;
    }
    Open();
    const NpcChatDataJson* chat = GetNpcChat(idNpcChat);
    if (!chat) {
        Log::Warning("The NPC catalogue has no chat {}", idNpcChat);
    }
    ShowNpc(chat);
    ShowNextLine();

    // A mission is taken from the NPC of its first step and handed in to the NPC of its last. With
    // steps at NPCs 4, 7 and 9, taking is offered by 4 and handing in by 9. Talking is offered
    // whichever NPC this is. The check for an empty list must come first, because `front` and
    // `back` need an element.
    bool hasQuest = false;
    if (missionInfo && !missionInfo->listChildMission.empty()) {
        const auto& steps = missionInfo->listChildMission;
        hasQuest = (acceptedMission == QuestButton::Take && steps.front().npcId == _npcId) ||
                   (acceptedMission == QuestButton::HandIn && steps.back().npcId == _npcId) ||
                   acceptedMission == QuestButton::Talk;
    }
    // Without this, the button would still send the requests of missions shown earlier.
    _btnChapNhanNhiemVu->Clicked.RemoveAll(this);
    if (missionInfo) {
        // Copied so that the press names the NPC of this conversation, whatever `_npcId` holds by
        // then.
        const std::int32_t npc = _npcId;
        switch (acceptedMission) {
            case QuestButton::HandIn:
                _txtNpcChatNhiemVu->SetText(missionInfo->talkEnd);
                _btnChapNhanNhiemVu->Clicked.Add(this, [npc] { SendMsgUtils::ReceiveMissionRewardByNpc(npc); });
                break;
            case QuestButton::Take:
                _txtNpcChatNhiemVu->SetText(missionInfo->talkStart);
                _btnChapNhanNhiemVu->Clicked.Add(this, [npc] { SendMsgUtils::PlayerChatWithNpc(npc); });
                break;
            case QuestButton::Hidden:
                _txtNpcChatNhiemVu->SetText("");
                break;
            default:
                break;
        }
        // Added in every case, so a state that sends nothing, such as `Hidden`, still has a button
        // that closes the dialogue.
        _btnChapNhanNhiemVu->Clicked.Add(this, &PopupNpcChat1::Close);
    }
    UpdateListAction(hasQuest, missionInfo ? missionInfo->name : "", acceptedMission, _npcId);
}

// Shows the line at the counter and moves on. With three lines, `Show` displays the first, two
// presses bring the others, and the counter then stands at 3 and the button goes away. With no
// chat or no lines left, the text stays as it is.
void PopupNpcChat1::ShowNextLine() {
    if (currentChatDataJson && currentChatCount < currentChatDataJson->chats.size()) {
        txtNpcChat->SetText(currentChatDataJson->chats[currentChatCount++]);
    }
    UpdateNextLineButton();
}

// Depends on the panels' visibility and on the line counter, so it has to be called after either
// changes. An open mission panel hides the button even if lines remain.
void PopupNpcChat1::UpdateNextLineButton() {
    const bool isPanelShown = _chatNhiemVu->GetNode().IsActiveSelf() || _chatNhiemVuDaily->GetNode().IsActiveSelf();
    const bool remains = currentChatDataJson && currentChatCount < currentChatDataJson->chats.size();
    objChangeChat->SetActive(remains && !isPanelShown);
}

void PopupNpcChat1::HideButtons() {
    for (int index = 0; index < BtnActions.Count(); ++index) {
        BtnActions[index].SetVisible(false);
    }
    objActions->SetActive(false);
}

// Makes one button ready for a new use. Old handlers are dropped here, so a caller must add its
// own afterwards. An empty icon name leaves the former picture in place, and the caller then has
// to set one itself.
void PopupNpcChat1::SetButton(int index, std::string_view label, std::string_view icon) {
    Button& button = BtnActions[index];
    button.Clicked.RemoveAll(this);
    button.SetVisible(true);
    objActions->SetActive(true);
    button.SetText(label);
    if (!icon.empty()) {
        button.Icon().LoadSprite(icon);
    }
}

// Fills the buttons from the left: the mission if it is to be taken or handed in, then the chat's
// services in their listed order, then the one that closes.
void PopupNpcChat1::UpdateListAction(bool hasQuest, const std::string& missionName, std::int32_t state,
                                     std::int32_t npcId) {
    HideButtons();
    int next = 0;
    if (hasQuest && (state == QuestButton::HandIn || state == QuestButton::Take)) {
        const bool handIn = state == QuestButton::HandIn;
        _traNv->GetNode().SetActive(handIn);
        _nhanNv->GetNode().SetActive(!handIn);
        SetupBtnAction(next, handIn ? HandInMission : TakeMission);
        // Has to follow `SetupBtnAction`, which writes the empty label of the mission's table row.
        BtnActions[next].SetText(Markup::Format("<color=$missionOffer>{}</color>", Markup::Trusted{missionName}));
        ++next;
    }
    if (currentChatDataJson) {
        for (const std::int32_t action : currentChatDataJson->action) {
            // Keeps one button free for closing. With six buttons and a mission in the first, four
            // services fit, and a fifth is logged and dropped along with those after it.
            if (next + 1 >= BtnActions.Count()) {
                Log::Warning("NPC {} offers more services than its dialogue has buttons", npcId);
                break;
            }
            SetupBtnAction(next++, action);
        }
    }
    if (next < BtnActions.Count()) {
        SetupBtnAction(next, CloseAction);
        // When the mission only asks for a talk, there is no mission button: closing the dialogue
        // is what reports the talk.
        if (hasQuest && state == QuestButton::Talk) {
            BtnActions[next].Clicked.Add(this, [npcId] { SendMsgUtils::PlayerChatWithNpc(npcId); });
        }
    }
}

// Swaps the speech and the services for the mission's own panel. The panel is activated before
// `UpdateNextLineButton`, which reads its visibility.
void PopupNpcChat1::ShowMissionPanel() {
    _chatNhiemVuDaily->GetNode().SetActive(false);
    _chatNhiemVu->GetNode().SetActive(true);
    HideButtons();
    txtNpcChat->SetText("");
    UpdateNextLineButton();
    _chatNhiemVu->LayoutNow();
}

void PopupNpcChat1::ShowDailyPanel() {
    _chatNhiemVuDaily->GetNode().SetActive(true);
    _chatNhiemVu->GetNode().SetActive(false);
    HideButtons();
    txtNpcChat->SetText("");
    UpdateNextLineButton();
}

// Finds how a service looks and what it does. The rows are static, so the returned reference stays
// valid. A row with `Closes` shuts the dialogue when pressed, while `StaysOpen` is for services
// that go on inside it, such as the mission panels. The lambdas capture nothing, which lets them
// be stored as plain function pointers and take the popup as their argument.
const PopupNpcChat1::NpcService& PopupNpcChat1::ServiceOf(std::int32_t id) {
    using enum Leaves;
    // One row a service, in the order of their ids. The icons are the interface's own.
    static constexpr NpcService Services[] = {
        {CloseAction, "Đóng", "Theme/cross", Closes, nullptr},
        {1, "Nhiệm vụ ngày", "Icons/Ui/mission", StaysOpen, [](PopupNpcChat1& npc) { npc.ShowDailyPanel(); }},
        {2, "Trang bị", "Icons/Ui/shop", Closes,
         [](PopupNpcChat1& npc) { npc.uiManager->Popups().ShowPopupShop(TypeShop::TRANGBI); }},
        {3, "Vật phẩm", "Icons/Ui/shop", Closes,
         [](PopupNpcChat1& npc) { npc.uiManager->Popups().ShowPopupShop(TypeShop::VATPHAMMOI); }},
        {4, "Cường hóa", "Icons/Ui/forge", Closes,
         [](PopupNpcChat1& npc) { npc.uiManager->Popups().ShowPopupCuongHoa(); }},
        {5, "Xếp hạng", "Icons/Ui/ranking", Closes,
         [](PopupNpcChat1& npc) { npc.uiManager->Popups().ShowPopupRanking(); }},
        {6, "Phó bản", "Icons/Ui/battle", Closes,
         [](PopupNpcChat1& npc) { npc.uiManager->Popups().showPopupPhoBan(); }},
        {7, "Rương tuyệt phẩm", "Icons/Ui/star", Closes,
         [](PopupNpcChat1& npc) { npc.uiManager->Popups().ShowPopupDoiVp(ChestSource); }},
        {8, "Hào Quang", "Icons/Ui/star", Closes,
         [](PopupNpcChat1& npc) { npc.uiManager->Popups().ShowPopupDoiHQ(AuraSource); }},
        {MactungBox, "Đổi hộp quà Mặc Tùng", "Icons/Ui/star", Closes,
         [](PopupNpcChat1& npc) { npc.AskExchangeCount(5, 9999); }},
        {17, "Thông tin sự kiện ", "Icons/Ui/event", StaysOpen,
         [](PopupNpcChat1& npc) { npc.txtNpcChat->SetText(Config::txtMoTaSk()); }},
        {18, "Chọn Phù Phép", "Icons/Ui/flag", Closes,
         [](PopupNpcChat1& npc) { npc.uiManager->Popups().ShowPopupChonPhuPhep(); }},
        {19, "Chỉ dẫn", "Icons/Ui/guide", Closes,
         [](PopupNpcChat1& npc) { npc.uiManager->Popups().ShowPopupHuongDan(); }},
        {20, "Di Chuyển", "Icons/Ui/map", Closes,
         [](PopupNpcChat1& npc) { npc.uiManager->Popups().ShowPopupWorldMap(); }},
        {21, "Sự kiện", "Icons/Ui/event", Closes,
         [](PopupNpcChat1& npc) { npc.uiManager->Popups().ShowPopupSuKien(); }},
        {22, "Cửa hàng", "Icons/Ui/shop", Closes, [](PopupNpcChat1& npc) { npc.uiManager->Popups().ShowPopupShop(); }},
        {23, "Dâng lễ vật", "Icons/Ui/star", Closes, [](PopupNpcChat1&) { SendMsgUtils::GiaoTrungRanThan(); }},
        {24, "Nhận hàng", "", Closes, [](PopupNpcChat1&) { SendMsgUtils::NhanRuongVanChuyen(); }, CargoItem},
        {25, "Trả hàng", "", Closes, [](PopupNpcChat1&) { SendMsgUtils::TraRuongVanChuyen(); }, CargoItem},
        {26, "Đổi hàng", "", Closes, [](PopupNpcChat1&) { SendMsgUtils::DoiRuongVanChuyen(); }, CargoItem},
        {27, "Sơn Thủy PK", "Icons/Ui/mission", Closes, [](PopupNpcChat1&) { SendMsgUtils::ChonPhuSTPK(); }},
        {TakeMission, "", "Icons/Ui/mission", StaysOpen, [](PopupNpcChat1& npc) { npc.ShowMissionPanel(); }},
        {HandInMission, "", "Icons/Ui/mission", StaysOpen, [](PopupNpcChat1& npc) { npc.ShowMissionPanel(); }},
    };
    // The event's exchanges are laid out from their catalogue rows, and ids this client doesn't know show their
    // number and do nothing.
    static constexpr NpcService Unlisted{-1, "", "", StaysOpen, nullptr};
    // An id without a row yields `Unlisted`, whose own id of -1 differs from the one asked for.
    // `SetupBtnAction` tells from this that it should print the number: an unlisted 40 gets the
    // label "40".
    const auto row = std::ranges::find(Services, id, &NpcService::id);
    return row != std::end(Services) ? *row : Unlisted;
}

// Lays out one button for an action id. The button must exist, so callers check `index` against
// the count first.
void PopupNpcChat1::SetupBtnAction(int index, std::int32_t id) {
    Button& button = BtnActions[index];
    if (id >= FirstExchange && id <= LastExchange) {
        SetupExchange(button, id - FirstExchange);
        return;
    }
    const NpcService& service = ServiceOf(id);
    SetButton(index, service.id == id ? service.label : std::to_string(id), service.icon);
    // The dialogue has no cross of its own: Escape presses its service that closes it.
    button.SetCancel(id == CloseAction);
    // The delivery services have an empty icon name and take the picture of an item instead.
    if (service.iconItem) {
        button.Icon().SetSprite(UtilityCode::GetIconItem(service.iconItem));
    }
    // Registered ahead of the service's own action, so that closing comes before whatever that
    // action opens.
    if (service.leaves == Leaves::Closes) {
        button.Clicked.Add(this, &PopupNpcChat1::Close);
    }
    if (service.run) {
        button.Clicked.Add(this, [this, run = service.run] { run(*this); });
    }
}

// Lays out an exchange from its catalogue row, doing for the button what `SetButton` does for the
// others. A row past the end keeps its number and gets no handler: with two rows, action 15 means
// row 2, so the button reads "15".
void PopupNpcChat1::SetupExchange(Button& button, std::int32_t row) {
    const std::vector<DoiQuaSuKien>& rows = Service<EventExchanges>().rows.Rows();
    button.SetVisible(true);
    button.SetCancel(false);
    objActions->SetActive(true);
    button.Clicked.RemoveAll(this);
    if (row >= std::ssize(rows)) {
        Log::Warning("The event has no exchange {} for NPC {}", row, _npcId);
        button.SetText(std::to_string(FirstExchange + row));
        return;
    }
    const DoiQuaSuKien& exchange = rows[row];
    button.SetText(Markup::Format("Đổi bằng {}", Markup::Trusted{exchange.tien}));
    button.Icon().SetSprite(UtilityCode::GetIconItem(exchange.targetItem));
    _idQuaCurrent = exchange.id;
    _idTargetCurrent = exchange.targetItem;
    // The ids are captured for each button. Laying out several exchanges leaves the fields with
    // those of the last one, so a press must write its own back before the count is asked for.
    button.Clicked.Add(this, [this, chosen = exchange.id, target = exchange.targetItem] {
        Close();
        _idQuaCurrent = chosen;
        _idTargetCurrent = target;
        AskExchangeCount(3, MostExchanged);
    });
}

// Opens the number input; its answer goes to `SendMsgDoiQuaSuKien`, which takes the exchange and
// the item from the fields.
void PopupNpcChat1::AskExchangeCount(int characterLimit, std::int64_t most) {
    CanvasNotice::Instance()->ShowNoticeInputFieldYesNo({.Tile = "Nhập số lượng",
                                                         .YesAction = {this, &PopupNpcChat1::SendMsgDoiQuaSuKien},
                                                         .CharacterLimit = characterLimit,
                                                         .TypeInput = InputKind::Integer,
                                                         .NeedBtnTangGiam = false,
                                                         .MaxValue = most});
}

// Checks the typed count and asks for confirmation; nothing is sent until the player agrees. Text
// that gives no count ends here.
void PopupNpcChat1::SendMsgDoiQuaSuKien(const std::string& text) {
    const std::optional<std::int32_t> count = Dialogs::ReadCount(text, InvalidCount);
    if (!count) {
        return;
    }
    // The bound is inclusive: 999 goes on to the question, while 1000 gets the toast and stops.
    if (*count > MostExchanged) {
        Dialogs::Toast(TooMany);
        return;
    }
    // An item missing from the catalogue is named by its number in the question.
    const ItemInfo* target = UtilityCode::GetItemInfoJson(_idTargetCurrent);
    const std::string question = Markup::Format("Bạn có muốn đổi {} {} không?", *count,
                                                target ? target->name : std::to_string(_idTargetCurrent));
    // Exchange and count are copied into the action, so what is sent is what the question named,
    // even if the fields change while it is open.
    Dialogs::Confirm(question,
                     [exchange = _idQuaCurrent, number = *count] { SendMsgUtils::DoiQuaSk(exchange, number); });
}

// Shows a question from the server with two answer buttons, in place of the chat's own lines and
// services. The notice is written after `ShowNpc`, which empties the speech.
void PopupNpcChat1::ShowEvent(const QuestionNpcPb& pb) {
    Open();
    HideButtons();
    ShowNpc(GetNpcChat(pb.npcId));
    txtNpcChat->SetText(pb.Notice);
    // Hidden directly, because the NPC's chat may have lines of its own, which have no place in a
    // question.
    objChangeChat->SetActive(false);
    const bool isQuiz = pb.npcId == QuizNpc;
    // The answer codes come with the message, and the labels follow the codes, not the positions:
    // 1 reads as agreeing, 0 as refusing, and another value shows its number.
    const std::int32_t answers[] = {pb.actionTrue, pb.Actionfalse};
    for (int index = 0; index < 2 && index < BtnActions.Count(); ++index) {
        const std::int32_t answer = answers[index];
        SetButton(index,
                  answer == Yes  ? "Đồng ý"
                  : answer == No ? "Từ chối"
                                 : std::to_string(answer),
                  answer == Yes ? "Theme/check" : ServiceOf(CloseAction).icon);
        // Only the answer and the kind of question are captured, not `pb`, which is a reference
        // and may be gone when the button is pressed. The quiz NPC's answers go out by a different
        // message from those of other NPCs.
        BtnActions[index].Clicked.Add(this, [this, answer, isQuiz] {
            Close();
            if (isQuiz) {
                SendMsgUtils::TraLoiQuestionAction(answer);
            } else {
                SendMsgUtils::TraLoiQuestionActionNpcToDoi(answer);
            }
        });
    }
}

void PopupCatalogue::ShowNpcChat1(std::int32_t chatId, std::int32_t acceptedMission, const MissionInfo* missionInfo) {
    Open<PopupNpcChat1>(chatId, acceptedMission, missionInfo);
}

void PopupCatalogue::ShowChatNpcEvent(const QuestionNpcPb& pb) {
    Open<PopupNpcChat1>(pb);
}

} // namespace solvarin
