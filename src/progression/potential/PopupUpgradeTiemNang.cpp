/*
 * Lets the player choose how many points go into one stat, previews the gain and sends the choice.
 * The input field is the meeting point: typing and the step buttons change its text, and LogInfo
 * then bounds the amount, writes it back, redraws the preview and stores it in curentPoint.
 * BtnSend sends that stored amount, not the text.
 */
#include "progression/potential/PopupUpgradeTiemNang.hpp"

#include "core/notices/CanvasNotice.hpp"
#include "net/SendMsgUtils.hpp"
#include "progression/character/model/PotentialPoints.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"

#include <charconv>

namespace solvarin {
namespace {

/// The text as a number, or 1 when it is none.
std::int64_t NumberOr1(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "12" gives 12, while "12a", "+5", an empty text and a
    // value too large for 64 bits give 1.
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : 1;
}

} // namespace

void PopupUpgradeTiemNang::Init(UiManager& ui) {
    PopupBase::Init(ui);
    BtnClose->Clicked.Add(&ui.Popups(), &PopupCatalogue::ClosePopUpUpgradeTiemNang);
    BtnClose1->Clicked.Add(&ui.Popups(), &PopupCatalogue::ClosePopUpUpgradeTiemNang);
    // The handler reads type when it runs, so this one subscription serves whichever stat the
    // popup was last opened for.
    inputFieldValue->TextChanged.Add(this, [this](const std::string& text) { LogInfo(type, text); });
    BtnSend->Clicked.Add(this, [this] {
        onClick_SendUpgrade(type, curentPoint);
        // Closes even when onClick_SendUpgrade has refused the amount.
        Close();
    });
    _btnTang->Clicked.Add(this, [this] { OnClickTang(false); });
    _btnTangMax->Clicked.Add(this, [this] { OnClickTang(true); });
    _btnGiam->Clicked.Add(this, [this] { OnClickGiam(false); });
    _btnGiamMin->Clicked.Add(this, [this] { OnClickGiam(true); });
}

void PopupUpgradeTiemNang::Show(int stat, std::int64_t point) {
    // Limit and stat are set before Show(), whose LogInfo call already reads both.
    pointCanInput = point;
    type = stat;
    Show();
    inputFieldValue->SetText("1");
    GetNode().SetLocalPosition({});
}

void PopupUpgradeTiemNang::Show() {
    PopupBase::Show();
    LogInfo(type, {});
}

Label* PopupUpgradeTiemNang::PreviewLabel(int row) {
    using enum PotentialPoints::Row;
    // The order must follow PotentialPoints::Row, since the row number is the index. The assertion
    // below catches a wrong count, not two labels swapped.
    Label* const labels[] = {&*txtSatThuong,     &*txtHp,      &*txtMp,      &*txtStChiMang, &*txtTlChiMang,
                             &*txtGiamSatThuong, &*txtNeTranh, &*txtChinhXac};
    static_assert(std::size(labels) == PotentialPoints::RowCount);
    return labels[row];
}

void PopupUpgradeTiemNang::LogInfo(int stat, std::string_view point) {
    const std::int64_t n = PotentialPoints::Amount(point, pointCanInput);
    // Written silently, as a normal SetText would come back into LogInfo through TextChanged.
    inputFieldValue->SetTextSilently(std::to_string(n));
    if (!PotentialPoints::Title(stat).empty()) {
        titlePopup->SetText(PotentialPoints::Title(stat));
        for (int row = 0; row < PotentialPoints::RowCount; ++row) {
            // Stats differ in the rows they affect, so all are hidden before those of this preview
            // are shown. Switching the parent node takes along whatever stands beside the number.
            PreviewLabel(row)->GetNode().Parent()->SetActive(false);
        }
        for (const PotentialPoints::PreviewRow& shown : PotentialPoints::Preview(stat, n)) {
            Label* label = PreviewLabel(static_cast<int>(shown.row));
            label->SetText("+" + std::to_string(shown.value));
            label->GetNode().Parent()->SetActive(true);
        }
    }
    // Stored even for a stat without a title, where heading and preview stay as they were.
    curentPoint = n;
}

std::int64_t PopupUpgradeTiemNang::ShownAmount() const {
    return NumberOr1(inputFieldValue->Text());
}

void PopupUpgradeTiemNang::OnClickTang(bool max) {
    if (max) {
        inputFieldValue->SetText(std::to_string(pointCanInput));
    } else if (const std::int64_t v = ShownAmount(); v < pointCanInput) {
        // With 5 points to give, 4 steps to 5 and 5 stays put.
        inputFieldValue->SetText(std::to_string(v + 1));
    }
}

void PopupUpgradeTiemNang::OnClickGiam(bool min) {
    const std::int64_t v = ShownAmount();
    inputFieldValue->SetText(min || v < 2 ? "1" : std::to_string(v - 1));
}

void PopupUpgradeTiemNang::onClick_SendUpgrade(int stat, std::int64_t value) {
    // With no points to give, every amount is refused: 0 by the first test, anything above it by
    // the second.
    if (value <= 0 || value > pointCanInput) {
        CanvasNotice::Instance()->ShowTextThongBao("Số lượng không hợp lệ!");
        return;
    }
    // An empty result sends nothing. The cast keeps the value when the popup is opened through
    // PopupCatalogue, whose limit is itself a 32-bit number.
    if (const auto a = PotentialPoints::Allocate(stat, static_cast<std::int32_t>(value))) {
        SendMsgUtils::SetPointLevelUp(a->attack, a->chakra, a->hp, a->thanPhap);
    }
}

void PopupUpgradeTiemNang::Dispose() {
    // Silent, so that clearing the field does not run LogInfo and fill it again.
    inputFieldValue->SetTextSilently("");
    for (int row = 0; row < PotentialPoints::RowCount; ++row) {
        PreviewLabel(row)->SetText("");
        PreviewLabel(row)->GetNode().Parent()->SetActive(false);
    }
}

void PopupCatalogue::ShowPopUpUpgradeTiemNang(std::int32_t type, std::int32_t point) {
    Open<PopupUpgradeTiemNang>(type, std::int64_t{point});
}

} // namespace solvarin
