/*
 * Shows toasts, questions, input dialogs and loading images on one canvas that is kept across
 * scenes. The panels share a slide-in and slide-out, and each has a single routine that is stopped
 * before another takes its place, so an old timer cannot hide new content. A dialog passes through
 * `Open`, a short wait before its buttons get their handlers, and `Close`, which strips the
 * handlers and slides it away. Server notices become toasts, with a fallback text built from the
 * message id.
 */
#include "core/notices/CanvasNotice.hpp"

#include "core/catalogues/Catalogues.hpp"
#include "core/catalogues/GameTables.hpp"
#include "core/text/TextFormat.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/Credentials.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/templates/Element.hpp"
#include "engine/text/Markup.hpp"
#include "engine/text/Utf8.hpp"
#include "engine/tweens/Tweens.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "protocol/records/ChatRecords.hpp"

#include <charconv>

namespace solvarin {
namespace {

constexpr float SlideSeconds = 0.25f;
// Counted from the start of the slide-in, so a toast rests in place for about 2 seconds: 2.25 less
// 0.25.
constexpr float ToastSeconds = 2.25f;
constexpr float LongestLoadSeconds = 5;

constexpr std::string_view AmountTitle = "Nhập số lượng";
constexpr Vec2 NarrowBox{200, 64};
constexpr Vec2 WideBox{500, 64};
constexpr Vec2 LargeBox{500, 200};
constexpr int LargeBoxPicture = 2;

// Accepts only a whole number: " +5 " gives 5 and "-3" gives -3, while "12a", an empty text and a
// number too large for 64 bits give nothing. from_chars takes no plus sign, so one is removed
// first, except in "+-", which must stay invalid.
std::optional<std::int64_t> ParseAmount(std::string_view text) {
    text = Utf8::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    std::int64_t amount = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), amount);
    return error == std::errc{} && end == text.end() ? std::optional(amount) : std::nullopt;
}

/// Empty when the placeholders do not fit the values.
std::string FillIn(std::string_view message, const std::vector<std::string>& values) {
    try {
        return UtilityCode::GetStringWithFormat_Way1_LinQ(message, values);
    } catch (const std::invalid_argument&) {
        Log::Warning("The notice \"{}\" does not fit its {} values", message, values.size());
        // The empty text makes `HandleServerNotice` show its fallback.
        return {};
    }
}

} // namespace

CanvasNotice::CanvasNotice()
    : _closeNotice(this, [this] { CloseToast(_notice); }), _closeThongBao(this, [this] { CloseToast(_thongBao); }) {}

CanvasNotice::~CanvasNotice() = default;

void CanvasNotice::Configure(const Element& element) {
    // The order of the paths matters, because `ShowNoticeInputFieldYesNo` picks a picture by its
    // index and needs three of them.
    for (const std::string_view path : element.Words("imgTitleYn")) {
        imgTitleYn.push_back(Assets::Load<Sprite>(path));
    }
}

void CanvasNotice::OnStart() {
    GetNode().KeepAcrossScenes();
    for (Panel* panel : std::initializer_list<Panel*>{&_notice, &_thongBao, &_yesNo, &_numberDialog, &_textDialog}) {
        // The pointer mode is remembered before `LetTapsThrough` can overwrite it, so that
        // `SlideIn` can put it back.
        panel->pointer = Widget::Of(*panel->node).GetPointerMode();
    }
    if (btnClearData) {
        btnClearData->Clicked.Add(this, &CanvasNotice::Onclick_ClearData);
    }
    btnTang->Clicked.Add(this, [this] { OnClick_ChangeValue(true, value); });
    btnGiam->Clicked.Add(this, [this] { OnClick_ChangeValue(false, value); });
    btnTangMax->Clicked.Add(this, [this] { ChangeValue(std::to_string(valueMaxInput)); });
    btnGiamMin->Clicked.Add(this, [this] { ChangeValue("1"); });
    inputFieldYesNo->TextChanged.Add(this, &CanvasNotice::ChangeValue);
    // Enter in the field acts as a press of Yes, so it too has no effect until the dialog's
    // handlers are in place.
    inputFieldYesNo->Submitted.Add(InputFieldyesBtn.Get(), &Button::Click);
    inputFieldYesNoString->Submitted.Add(InputFieldyesBtnString.Get(), &Button::Click);
    CloseLoadScene();
}

