/*
 * Sending gift tickets takes two steps that must come in order. The typed id goes to the server,
 * and the answer, which arrives through the hub event, sets the recipient's name and id together.
 * Only with a name on hold does the send button read the count and ask for confirmation. Editing
 * the id field or closing the popup drops the recipient, so a name never outlives the id it was
 * checked for.
 */
#include "items/gift/PopupSendKc.hpp"

#include "core/text/TextFormat.hpp"
#include "engine/text/Markup.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"

namespace solvarin {

void popupSendKc::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &popupSendKc::Close);
    btnClose2->Clicked.Add(this, &popupSendKc::Close);
    btnDoiMk->Clicked.Add(this, &popupSendKc::Onclick_ChangeMk);
    btnCheckId->Clicked.Add(this, &popupSendKc::OnClick_CheckIdPlayer);
    inputField_IdPlayer->TextChanged.Add(this, [this](const std::string&) { OnIdPlayerFieldSelected(); });
    txtnamePlayer->SetText("");
}

void popupSendKc::OnOpen() {
    Listen(Game().Hub().Call_CheckNamePlayerByFakeId, {this, &popupSendKc::ShowPlayerName});
    inputField_IdPlayer->SetTextSilently("");
    inputField_GifCount->SetTextSilently("");
}

void popupSendKc::Show(std::int32_t _type) {
    PopupBase::Show();
    type = _type;
    const std::string_view what = type == 0 ? "kim cương" : "ngọc";
    txtKind->SetPlainText(fmt::format("Tặng {}", what));
    txtWorth->SetPlainText(fmt::format("Mỗi vé tặng bằng {} {}", WorthOfATicket, what));
}

// Also drops the recipient, so the next opening starts with a new check.
void popupSendKc::Close() {
    PopupBase::Close();
    txtnamePlayer->SetText("");
    namePlayer.clear();
    _checkedId = 0;
}

void popupSendKc::OnClick_CheckIdPlayer() {
    if (const auto id = UtilityCode::ReadWholeNumber<std::int64_t>(inputField_IdPlayer->Text())) {
        // The answer brings only a name, so the id is kept here for ShowPlayerName to pair with
        // it.
        _askedId = *id;
        SendMsgUtils::CheckFakeIdPlayer(*id);
    }
}

void popupSendKc::ShowPlayerName(const std::string& name) {
    if (name.empty()) {
        Dialogs::Toast("Không có người chơi hợp lệ với ID này, hãy kiểm tra lại ID!");
    }
    // A player's name is their own words, never markup.
    txtnamePlayer->SetPlainText(name);
    namePlayer = name;
    // Zero goes together with an empty name, and Onclick_ChangeMk refuses to send while the name
    // is empty.
    _checkedId = name.empty() ? 0 : _askedId;
}

void popupSendKc::OnIdPlayerFieldSelected() {
    txtnamePlayer->SetText("");
    namePlayer.clear();
    _checkedId = 0;
}

void popupSendKc::Onclick_ChangeMk() {
    const std::string typed = UtilityCode::FormatInputFieldText(inputField_GifCount->Text());
    if (namePlayer.empty() || typed.empty()) {
        Dialogs::Toast("Thông tin không hợp lệ");
        return;
    }
    const auto count = UtilityCode::ReadWholeNumber<std::int32_t>(typed);
    if (!count || *count <= 0) {
        Dialogs::Toast("Số lượng không hợp lệ");
        return;
    }
    // Wide enough for any count that reads.
    const std::int64_t amount = WorthOfATicket * *count;
    // The question names the worth, while the message carries tickets: 5 tickets read as 50
    // diamonds here, and 5 is sent.
    const char* pattern = type == 0
                              ? "Bạn có muốn gửi <color=yellow>{}</color> kim cương tới <color=yellow>{}</color> không?"
                              : "Bạn có muốn gửi <color=yellow>{}</color> ngọc tới <color=yellow>{}</color> không?";
    const std::string question = Markup::Format(pattern, amount, namePlayer);
    // The id whose name the question shows, whatever the field says by the time of the answer.
    const std::int64_t id = _checkedId;
    const bool diamonds = type == 0;
    // Comes after the question and the id are taken, because closing empties namePlayer and zeroes
    // _checkedId. The callback holds copies, so reopening the popup with another type doesn't
    // change a question already asked.
    Close();
    Dialogs::Confirm(question, [diamonds, id, tickets = *count] {
        if (diamonds) {
            SendMsgUtils::TangKimCuong(id, tickets);
        } else {
            SendMsgUtils::donateNgoc(id, tickets);
        }
    });
}

void PopupCatalogue::ShowPopupSendKc(std::int32_t type) {
    Open<popupSendKc>(type);
}

} // namespace solvarin
