#pragma once

#include "core/Singleton.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/tweens/Tween.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace solvarin {

struct Data_MessageInfo;
struct MessagePB;

/// What an input dialog asks and does.
struct Struct_ShowNoticeInputFieldYesNo {
    std::string Tile; ///< The title. "Nhập số lượng" starts the number dialog at 1.
    Callback<std::string> YesAction;
    Callback<std::string> NoAction;
    int CharacterLimit = 0;
    InputKind TypeInput = InputKind::Text;
    float WaitingTime = 15;
    std::string YesTxt = "Đồng ý";
    std::string NoTxt = "Từ chối";
    bool NeedBtnTangGiam = true; ///< Shows the step buttons and keeps a typed amount between 1 and `MaxValue`.
    std::int64_t MaxValue = 9999;
    int imgTitle = 1; ///< 1 or 2 for those title pictures; anything else for the third, with a large entry box.
};

/// The toasts, dialogs and loading overlays of every scene: `CanvasNotice::Instance()->ShowTextNotice("…")`.
/// Texts are markup. A request for a dialog that is still on the screen is dropped; one that is sliding away takes it.
class CanvasNotice : public Singleton<CanvasNotice> {
public:
    static constexpr std::string_view TemplatePath = "UI/Notices/CanvasNotice";

    CanvasNotice();
    ~CanvasNotice() override;

    /// A short toast near the top of the screen.
    void ShowTextNotice(std::string_view note);

    /// A toast in the middle, with a close button.
    void ShowTextThongBao(std::string_view note);

    /// Closes by itself after `WatingTime` seconds, or never when that is negative.
    void ShowNoticeYesNo(std::string_view Tile, Callback<> YesAction, Callback<> NoAction = {}, float WatingTime = 15,
                         std::string_view YesTxt = "Đồng ý", std::string_view NoTxt = "Từ chối");

    /// Has only the Yes button and never closes by itself, whatever `WatingTime` says.
    void ShowNoticeYesNoQuit(std::string_view Tile, Callback<> YesAction, float WatingTime = 15,
                             std::string_view YesTxt = "Đồng ý");

    /// The number dialog. Its actions get the text as typed, which need not be a number.
    void ShowNoticeInputFieldYesNo(const Struct_ShowNoticeInputFieldYesNo& data);

    /// The same with the step buttons, bound, box and picture that the last number dialog left.
    void ShowNoticeInputFieldYesNo(std::string_view Tile, Callback<std::string> YesAction,
                                   Callback<std::string> NoAction = {}, int maxCharacterCount = 0,
                                   InputKind type = InputKind::Text, float WatingTime = 15,
                                   std::string_view YesTxt = "Đồng ý", std::string_view NoTxt = "Từ chối");

    /// The text dialog.
    void ShowNoticeInputFieldStringYesNo(const Struct_ShowNoticeInputFieldYesNo& data);

    void CloseNoticeYesNo();
    void CloseNoticeInputFieldYesNo();
    void CloseNoticeInputFieldStringYesNo();

    /// A question belongs to the window whose button asked it: this closes, unanswered, those asked from within
    /// `screen`, which is closing. One asked by the server or the HUD stays, and so does one that the window asked
    /// in the same press that closes it.
    void CloseQuestionsOf(const Node& screen);

    /// Dims and blocks the screen exactly while the yes/no dialog or the number dialog is open, not while it slides
    /// away.
    void CheckBlock();

    void OnClick_ChangeValue(bool Isup, std::int64_t amount);
    void ChangeValue(std::string_view txt);

    /// The full-screen overlay, which stays until it is closed.
    void OpenLoadScene();
    void SetTextLoadScene(std::string_view txt);
    void CloseLoadScene();

    /// The small overlay, which goes after five seconds at the latest.
    void OpenLoad();
    void CloseLoad();

    const Data_MessageInfo* GetMessageInfo(std::int32_t messId);
    void HandleServerNotice(const MessagePB& pb);

    void ShowButtonClearData();
    void CloseBtnClearData();
    void Onclick_ClearData();

    /// Erases the preferences and the credentials, and quits.
    static void ActionClearData();

protected:
    void Configure(const Element& element) override;
    void OnStart() override;

private:
    /// A toast or dialog: it rests above the screen and slides down to be seen.
    struct Panel {
        Bound<Node>& node;
        RoutineHandle routine;
        Tween slide;
        bool isClosing = false;
        /// What its template says that the pointer does at it, while it is on show.
        PointerMode pointer = PointerMode::Auto;
    };

    struct Dialog : Panel {
        Bound<Button>& yes;
        Bound<Button>& no;
        /// The button whose press asked the question, if any.
        Ref<Node> asker;
    };

    void SlideIn(Panel& panel, Node& anchor);
    void SlideTo(Panel& panel, Node& anchor);
    /// A panel on its way out lets taps through to what it slides over, as if it were gone already.
    static void LetTapsThrough(Panel& panel);
    static bool IsOpen(const Dialog& dialog) { return dialog.node->IsActiveSelf() && !dialog.isClosing; }