void CanvasNotice::SlideIn(Panel& panel, Node& anchor) {
    panel.node->SetActive(true);
    panel.node->SetAsLastSibling();
    Widget& widget = Widget::Of(*panel.node);
    widget.SetAnchoredPosition({});
    widget.SetPointerMode(panel.pointer);
    SlideTo(panel, anchor);
}

void CanvasNotice::SlideTo(Panel& panel, Node& anchor) {
    // The anchor is laid out first so that its position is current when it becomes the target. The
    // slide changes only y.
    Widget::Of(anchor).LayoutNow();
    // Two slides on one node would pull against each other, so the earlier one ends here.
    panel.slide.Kill();
    panel.slide = Tweens::Move(this, *panel.node, {panel.node->Position().x, anchor.Position().y}, SlideSeconds);
}

void CanvasNotice::LetTapsThrough(Panel& panel) {
    // A panel on its way out stays visible for a moment but must not catch taps. The next
    // `SlideIn` restores its mode.
    Widget::Of(*panel.node).SetPointerMode(PointerMode::Ignore);
}

void CanvasNotice::ShowTextNotice(std::string_view note) {
    textNoticeTxt->SetText(note);
    ShowToast(_notice, *textNoticeAnchor, _closeNotice);
}

void CanvasNotice::ShowTextThongBao(std::string_view note) {
    ThongBaoNoticeTxt->SetText(note);
    ShowToast(_thongBao, *thongBaoNoticeAnchor, _closeThongBao);
}

void CanvasNotice::ShowToast(Panel& toast, Node& anchor, const Callback<>& close) {
    btnCloseThongBao->Clicked.AddOnce(close);
    SlideIn(toast, anchor);
    // Without this, a toast shown 2 seconds after the last one would vanish 0.25 seconds later, on
    // the old timer.
    toast.routine.Stop();
    toast.routine = StartRoutine(Iem_ShowTextNotice(&toast));
}

Routine CanvasNotice::Iem_ShowTextNotice(Panel* toast) {
    co_await WaitSeconds(ToastSeconds);
    toast->slide.Kill();
    Widget::Of(*toast->node).SetAnchoredPosition({});
    toast->node->SetActive(false);
}

void CanvasNotice::CloseToast(Panel& toast) {
    // The timer must not fire during the slide out, so the closing routine takes its place.
    toast.routine.Stop();
    toast.routine = StartRoutine(CloseThongBao(&toast));
}

Routine CanvasNotice::CloseThongBao(Panel* toast) {
    LetTapsThrough(*toast);
    SlideTo(*toast, *DefaultAnchor);
    co_await WaitSeconds(SlideSeconds);
    toast->node->SetActive(false);
    btnCloseThongBao->Clicked.Clear();
}

void CanvasNotice::ShowNoticeYesNo(std::string_view Tile, Callback<> YesAction, Callback<> NoAction, float WatingTime,
                                   std::string_view YesTxt, std::string_view NoTxt) {
    // No appears as soon as either action is given, so a question with only a Yes action can still
    // be declined. Both callbacks are copied, because the same call also tests them: arguments are
    // evaluated in no fixed order, and a move could empty them before the test.
    OpenYesNo(Tile, YesAction, NoAction, YesAction || NoAction, WatingTime, YesTxt, NoTxt);
}

void CanvasNotice::ShowNoticeYesNoQuit(std::string_view Tile, Callback<> YesAction, float /*WatingTime*/,
                                       std::string_view YesTxt) {
    OpenYesNo(Tile, std::move(YesAction), {}, false, -1, YesTxt, "Từ chối");
}

