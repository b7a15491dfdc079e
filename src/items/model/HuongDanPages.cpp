/*
 * Filters the guide's entries into a second list and hands out pages of it as views.
 */
#include "items/model/HuongDanPages.hpp"

#include <algorithm>

namespace solvarin {

// _shown copies _all because the argument has already been moved from. The floor of 1 keeps
// TotalPage from dividing by zero.
HuongDanPages::HuongDanPages(std::vector<HuongDanJson> all, int perPage)
    : _all(std::move(all)), _shown(_all), _perPage(std::max(perPage, 1)) {}

void HuongDanPages::SetupBoLoc(Enum_TypeSortHuongDan group) {
    using enum Enum_TypeSortHuongDan;
    const bool isGroup = group == TrangBi || group == SuKien || group == Thuoc;
    _shown.clear();
    std::ranges::copy_if(_all, std::back_inserter(_shown),
                         [&](const HuongDanJson& entry) { return !isGroup || entry.type == group; });
}

int HuongDanPages::TotalPage() const {
    const auto count = static_cast<int>(_shown.size());
    return count / _perPage + (count % _perPage != 0 ? 1 : 0);
}

std::span<const HuongDanJson> HuongDanPages::Page(int page) const {
    if (page < 1 || page > TotalPage()) {
        return {};
    }
    // 23 entries at 10 a page make 3 pages; page 3 starts at 20 and holds 3. The span points into
    // _shown, so the next SetupBoLoc invalidates it.
    const auto first = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(_perPage);
    return std::span(_shown).subspan(first, std::min<std::size_t>(_perPage, _shown.size() - first));
}

} // namespace solvarin
