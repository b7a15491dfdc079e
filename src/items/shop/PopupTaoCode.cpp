/*
 * Builds a code text from items and counts chosen in a list. Each row reads its count from the
 * shared selection when it is set up and writes it back when the field changes, so the choice
 * outlives a row being reused for another item. ShowTrade starts with an empty selection;
 * ShowConfirm turns the selection into text and gives the send button that text to copy.
 */
#include "items/shop/PopupTaoCode.hpp"

#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"

#include <charconv>

namespace solvarin {

// The selection.

std::optional<std::int64_t> GiftCodeSelection::ReadCount(std::string_view typed) {
    // "3/10" reads as 3; with no slash, find gives npos and the whole text is kept. "/10" leaves
    // nothing and gives none.
    const std::string_view text = typed.substr(0, typed.find('/'));
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // 0 is allowed here, since Update takes it as removal.
    return std::clamp<std::int64_t>(number, 0, Most);
}

void GiftCodeSelection::Update(std::int64_t count, std::int32_t id) {
    const auto chosen = std::ranges::find(_chosen, id, &std::pair<std::int32_t, std::int64_t>::first);
    if (count <= 0) {
        if (chosen != _chosen.end()) {
            _chosen.erase(chosen);
        }
    } else if (chosen != _chosen.end()) {
        // Changed in place, so an item keeps its position in the text; a new one goes to the end.
        chosen->second = count;
    } else {
        _chosen.emplace_back(id, count);
    }
}

std::int64_t GiftCodeSelection::CountOf(std::int32_t id) const {
    const auto chosen = std::ranges::find(_chosen, id, &std::pair<std::int32_t, std::int64_t>::first);
    return chosen == _chosen.end() ? 0 : chosen->second;
}

std::string GiftCodeSelection::Text() const {
    std::string text;
    for (const auto& [id, count] : _chosen) {
        // Id 7 with 2 and then id 9 with 1 give "7-2;9-1".
        text += fmt::format("{}{}-{}", text.empty() ? "" : ";", id, count);
    }
    return text;
}

// A row.

void ItemTaoCode::Setup(const ItemInfo& record, PopupTaoCode& popup) {
    // Unhooked before the id changes, so a field change during setup cannot store the old item's
    // count under the new id.
    inputField->TextChanged.RemoveAll(this);
    popupMoRuong = popup;
    id = record.id;
    // A row that the list takes again for another item shows that item's count.
    numberSelect = popup.mapSend.CountOf(id);
    itemSlotUI->InitShowSmallInfo(id, 1);
    txtName->SetPlainText(record.name);
    inputField->TextChanged.Add(this, &ItemTaoCode::ChangeValue);
    Refresh();
}

void ItemTaoCode::ChangeValue(const std::string& typed) {
    if (const auto count = GiftCodeSelection::ReadCount(typed)) {
        numberSelect = *count;
    }
    // Runs also for unreadable text, which puts the last good count back in the field.
    Refresh();
}

void ItemTaoCode::Refresh() {
    inputField->SetTextSilently(fmt::format("{}", numberSelect));
    if (PopupTaoCode* popup = popupMoRuong.Get()) {
        popup->mapSend.Update(numberSelect, id);
    }
    bgChonVp->GetNode().SetActive(numberSelect > 0);
}

// The window.

void PopupTaoCode::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &PopupTaoCode::Close);
    btnClose2->Clicked.Add(this, &PopupTaoCode::Close);
    btnCloseShow->Clicked.Add(this, &PopupTaoCode::ShowChoosing);
    btnDoi->Clicked.Add(this, &PopupTaoCode::ShowConfirm);
    mapVP = ui.Catalogues().GiftCodeItems();
    contentScroll->Bind<ItemTaoCode>(
        this, [this](ItemTaoCode& row, int index) { row.Setup(mapVP.at(static_cast<std::size_t>(index)), *this); });
}

void PopupTaoCode::ShowTrade() {
    // Cleared before the reload, because rows take their counts from the selection as they are set
    // up.
    mapSend.Clear();
    contentScroll->Reload(mapVP.size());
    Show();
}

void PopupTaoCode::Show() {
    uiManager->Hud().ShowPanelMoney(*this);
    PopupBase::Show();
    ShowChoosing();
}

void PopupTaoCode::ShowChoosing() {
    popupShowConfirm->GetNode().SetActive(false);
    popupChonItem->GetNode().SetActive(true);
}

void PopupTaoCode::ShowConfirm() {
    popupShowConfirm->GetNode().SetActive(true);
    popupChonItem->GetNode().SetActive(false);
    contentShow->Show(mapSend.Chosen(), &std::pair<std::int32_t, std::int64_t>::first,
                      &std::pair<std::int32_t, std::int64_t>::second);
    const std::string code = mapSend.Text();
    txtCode->SetPlainText(code);
    // Each visit captures its own text; without the removal, one tap would also copy the texts of
    // earlier visits.
    btnSend->Clicked.RemoveAll(this);
    btnSend->Clicked.Add(this, [this, code] {
        Close();
        Dialogs::Copy("string:", code);
    });
}

void PopupCatalogue::ShowPopupTaoCode() {
    if (PopupTaoCode* builder = Get<PopupTaoCode>()) {
        builder->ShowTrade();
    }
}

} // namespace solvarin