void CanvasNotice::OpenYesNo(std::string_view Tile, Callback<> YesAction, Callback<> NoAction, bool offersNo,
                             float wait, std::string_view YesTxt, std::string_view NoTxt) {
    // A question that comes while another is open is dropped, not queued, and neither of its
    // actions runs.
    if (IsOpen(_yesNo)) {
        return;
    }
    textYesNo->SetText(Tile);
    yesBtnTxt->SetText(YesTxt);
    noBtnTxt->SetText(NoTxt);
    noBtn->SetVisible(offersNo);
    // Escape answers No; a notice that only says something has its Yes for that.
    yesBtn->SetCancel(!offersNo && !YesAction);
    // A negative wait means no time limit. With 5, the dialog closes 5 seconds after its buttons
    // come alive, and neither action runs.
    Open(_yesNo, std::move(YesAction), std::move(NoAction), wait < 0 ? std::nullopt : std::optional(wait));
}

void CanvasNotice::ShowNoticeInputFieldYesNo(const Struct_ShowNoticeInputFieldYesNo& data) {
    if (IsOpen(_numberDialog)) {
        return;
    }
    // The maximum and the step flag must be set before `OpenNumberDialog`, whose first
    // `ChangeValue` reads both.
    valueMaxInput = data.MaxValue;
    _needBtnTangGiam = data.NeedBtnTangGiam;
    for (Button* step : {btnTang.Get(), btnTangMax.Get(), btnGiam.Get(), btnGiamMin.Get()}) {
        step->SetVisible(data.NeedBtnTangGiam);
    }
    // Title kinds 1 and 2 use pictures 0 and 1; any other value gets picture 2 and the large box,
    // with or without step buttons.
    const int picture = data.imgTitle == 1 || data.imgTitle == 2 ? data.imgTitle - 1 : LargeBoxPicture;
    const Vec2 lineBox = data.NeedBtnTangGiam ? NarrowBox : WideBox;
    inputFieldYesNo->GetWidget().SetSize(picture == LargeBoxPicture ? LargeBox : lineBox);
    titleYN->SetSprite(imgTitleYn.at(picture));
    titleYN->SetNativeSize();
    OpenNumberDialog(data);
}

void CanvasNotice::ShowNoticeInputFieldYesNo(std::string_view Tile, Callback<std::string> YesAction,
                                             Callback<std::string> NoAction, int maxCharacterCount, InputKind type,
                                             float WatingTime, std::string_view YesTxt, std::string_view NoTxt) {
    if (!IsOpen(_numberDialog)) {
        OpenNumberDialog({std::string(Tile), std::move(YesAction), std::move(NoAction), maxCharacterCount, type,
                          WatingTime, std::string(YesTxt), std::string(NoTxt)});
    }
}

void CanvasNotice::OpenNumberDialog(const Struct_ShowNoticeInputFieldYesNo& data) {
    // The title alone marks an amount question, so the caller's text must match `AmountTitle`
    // exactly. It then starts at 1 instead of empty.
    const bool asksAmount = data.Tile == AmountTitle;
    titleInputFieldYesNo->SetText(data.Tile);
    InputFieldyesBtnTxt->SetText(data.YesTxt);
    InputFieldnoBtnTxt->SetText(data.NoTxt);
    txtnnhap->SetActive(asksAmount);
    inputFieldYesNo->SetTextSilently(asksAmount ? "1" : "");
    ChangeValue(inputFieldYesNo->Text());
    OpenInputDialog(_numberDialog, *inputFieldYesNo, data);
}

void CanvasNotice::ShowNoticeInputFieldStringYesNo(const Struct_ShowNoticeInputFieldYesNo& data) {
    if (IsOpen(_textDialog)) {
        return;
    }
    titleInputFieldYesNoString->SetText(data.Tile);
    InputFieldyesBtnTxtString->SetText(data.YesTxt);
    InputFieldnoBtnTxtString->SetText(data.NoTxt);
    txtnnhapString->SetActive(true);
    inputFieldYesNoString->SetText("");
    OpenInputDialog(_textDialog, *inputFieldYesNoString, data);
}

void CanvasNotice::OpenInputDialog(Dialog& dialog, InputField& field, const Struct_ShowNoticeInputFieldYesNo& data) {
    field.SetKind(data.TypeInput);
    field.SetCharacterLimit(data.CharacterLimit);
    const auto withText = [&field](const Callback<std::string>& action) {
        // The text is read when the button is pressed, not when the dialog opens, so the action
        // gets what the player has typed by then.
        return Callback<>(&field, [&field, action] { action(std::string(field.Text())); });
    };
    Open(dialog, withText(data.YesAction), withText(data.NoAction), data.WaitingTime);
    field.Focus();
}

