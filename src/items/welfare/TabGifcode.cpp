/*
 * Lets the player type and send a gift code, and lists the codes that a hub event delivers.
 * Opening subscribes to that event and requests the list; SetUpData then refills _data, from which
 * the scroller's cells read by index. The list's panel is only shown and hidden by its two
 * buttons, with no new request.
 */
#include "items/welfare/TabGifcode.hpp"

#include "net/SendMsgUtils.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {

void TabGifcode::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnSend->Clicked.Add(this, [this] { OnClcickSend(inputCode->Text()); });
    btnShowGiftCode->Clicked.Add(this, [this] { popupCodeNow->SetActive(true); });
    btnOffPopupShow->Clicked.Add(this, [this] { popupCodeNow->SetActive(false); });
    _scroller->Bind<ItemGiftCode>(
        this, [this](ItemGiftCode& cell, int index) { cell.Init(_data.at(static_cast<std::size_t>(index))); });
}

void TabGifcode::OnOpen() {
    GetNode().SetLocalPosition({});
    Listen(uiManager->Hub().CallDataListCode, {this, &TabGifcode::SetUpData});
    SendMsgUtils::GetInfoGiftCode();
}

void TabGifcode::Show() {
    PopupBase::Show();
    inputCode->SetText("");
    popupCodeNow->SetActive(false);
}

void TabGifcode::SetUpData(const ListPBLongString& codes) {
    _data.clear();
    for (const PBLongString& code : codes.Lists) {
        _data.push_back(code.Value);
    }
    _scroller->Reload(_data.size());
}

void TabGifcode::OnClcickSend(std::string txt) {
    // The code is held by value in txt, so clearing the field first does not lose it.
    inputCode->SetText("");
    SendMsgUtils::UseGiftCode(txt);
}

} // namespace solvarin
