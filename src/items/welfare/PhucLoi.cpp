/*
 * Supplies the welfare page's tabs, each a title, the row of its popup and an icon.
 */
#include "items/welfare/PhucLoi.hpp"

#include "items/welfare/DiemDanh.hpp"
#include "items/welfare/PhucLoiOnl.hpp"
#include "items/welfare/TabGifcode.hpp"
#include "items/welfare/TabGioiThieu.hpp"
#include "items/welfare/ThanhTuu.hpp"

namespace solvarin {

// The order must match the tab constants of the class: ShowGioiThieu opens index 4, the fifth
// entry.
std::vector<TabPage> PhucLoi::Tabs() const {
    return {
        {"Thành tựu", ThanhTuu::Row, {}, "Icons/Ui/star"},
        {"Quà online", PhucLoiOnl::Row, {}, "@IconItem/IconItem/38"},
        {"Điểm danh", DiemDanh::Row, {}, "@IconItem/IconItem/26"},
        {"Gift code", TabGifcode::Row, {}, "@IconItem/IconItem/70"},
        {"Mời bạn", TabGioiThieu::Row, {}, "@IconItem/IconItem/4"},
    };
}

} // namespace solvarin