void CanvasNotice::Open(Dialog& dialog, Callback<> yesAction, Callback<> noAction, std::optional<float> wait) {
    // One that is sliding away comes back for the new question.
    dialog.routine.Stop();
    // If this stayed true, `Close` would take the dialog for one already closing and return at
    // once.
    dialog.isClosing = false;
    // Remembers the node whose press led to the question, so that `CloseQuestionsOf` can tell
    // which screen it belongs to.
    dialog.asker = Service<UiSystem>().Pressing();
    SlideIn(dialog, *thongBaoNoticeAnchor);
    CheckBlock();
    dialog.routine = StartRoutine(Iem_ShowNoticeYesNo(&dialog, std::move(yesAction), std::move(noAction), wait));
}

Routine CanvasNotice::Iem_ShowNoticeYesNo(Dialog* dialog, Callback<> yesAction, Callback<> noAction,
                                          std::optional<float> wait) {
    // The buttons stay dead while the dialog slides in, so that a tap meant for something else answers nothing.
    co_await WaitSeconds(SlideSeconds);
    const Callback<> close(this, [this, dialog] { Close(*dialog); });
    dialog->yes->Clicked.Add(yesAction);
    // `close` clears both handler lists, so the action is registered ahead of it.
    dialog->yes->Clicked.Add(close);
    dialog->no->Clicked.Add(noAction);
    dialog->no->Clicked.Add(close);
    if (wait) {
        co_await WaitSeconds(*wait);
        close();
    }
}

void CanvasNotice::CloseNoticeYesNo() {
    Close(_yesNo);
}

void CanvasNotice::CloseNoticeInputFieldYesNo() {
    Close(_numberDialog);
}

void CanvasNotice::CloseNoticeInputFieldStringYesNo() {
    Close(_textDialog);
}

// Closes the questions that were asked from inside `screen`. One that has no asker belongs to no
// screen and stays open.
void CanvasNotice::CloseQuestionsOf(const Node& screen) {
    const Node* pressing = Service<UiSystem>().Pressing();
    for (Dialog* dialog : {&_yesNo, &_numberDialog, &_textDialog}) {
        if (!IsOpen(*dialog) || !dialog->asker || !dialog->asker->IsInside(screen)) {
            continue;
        }
        if (dialog->asker.Get() == pressing) {
            // A window that asks and then closes, in the same press, hands its question on.
            dialog->asker = nullptr;
        } else {
            Close(*dialog);
        }
    }
}

void CanvasNotice::Close(Dialog& dialog) {
    // The exchange tests and sets the flag in one step, so a second call during the slide does
    // nothing. An inactive dialog returns before its flag is touched.
    if (!dialog.node->IsActiveSelf() || std::exchange(dialog.isClosing, true)) {
        return;
    }
    // Ends a pending time limit, or the wait before the buttons come alive if the dialog closes
    // that early.
    dialog.routine.Stop();
    // The handlers go before the slide starts, so a second tap cannot answer twice.
    dialog.yes->Clicked.Clear();
    dialog.no->Clicked.Clear();
    LetTapsThrough(dialog);
    CheckBlock();
    dialog.routine = StartRoutine(SlideOut(&dialog));
}

Routine CanvasNotice::SlideOut(Dialog* dialog) {
    SlideTo(*dialog, *DefaultAnchor);
    co_await WaitSeconds(SlideSeconds);
    dialog->isClosing = false;
    dialog->node->SetActive(false);
    CheckBlock();
}

void CanvasNotice::CheckBlock() {
    // Worked out anew from both dialogs, so closing one keeps the block while the other is open.
    // The text dialog does not count.
    BgBlock->SetActive(IsOpen(_yesNo) || IsOpen(_numberDialog));
}

void CanvasNotice::OnClick_ChangeValue(bool Isup, std::int64_t amount) {
    // With a maximum of 10, a step up from 9 writes 10 and a step up from 10 does nothing. `value`
    // is not set here; it follows when the field's `TextChanged` reaches `ChangeValue`.
    if (Isup ? amount < valueMaxInput : amount >= 1) {
        inputFieldYesNo->SetText(std::to_string(Isup ? amount + 1 : amount - 1));
    }
}

