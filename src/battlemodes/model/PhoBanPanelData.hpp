#pragma once

#include "protocol/records/BattleModeRecords.hpp"
#include "protocol/records/ValueRecords.hpp"

#include <variant>

namespace solvarin {

/// The player's standing in the battle mode on show: a battle's record, or the challenge tower's two numbers.
struct PhoBanPanelData {
    std::variant<InfoPhoBanPB, PBIntInt> standing;
};

} // namespace solvarin
