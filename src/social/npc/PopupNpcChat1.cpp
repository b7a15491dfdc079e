#include "social/npc/PopupNpcChat1.hpp"

#include "core/catalogues/LazyCatalogue.hpp"
#include "core/items/Icons.hpp"
#include "core/items/ItemInfo.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/text/Markup.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/MissionRecords.hpp"
#include "social/model/MissionCatalogues.hpp"
#include "social/model/MissionData.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

/// The chat id of the bean tree, which has a popup of its own.
constexpr std::int32_t BeanTreeChatId = 1000;

constexpr std::int32_t CloseAction = 0;
constexpr std::int32_t QuizNpc = 2000;
constexpr std::int32_t Yes = 1;
constexpr std::int32_t No = 0;

/// The pictures of the services, from the interface's own icons.
std::string_view IconOf(std::int32_t action) {
    switch (action) {
        case CloseAction:
            return "Icons/Ui/lock";
        case 1:
        case 27:
            return "Icons/Ui/mission";
        case 2:
        case 3:
        case 22:
            return "Icons/Ui/shop";
        case 4:
            return "Icons/Ui/forge";
        case 5:
            return "Icons/Ui/ranking";
        case 6:
            return "Icons/Ui/battle";
        case 7:
        case 8:
        case 23:
            return "Icons/Ui/star";
        case 17:
        case 21:
            return "Icons/Ui/event";
        case 18:
            return "Icons/Ui/flag";
        case 19:
            return "Icons/Ui/guide";
        case 20:
            return "Icons/Ui/map";
        case 24:
        case 25:
        case 26:
            return "Icons/Ui/trade";
        case PopupNpcChat1::TakeMission:
        case PopupNpcChat1::HandInMission:
            return "Icons/Ui/mission";
        default:
            return "";
    }
}

/// The words of a service that its icon does not tell by itself.
std::string LabelOf(std::int32_t action) {
    switch (action) {
        case CloseAction:
            return "Đóng";
        case 1:
            return "Nhiệm vụ ngày";
        case 2:
            return "Trang bị";
        case 3:
            return "Vật phẩm";
        case 4:
            return "Cường hóa";
        case 5:
            return "Xếp hạng";
        case 6:
            return "Phó bản";
        case 7:
            return "Rương tuyệt phẩm";
        case 8:
            return "Hào Quang";
        case 12:
            return "Đổi hộp quà Kakashi";
        case 17:
            return "Thông tin sự kiện ";
        case 18:
            return "Chọn Phù Phép";
        case 19:
            return "Chỉ dẫn";
        case 20:
            return "Di Chuyển";
        case 21:
            return "Sự kiện";
        case 22:
            return "Cửa hàng";
        case 23:
            return "Dâng lễ vật";
        case 24:
            return "Nhận hàng";
        case 25:
            return "Trả hàng";
        case 26:
            return "Đổi hàng";
        case 27:
            return "Sơn Thủy PK";
        default:
            return std::to_string(action);
    }
}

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

struct EventExchanges {
    LazyCatalogue<DoiQuaSuKien> rows{"data_trade_item_su_kien"};
};

constexpr std::int32_t KakashiBox = 12;
constexpr std::int32_t FirstExchange = 13;
constexpr std::int32_t LastExchange = 16;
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

void PopupNpcChat1::Open() {
    PopupBase::Show();
    currentChatCount = 0;
    _chatNhiemVu->GetNode().SetActive(false);
    _chatNhiemVuDaily->GetNode().SetActive(false);
}

void PopupNpcChat1::ShowNpc(const NpcChatDataJson* chat) {
    currentChatDataJson = chat;
    _npcId = chat ? chat->npcId : 0;
    txtNpcName->SetPlainText(chat ? chat->npcName : "");
    _imageNpc->SetSprite(UtilityCode::GetIconNpc_Bundle(_npcId));
    txtNpcChat->SetText("");
}

