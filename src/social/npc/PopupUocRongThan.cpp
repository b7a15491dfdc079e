/*
 * Offers the wishes of a dragon type as buttons and sends the chosen position to the server.
 * Opening hides the panel, schedules its reveal and starts the countdown, while Show fills the
 * buttons from the catalogue; Dispose stops both timers.
 */
#include "social/npc/PopupUocRongThan.hpp"

#include "engine/templates/Templates.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/PopupCatalogue.hpp"

namespace solvarin {
namespace {

constexpr std::int64_t MsPerSecond = 1000;

} // namespace

void PopupUocRongThan::Init(UiManager& ui) {
    PopupBase::Init(ui);
    obj->SetActive(false);
}

void PopupUocRongThan::OnOpen() {
    GetNode().SetLocalPosition({});
    obj->SetActive(false);
    _panel = StartRoutine(ShowPanelLater());
    // The countdown runs from opening, not from the reveal: of its 60 * 1000 = 60000 ms, 57650 are
    // left when the panel appears.
    timeDemNguoc->Start(CountdownSeconds * MsPerSecond);
}

Routine PopupUocRongThan::ShowPanelLater() {
    co_await WaitMs(PanelDelayMs);
    obj->SetActive(true);
}

void PopupUocRongThan::Show(std::int32_t type) {
    PopupBase::Show();
    // A type that the catalogue lacks offers nothing, rather than the last dragon's wishes under this one's type.
    listQua = WishesOf(listDieuUocs.Rows(), type);
    while (btnWish.size() < listQua.size()) {
        btnWish.emplace_back(&Templates::Instantiate<Button>(WishTemplate, &*content));
    }
    for (std::size_t i = 0; i < btnWish.size(); ++i) {
        Button& button = *btnWish[i];
        // Buttons are reused between calls, so without this a tap would also send the wish bound
        // by an earlier Show.
        button.Clicked.Clear();
        button.SetVisible(i < listQua.size());
        if (i >= listQua.size()) {
            continue;
        }
        button.SetText(listQua[i].des);
        // The server gets positions counted from 1: the first button, i = 0, sends 1.
        const auto position = static_cast<std::int32_t>(i + 1);
        button.Clicked.Add(this, [type, position] { SendMsgUtils::ChonDieuUoc(position, type); });
        button.Clicked.Add(this, &PopupUocRongThan::Close);
    }
}

void PopupUocRongThan::Dispose() {
    obj->SetActive(false);
    // Otherwise a popup closed within the delay would still have its panel shown later.
    _panel.Stop();
    timeDemNguoc->Stop();
}

void PopupCatalogue::ShowPopupRongThan(std::int32_t type) {
    Open<PopupUocRongThan>(type);
}

} // namespace solvarin
