#include "items/shop/events/NapTien.hpp"

#include "items/shop/events/TabGoiNapTet.hpp"
#include "items/shop/events/TabNapThe.hpp"

namespace solvarin {

void NapTien::Init(UiManager& ui) {
    PopupBase::Init(ui);
    pages->SetPages(*tabBar, {
                                 {"Quà Tết", TabGoiNapTet::Row, {}, "@IconItem/IconItem/223"},
                                 {"Nạp thẻ", TabNapThe::Row, {}, "@IconItem/IconItem/2"},
                             });
}

void NapTien::Show() {
    PopupBase::Show();
    Onclick_ShowTab(NapTheTab);
}

void NapTien::Onclick_ShowTab(int id) {
    if (id >= 0 && id < pages->TabCount()) {
        pages->Open(id);
    }
}

} // namespace solvarin
