/*
 * Fills two kinds of list row: a gift code with a copy button, and a numbered commission row with
 * alternating backgrounds.
 */
#include "ui/widgets/cells/EventCells.hpp"

#include "core/items/BuffTexts.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/templates/Element.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "ui/widgets/Dialogs.hpp"

namespace solvarin {

void ItemGiftCode::OnCreate() {
    // The handler reads the code at the time of the tap, so Init may come later or run again.
    btnCopy->Clicked.Add(this, [this] { Dialogs::Copy("Gift Code", _gift); });
}

void ItemGiftCode::Init(std::string info) {
    _gift = std::move(info);
    code->SetPlainText(_gift);
}

void ItemHoaHongGioiThieu::Configure(const Element& element) {
    img = {Assets::Load<Sprite>(element.RequiredText("odd")), Assets::Load<Sprite>(element.RequiredText("even"))};
}

void ItemHoaHongGioiThieu::Init(int stt, const HoaHongChildPB& pb) {
    // Row 1 takes the odd sprite, row 2 the even one.
    bg->SetSprite(stt % 2 != 0 ? img.front() : img.back());
    txtSTT->SetText(std::to_string(stt));
    txtName->SetPlainText(pb.nameMain);
    txtValueKC->SetText(UtilityCode::FormatHundredths(pb.Value) + " Ngọc");
}

} // namespace solvarin
