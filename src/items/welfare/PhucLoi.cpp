#include "items/welfare/PhucLoi.hpp"

#include "items/welfare/DiemDanh.hpp"
#include "items/welfare/PhucLoiOnl.hpp"
#include "items/welfare/TabGifcode.hpp"
#include "items/welfare/TabGioiThieu.hpp"
#include "items/welfare/ThanhTuu.hpp"

namespace solvarin {

void PhucLoi::Init(UiManager& ui) {
    PopupBase::Init(ui);
    pages->SetPages(*tabBar, {
                                 {"Thành tựu", ThanhTuu::Row, {}, "Icons/Ui/star"},
                                 {"Quà online", PhucLoiOnl::Row, {}, "@IconItem/IconItem/38"},
                                 {"Điểm danh", DiemDanh::Row, {}, "@IconItem/IconItem/26"},
                                 {"Gift code", TabGifcode::Row, {}, "@IconItem/IconItem/70"},
                                 {"Mời bạn", TabGioiThieu::Row, {}, "@IconItem/IconItem/4"},
                             });
}

void PhucLoi::Show() {
    PopupBase::Show();
    Onclick_ShowTab(AchievementsTab);
}

void PhucLoi::Onclick_ShowTab(int id) {
    if (id >= 0 && id < pages->TabCount()) {
        pages->Open(id);
    }
}

} // namespace solvarin