    void ShowToast(Panel& toast, Node& anchor, const Callback<>& close);
    void CloseToast(Panel& toast);
    Routine Iem_ShowTextNotice(Panel* toast);
    Routine CloseThongBao(Panel* toast);

    void OpenYesNo(std::string_view Tile, Callback<> YesAction, Callback<> NoAction, bool offersNo, float wait,
                   std::string_view YesTxt, std::string_view NoTxt);
    void OpenNumberDialog(const Struct_ShowNoticeInputFieldYesNo& data);
    void OpenInputDialog(Dialog& dialog, InputField& field, const Struct_ShowNoticeInputFieldYesNo& data);
    void Open(Dialog& dialog, Callback<> yesAction, Callback<> noAction, std::optional<float> wait);
    Routine Iem_ShowNoticeYesNo(Dialog* dialog, Callback<> yesAction, Callback<> noAction, std::optional<float> wait);
    void Close(Dialog& dialog);
    Routine SlideOut(Dialog* dialog);

    Routine HideLoadLater();

    Bound<Node> DefaultAnchor{this, "DefaultAnchor"};
    Bound<Node> BgBlock{this, "BgBlock"};

    Bound<Node> textNoticeAnchor{this, "textNoticeAnchor"};
    Bound<Node> textNoticeObj{this, "textNoticeObj"};
    Bound<Label> textNoticeTxt{this, "textNoticeTxt"};
    Bound<Node> thongBaoNoticeAnchor{this, "thongBaoNoticeAnchor"};
    Bound<Node> thongBaoNoticeObj{this, "thongBaoNoticeObj"};
    Bound<Label> ThongBaoNoticeTxt{this, "ThongBaoNoticeTxt"};
    Bound<Button> btnCloseThongBao{this, "btnCloseThongBao"};

    Bound<Node> yesNoObj{this, "yesNoObj"};
    Bound<Label> textYesNo{this, "textYesNo"};
    Bound<Button> yesBtn{this, "yesBtn"};
    Bound<Label> yesBtnTxt{this, "yesBtnTxt"};
    Bound<Button> noBtn{this, "noBtn"};
    Bound<Label> noBtnTxt{this, "noBtnTxt"};

    Bound<Node> yesNoInputFieldObj{this, "yesNoInputFieldObj"};
    Bound<InputField> inputFieldYesNo{this, "inputFieldYesNo"};
    Bound<Label> titleInputFieldYesNo{this, "titleInputFieldYesNo"};
    Bound<Button> InputFieldyesBtn{this, "InputFieldyesBtn"};
    Bound<Label> InputFieldyesBtnTxt{this, "InputFieldyesBtnTxt"};
    Bound<Button> InputFieldnoBtn{this, "InputFieldnoBtn"};
    Bound<Label> InputFieldnoBtnTxt{this, "InputFieldnoBtnTxt"};
    Bound<Node> txtnnhap{this, "txtnnhap"};
    Bound<Button> btnTang{this, "btnTang"};
    Bound<Button> btnGiam{this, "btnGiam"};
    Bound<Button> btnTangMax{this, "btnTangMax"};
    Bound<Button> btnGiamMin{this, "btnGiamMin"};
    Bound<Image> titleYN{this, "titleYN"};
    std::vector<Asset<Sprite>> imgTitleYn;
    std::int64_t value = 1;
    std::int64_t valueMaxInput = 1;
    bool _needBtnTangGiam = true;

    Bound<Node> yesNoInputFieldObjString{this, "yesNoInputFieldObjString"};
    Bound<InputField> inputFieldYesNoString{this, "inputFieldYesNoString"};
    Bound<Label> titleInputFieldYesNoString{this, "titleInputFieldYesNoString"};
    Bound<Button> InputFieldyesBtnString{this, "InputFieldyesBtnString"};
    Bound<Label> InputFieldyesBtnTxtString{this, "InputFieldyesBtnTxtString"};
    Bound<Button> InputFieldnoBtnString{this, "InputFieldnoBtnString"};
    Bound<Label> InputFieldnoBtnTxtString{this, "InputFieldnoBtnTxtString"};
    Bound<Node> txtnnhapString{this, "txtnnhapString"};

    Bound<Node> LoaddingImage{this, "LoaddingImage"};
    Bound<Label> _txtLoadScene{this, "_txtLoadScene"};
    Bound<Node> LoaddingImage2{this, "LoaddingImage2"};
    Bound<Button> btnClearData{this, "btnClearData", Presence::Optional};
    std::vector<Data_MessageInfo> _dataMessageInfos;

    Panel _notice{textNoticeObj};
    Panel _thongBao{thongBaoNoticeObj};
    Dialog _yesNo{{yesNoObj}, yesBtn, noBtn};
    Dialog _numberDialog{{yesNoInputFieldObj}, InputFieldyesBtn, InputFieldnoBtn};
    Dialog _textDialog{{yesNoInputFieldObjString}, InputFieldyesBtnString, InputFieldnoBtnString};
    Callback<> _closeNotice;
    Callback<> _closeThongBao;
};

} // namespace solvarin