void CanvasNotice::ChangeValue(std::string_view txt) {
    const std::optional<std::int64_t> amount = ParseAmount(txt);
    // Text that is no number, such as a field just emptied for retyping, leaves both the field and
    // `value` as they are. Without step buttons there is no clamping at all.
    if (_needBtnTangGiam && amount) {
        // With a maximum of 50, 80 becomes 50 and -3 becomes 1. The lower bound is applied last,
        // so a maximum of 0 still gives 1.
        value = std::max<std::int64_t>(1, std::min(*amount, valueMaxInput));
        // Written silently, because this method itself listens to `TextChanged`.
        inputFieldYesNo->SetTextSilently(std::to_string(value));
    }
}

void CanvasNotice::OpenLoadScene() {
    // This image has no time limit and stays until `CloseLoadScene`, unlike the one of `OpenLoad`.
    LoaddingImage->SetActive(true);
}

void CanvasNotice::SetTextLoadScene(std::string_view txt) {
    _txtLoadScene->SetText(txt);
}

void CanvasNotice::CloseLoadScene() {
    LoaddingImage->SetActive(false);
}

void CanvasNotice::OpenLoad() {
    LoaddingImage2->SetActive(true);
    StartRoutine(HideLoadLater());
}

Routine CanvasNotice::HideLoadLater() {
    co_await WaitSeconds(LongestLoadSeconds);
    // Nothing is logged if the image is already hidden when the 5 seconds are over.
    if (LoaddingImage2->IsActiveSelf()) {
        Log::Info("CloseLoading");
        CloseLoad();
    }
}

void CanvasNotice::CloseLoad() {
    LoaddingImage2->SetActive(false);
}

const Data_MessageInfo* CanvasNotice::GetMessageInfo(std::int32_t messId) {
    // While the list is empty, each call tries to read it again. Once filled it is not replaced
    // here, so the returned pointers stay valid.
    if (_dataMessageInfos.empty()) {
        Guarded("the notice catalogue",
                [this] { _dataMessageInfos = UtilityCode::GetListDataJson<Data_MessageInfo>("message_info"); });
    }
    const auto info = std::ranges::find(_dataMessageInfos, messId, &Data_MessageInfo::id);
    return info != _dataMessageInfos.end() ? &*info : nullptr;
}

void CanvasNotice::HandleServerNotice(const MessagePB& pb) {
    const Data_MessageInfo* info = GetMessageInfo(pb.messId);
    std::string text = info ? info->message : "";
    std::string fallback = fmt::format("Thông báo: {}", pb.messId);
    if (!pb.subMesses.empty()) {
        std::vector<std::string> values;
        // The values are escaped so that markup characters in them show as plain text; the
        // catalogue's own message keeps its markup.
        std::ranges::transform(pb.subMesses, std::back_inserter(values), Markup::Escape);
        text = FillIn(text, values);
        // For id 12 with the first value "A", the fallback reads "Thông báo: 12-A"; without values
        // it ends after 12.
        fallback += '-' + values.front();
    }
    ShowTextNotice(text.empty() ? fallback : text);
}

void CanvasNotice::ShowButtonClearData() {
    if (btnClearData) {
        btnClearData->SetVisible(true);
    }
}

void CanvasNotice::CloseBtnClearData() {
    if (btnClearData) {
        btnClearData->SetVisible(false);
    }
}

void CanvasNotice::Onclick_ClearData() {
    // Only a Yes action is given, so No is offered too and merely closes the question.
    ShowNoticeYesNo("Bạn có muốn xoá dữ liệu của game không!!", Callback<>::Unowned(&ActionClearData));
}

void CanvasNotice::ActionClearData() {
    Service<Preferences>().DeleteAll();
    // The deletion is saved before the engine is told to quit, so that it is not left to the
    // shutdown.
    Service<Preferences>().Save();
    Service<Credentials>().DeleteAll();
    Engine::Current().Quit();
}

} // namespace solvarin
