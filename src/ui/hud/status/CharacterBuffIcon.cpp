/*
 * Shows one timed item from Init until Dispose, which empties the icon for its next use.
 */
#include "ui/hud/status/CharacterBuffIcon.hpp"

#include "core/items/Icons.hpp"
#include "engine/base/Math.hpp"

namespace solvarin {
namespace {

constexpr std::int64_t MsPerSecond = 1000;

} // namespace

void CharacterBuffIcon::Init(std::int32_t itemId, std::int64_t seconds) {
    _itemId = itemId;
    Icon->SetSprite(UtilityCode::GetIconItem(itemId));
    // The countdown takes milliseconds; a huge number of seconds is capped instead of overflowing.
    time->Start(SaturatingMultiply(seconds, MsPerSecond));
}

std::int64_t CharacterBuffIcon::TimeDown() const {
    return time->ShownSeconds();
}

void CharacterBuffIcon::Dispose() {
    // Stopped first, as it shares textTime's node.
    time->Stop();
    Icon->SetSprite(nullptr);
    textTime->SetText("");
}

} // namespace solvarin
