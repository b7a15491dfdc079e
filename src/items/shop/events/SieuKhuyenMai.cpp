/*
 * Lists the eight promotion tabs in the order of the header's tab constants; six share TabPackList
 * and differ by its kind, while the weekly top-up and the cashback have pages of their own.
 */
#include "items/shop/events/SieuKhuyenMai.hpp"

#include "items/shop/events/TabNapHoanTra.hpp"
#include "items/shop/events/TabNapTuan.hpp"
#include "items/shop/events/TabPackList.hpp"

namespace solvarin {
namespace {

// The tab must have a kind in TabPackList, since the pointer is followed without a test.
const PopupRow& ListOf(int tab) {
    return TabPackList::KindOf(tab)->row;
}

} // namespace

std::vector<TabPage> SieuKhuyenMai::Tabs() const {
    return {
        {"Hỗ trợ ngày", ListOf(HoTroNgayTab), {}, "@IconItem/IconItem/222"},
        {"Năng động", ListOf(MuaNangDongTab), {}, "@IconItem/IconItem/72"},
        {"Nạp tuần", TabNapTuan::Row, {}, "Icons/Ui/vip"},
        {"Hoàn trả", TabNapHoanTra::Row, {}, "@IconItem/IconItem/2"},
        {"KM tuần", ListOf(KhuyenMaiTuanTab), {}, "Icons/Ui/shop"},
        {"Tân thủ", ListOf(NapTanThuTab), {}, "Icons/Ui/gift"},
        {"Tân binh", ListOf(NapTanBinhTab), {}, "Icons/Ui/chest"},
        {"Đệ tử", ListOf(NapDeTuTab), {}, "Icons/Ui/disciple"},
    };
}

} // namespace solvarin
