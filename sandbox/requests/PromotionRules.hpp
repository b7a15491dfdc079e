#pragma once

#include "sandbox/game/Session.hpp"

namespace solvarin::sandbox {

/// Buys a promotion, top-up or pack that pays by the day, of (pack id, currency); false for an id of none of them.
bool BuyPromotionPack(Session& session, const PBIntInt& wanted);

} // namespace solvarin::sandbox
