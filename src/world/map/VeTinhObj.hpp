#pragma once

#include "engine/base/Callback.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/text/WorldText.hpp"
#include "protocol/RecordsFwd.hpp"

#include <cstdint>

namespace solvarin {

/// A satellite that a player has put on the map, with its countdown. Pool key: "VeTinhObj".
class VeTinhObj final : public Component {
public:
    /// `finish` runs when the time is up: inside this call, for a satellite with less than two seconds left.
    void Init(const VeTinhInfoPB& info, Callback<> finish);
    void Dispose();

    std::int64_t Id() const { return _idVeTinh; }

private:
    Routine CountDown();

    Bound<WorldText> _text{this, "text"};
    Bound<WorldText> _textTimeLeft{this, "textTimeLeft"};
    Bound<SpriteRenderer> _veTinh{this, "veTinh"};
    std::int64_t _timeLeft = 0;
    std::int64_t _idVeTinh = 0;
    Callback<> _actionFinish;
    RoutineHandle _countdown;
};

} // namespace solvarin
