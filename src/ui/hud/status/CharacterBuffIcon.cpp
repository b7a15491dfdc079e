#include "ui/hud/status/CharacterBuffIcon.hpp"

#include "core/items/Icons.hpp"
#include "core/text/TimeFormat.hpp"
#include "engine/base/Time.hpp"

namespace solvarin {
namespace {

constexpr int StepsPerSecond = 1000 / Time::FixedStepMs;

} // namespace

void CharacterBuffIcon::Init(std::int32_t itemId, std::int64_t seconds) {
    time = seconds;
    Icon->SetSprite(UtilityCode::GetIconItem(itemId));
    textTime->SetText(UtilityCode::ConvertTimesimplify(time));
}

std::int64_t CharacterBuffIcon::TimeDown() {
    if (++SecondCount >= StepsPerSecond) {
        SecondCount = 0;
        textTime->SetText(UtilityCode::ConvertTimesimplify(--time));
    }
    return time;
}

void CharacterBuffIcon::Dispose() {
    time = -1;
    Icon->SetSprite(nullptr);
    textTime->SetText("");
}

} // namespace solvarin