void PopupNpcChat1::Show(std::int32_t idNpcChat, std::int32_t acceptedMission, const MissionInfo* missionInfo) {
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

    bool hasQuest = false;
    if (missionInfo && !missionInfo->listChildMission.empty()) {
        const auto& steps = missionInfo->listChildMission;
        hasQuest = (acceptedMission == QuestButton::Take && steps.front().npcId == _npcId) ||
                   (acceptedMission == QuestButton::HandIn && steps.back().npcId == _npcId) ||
                   acceptedMission == QuestButton::Talk;
    }
    _btnChapNhanNhiemVu->Clicked.RemoveAll(this);
    if (missionInfo) {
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
        _btnChapNhanNhiemVu->Clicked.Add(this, &PopupNpcChat1::Close);
    }
    UpdateListAction(hasQuest, missionInfo ? missionInfo->name : "", acceptedMission, _npcId);
}

void PopupNpcChat1::ShowNextLine() {
    if (currentChatDataJson && currentChatCount < currentChatDataJson->chats.size()) {
        txtNpcChat->SetText(currentChatDataJson->chats[currentChatCount++]);
    }
}

void PopupNpcChat1::HideButtons() {
    for (int index = 0; index < BtnActions.Count(); ++index) {
        BtnActions[index].SetVisible(false);
    }
}

void PopupNpcChat1::SetButton(int index, std::string_view label, std::string_view icon) {
    Button& button = BtnActions[index];
    button.Clicked.RemoveAll(this);
    button.SetVisible(true);
    button.SetText(label);
    if (!icon.empty()) {
        button.Icon().LoadSprite(icon);
    }
}

void PopupNpcChat1::UpdateListAction(bool hasQuest, const std::string& missionName, std::int32_t state,
                                     std::int32_t npcId) {
    HideButtons();
    int next = 0;
    if (hasQuest && (state == QuestButton::HandIn || state == QuestButton::Take)) {
        const bool handIn = state == QuestButton::HandIn;
        _traNv->GetNode().SetActive(handIn);
        _nhanNv->GetNode().SetActive(!handIn);
        SetupBtnAction(next, handIn ? HandInMission : TakeMission);
        BtnActions[next].SetText(Markup::Format("<color=#C0570E>{}</color>", Markup::Trusted{missionName}));
        ++next;
    }
    if (currentChatDataJson) {
        for (const std::int32_t action : currentChatDataJson->action) {
            if (next + 1 >= BtnActions.Count()) {
                Log::Warning("NPC {} offers more services than its dialogue has buttons", npcId);
                break;
            }
            SetupBtnAction(next++, action);
        }
    }
    if (next < BtnActions.Count()) {
        SetupBtnAction(next, CloseAction);
        if (hasQuest && state == QuestButton::Talk) {
            BtnActions[next].Clicked.Add(this, [npcId] { SendMsgUtils::PlayerChatWithNpc(npcId); });
        }
    }
}

void PopupNpcChat1::ShowMissionPanel() {
    _chatNhiemVuDaily->GetNode().SetActive(false);
    _chatNhiemVu->GetNode().SetActive(true);
    HideButtons();
    txtNpcChat->SetText("");
    _chatNhiemVu->LayoutNow();
}

void PopupNpcChat1::ShowDailyPanel() {
    _chatNhiemVuDaily->GetNode().SetActive(true);
    _chatNhiemVu->GetNode().SetActive(false);
    HideButtons();
    txtNpcChat->SetText("");
}

