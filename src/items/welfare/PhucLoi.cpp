#include "items/welfare/PhucLoi.hpp"

#include "items/welfare/DiemDanh.hpp"
#include "items/welfare/TabGifcode.hpp"

namespace solvarin {
namespace {

constexpr PopupRow AchievementsPage{"ThanhTuu", "UI/Popup/PhucLoi/ThanhTuu", PopupLayer::Page};
constexpr PopupRow OnlineGiftsPage{"PhucLoiOnl", "UI/Popup/PhucLoi/PhucLoiOnl", PopupLayer::Page};
constexpr PopupRow ReferralPage{"TabGioiThieu", "UI/Popup/PhucLoi/TabGioiThieu", PopupLayer::Page};

} // namespace

void PhucLoi::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &PhucLoi::Close);
    btnClose2->Clicked.Add(this, &PhucLoi::Close);
    pages->SetPages(*tabBar, {
                                 {"Thành tựu", AchievementsPage, {}, "Icons/Ui/star"},
                                 {"Quà online", OnlineGiftsPage, {}, "@IconItem/IconItem/38"},
                                 {"Điểm danh", DiemDanh::Row, {}, "@IconItem/IconItem/26"},
                                 {"Gift code", TabGifcode::Row, {}, "@IconItem/IconItem/70"},
                                 {"Mời bạn", ReferralPage, {}, "@IconItem/IconItem/4"},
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
