#pragma once

#include "ui/manager/UiCatalogues.hpp"

#include <span>
#include <vector>

namespace solvarin {

/// The item guide's entries through one filter, cut into pages that count from 1.
class HuongDanPages {
public:
    HuongDanPages(std::vector<HuongDanJson> all, int perPage);

    /// `All`, or any value that is no group, shows every entry.
    void SetupBoLoc(Enum_TypeSortHuongDan group);

    /// 0 when nothing passes the filter.
    int TotalPage() const;

    /// Empty for page 0 and pages past the end.
    std::span<const HuongDanJson> Page(int page) const;

    int PerPage() const { return _perPage; }

private:
    std::vector<HuongDanJson> _all;
    std::vector<HuongDanJson> _shown;
    int _perPage;
};

} // namespace solvarin
