#pragma once

#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"

#include <cstdint>
#include <string_view>

namespace solvarin {

/// The own PK flag: peace, slaughter or one of seven factions. The server sets the flag; the picker shows the flag
/// that the server last reported, so that a refusal never leaves a flag on show that the player does not hold.
class PopupPk final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupPk", "UI/Popup/PopupPk"};

    void Init(UiManager& ui) override;

    /// Asks for flag `flag` unless it is held already.
    void Onclick_SetFlag(std::int32_t flag);

    std::int32_t FlagId() const { return flagId; }

    /// The status line of a flag, or empty for one that has none (the flags from 100 are the world's).
    static std::string_view StatusOf(std::int32_t flag);

protected:
    void OnOpen() override;

private:
    void ShowFlag(std::int32_t flag);

    BoundList<Button> btnAction{this, "btnAction"};
    Bound<Button> btnClose{this, "btnClose"};
    Bound<Label> txtTrangThai{this, "txtTrangThai"};
    std::int32_t flagId = 0;
};

} // namespace solvarin
