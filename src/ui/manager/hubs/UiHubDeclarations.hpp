#pragma once

#include "world/hubs/HubDeclarations.hpp"

/// What the rows of the screens' hubs name, declared forward.
namespace solvarin {

enum class TradeStep : std::int32_t;

struct DeTuData;
struct PhoBanPanelData;

/// What became of an offer on the consignment market.
enum class KyGuiState : std::int32_t { BUY_SUCCESS = 1, EXTEND = 2, CANCLE_SALE = 3 };

} // namespace solvarin
