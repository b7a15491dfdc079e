/*
 * Shows a player's satellite and counts down its time in a coroutine. Init fills the texts and the
 * picture and starts the count, which rewrites the time each second and calls the finish callback
 * at zero. Dispose stops the count and drops the callback.
 */
#include "world/map/VeTinhObj.hpp"

#include "characters/input/InputCodec.hpp"
#include "core/items/Icons.hpp"
#include "core/text/TimeFormat.hpp"
#include "engine/text/Markup.hpp"
#include "protocol/records/MapRecords.hpp"

namespace solvarin {
namespace {

constexpr Vec2 Lift{0, 0.5f};

} // namespace

void VeTinhObj::Init(const VeTinhInfoPB& info, Callback<> finish) {
    _actionFinish = std::move(finish);
    // Milliseconds become whole seconds, rounded down: 5900 gives 5.
    _timeLeft = info.Time / 1000;
    _idVeTinh = info.Id;
    _text->SetText(Markup::Format("Vệ tinh của {}", info.Name));
    _textTimeLeft->SetText("Còn \n" + UtilityCode::ConvertTime(_timeLeft));
    _veTinh->SetSprite(UtilityCode::GetIconItem(info.infoId));
    GetNode().SetPosition(UtilityCode::DecodeVector2Server(info.Cx, info.Cy) + Lift);

    // A satellite set up again may still be counting, and two countdowns would both lower
    // _timeLeft.
    _countdown.Stop();
    _countdown = StartRoutine(CountDown());
}

void VeTinhObj::Dispose() {
    _countdown.Stop();
    _actionFinish = nullptr;
    _timeLeft = 0;
}

Routine VeTinhObj::CountDown() {
    // The decrement comes before the test: 3 shows 2, then 1, and finish runs after two waits.
    while (--_timeLeft > 0) {
        _textTimeLeft->SetText(UtilityCode::ConvertTime(_timeLeft));
        co_await WaitSeconds(1);
    }
    _textTimeLeft->SetText(UtilityCode::ConvertTime(0));
    _actionFinish();
}

} // namespace solvarin
