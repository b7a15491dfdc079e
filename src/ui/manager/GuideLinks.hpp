#pragma once

#include <cstdint>

namespace solvarin {

/// Where a link in the item guide leads.
enum class Enum_HuongDanShowType : std::int32_t { SHOP_VAT_PHAM_MOI, CAY_DAU_THAN, SHOP_DIEM_NANG_DONG, SHOP_BUA };

/// Follows a link of the item guide: a shop's page, or, when the player agrees, a trip to the bean tree.
void OpenHuongDanTab(Enum_HuongDanShowType link);

} // namespace solvarin
