#pragma once

#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"
#include "ui/PopupBase.hpp"

#include <string>

namespace solvarin {

/// Sends gift tickets, as diamonds or gems, to the player whose shown id was checked.
class popupSendKc final : public PopupBase {
public:
    static constexpr PopupRow Row{"popupSendKc", "UI/Popup/GifKc"};

    /// Ten diamonds or gems for a ticket.
    static constexpr std::int64_t WorthOfATicket = 10;

    void Init(UiManager& ui) override;
    void Close() override;

    using PopupBase::Show;
    /// 0 sends diamonds, anything else gems.
    void Show(std::int32_t _type);

    void OnClick_CheckIdPlayer();
    /// The check's answer: empty when nobody has the id.
    void ShowPlayerName(const std::string& name);
    /// A changed id needs a new check.
    void OnIdPlayerFieldSelected();
    /// Asks, closes, and on yes sends the tickets to the checked id.
    void Onclick_ChangeMk();

protected:
    void OnOpen() override;

private:
    std::int32_t type = 0;
    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<InputField> inputField_IdPlayer{this, "inputField_IdPlayer"};
    Bound<InputField> inputField_GifCount{this, "inputField_GifCount"};
    Bound<Button> btnCheckId{this, "btnCheckId"};
    Bound<Label> txtnamePlayer{this, "txtnamePlayer"};
    Bound<Label> txtKind{this, "txtKind"};
    Bound<Label> txtWorth{this, "txtWorth"};
    std::string namePlayer;
    Bound<Button> btnDoiMk{this, "btnDoiMk"};
    /// The id that the last check asked about, to which the name belongs.
    std::int64_t _checkedId = 0;
    std::int64_t _askedId = 0;
};

} // namespace solvarin
