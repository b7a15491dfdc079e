/*
 * Lists the two tabs of the top-up page in the order that GoiNapTetTab and NapTheTab number them.
 */
#include "items/shop/events/NapTien.hpp"

#include "items/shop/events/TabGoiNapTet.hpp"
#include "items/shop/events/TabNapThe.hpp"

namespace solvarin {

std::vector<TabPage> NapTien::Tabs() const {
    return {
        {"Quà Tết", TabGoiNapTet::Row, {}, "@IconItem/IconItem/223"},
        {"Nạp thẻ", TabNapThe::Row, {}, "@IconItem/IconItem/2"},
    };
}

} // namespace solvarin