void PopupNpcChat1::SetupBtnAction(int index, std::int32_t id) {
    SetButton(index, LabelOf(id), IconOf(id));
    Button& button = BtnActions[index];
    PopupCatalogue& popups = uiManager->Popups();
    // Most services close the dialogue first and then open their window.
    const auto closing = [this, &button](auto then) {
        button.Clicked.Add(this, [this, then] {
            Close();
            then();
        });
    };
    switch (id) {
        case CloseAction:
            button.Clicked.Add(this, &PopupNpcChat1::Close);
            break;
        case 1:
            button.Clicked.Add(this, &PopupNpcChat1::ShowDailyPanel);
            break;
        case 4:
            closing([&popups] { popups.ShowPopupCuongHoa(); });
            break;
        case 5:
            closing([&popups] { popups.ShowPopupRanking(); });
            break;
        case 6:
            closing([&popups] { popups.showPopupPhoBan(); });
            break;
        case 7:
            closing([&popups] { popups.ShowPopupDoiVp(235); });
            break;
        case 8:
            closing([&popups] { popups.ShowPopupDoiHQ(17390); });
            break;
        case 18:
            closing([&popups] { popups.ShowPopupChonPhuPhep(); });
            break;
        case 19:
            closing([&popups] { popups.ShowPopupHuongDan(); });
            break;
        case 20:
            closing([&popups] { popups.ShowPopupWorldMap(); });
            break;
        case 21:
            closing([&popups] { popups.ShowPopupSuKien(); });
            break;
        case 2:
        case 3:
        case 22:
            closing([&popups] { popups.ShowPopupShop(); });
            break;
        case 23:
            closing([] { SendMsgUtils::GiaoTrungRanThan(); });
            break;
        case 24:
            closing([] { SendMsgUtils::NhanRuongVanChuyen(); });
            break;
        case 25:
            closing([] { SendMsgUtils::TraRuongVanChuyen(); });
            break;
        case 26:
            closing([] { SendMsgUtils::DoiRuongVanChuyen(); });
            break;
        case 27:
            closing([] { SendMsgUtils::ChonPhuSTPK(); });
            break;
        case TakeMission:
        case HandInMission:
            button.Clicked.Add(this, &PopupNpcChat1::ShowMissionPanel);
            break;
        case KakashiBox:
            button.Icon().LoadSprite("Icons/Ui/star");
            closing([this] { AskExchangeCount(5, 9999); });
            break;
        case FirstExchange:
        case FirstExchange + 1:
        case FirstExchange + 2:
        case LastExchange: {
            const std::vector<DoiQuaSuKien>& rows = Service<EventExchanges>().rows.Rows();
            const auto row = static_cast<std::size_t>(id - FirstExchange);
            if (row >= rows.size()) {
                Log::Warning("The event has no exchange {} for NPC {}", row, _npcId);
                break;
            }
            const DoiQuaSuKien& exchange = rows[row];
            button.SetText(Markup::Format("Đổi bằng {}", Markup::Trusted{exchange.tien}));
            button.Icon().SetSprite(UtilityCode::GetIconItem(exchange.targetItem));
            _idQuaCurrent = exchange.id;
            _idTargetCurrent = exchange.targetItem;
            closing([this, chosen = exchange.id, target = exchange.targetItem] {
                _idQuaCurrent = chosen;
                _idTargetCurrent = target;
                AskExchangeCount(3, MostExchanged);
            });
            break;
        }
        default:
            // The exchanges of an event, and ids this client doesn't know, show their label and do nothing.
            break;
    }
}

void PopupNpcChat1::AskExchangeCount(int characterLimit, std::int64_t most) {
    CanvasNotice::Instance()->ShowNoticeInputFieldYesNo({.Tile = "Nhập số lượng",
                                                         .YesAction = {this, &PopupNpcChat1::SendMsgDoiQuaSuKien},
                                                         .CharacterLimit = characterLimit,
                                                         .TypeInput = InputKind::Integer,
                                                         .NeedBtnTangGiam = false,
                                                         .MaxValue = most});
}

void PopupNpcChat1::SendMsgDoiQuaSuKien(const std::string& text) {
    const std::optional<std::int32_t> count = Dialogs::ReadCount(text, InvalidCount);
    if (!count) {
        return;
    }
    if (*count > MostExchanged) {
        Dialogs::Toast(TooMany);
        return;
    }
    const ItemInfo* target = UtilityCode::GetItemInfoJson(_idTargetCurrent);
    const std::string question = Markup::Format("Bạn có muốn đổi {} {} không?", *count,
                                                target ? target->name : std::to_string(_idTargetCurrent));
    Dialogs::Confirm(question,
                     [exchange = _idQuaCurrent, number = *count] { SendMsgUtils::DoiQuaSk(exchange, number); });
}

void PopupNpcChat1::ShowEvent(const QuestionNpcPb& pb) {
    Open();
    HideButtons();
    ShowNpc(GetNpcChat(pb.npcId));
    txtNpcChat->SetText(pb.Notice);
    const bool isQuiz = pb.npcId == QuizNpc;
    const std::int32_t answers[] = {pb.actionTrue, pb.Actionfalse};
    for (int index = 0; index < 2 && index < BtnActions.Count(); ++index) {
        const std::int32_t answer = answers[index];
        SetButton(index,
                  answer == Yes  ? "Đồng ý"
                  : answer == No ? "Từ chối"
                                 : std::to_string(answer),
                  answer == Yes ? IconOf(6) : IconOf(CloseAction));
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

} // namespace solvarin
