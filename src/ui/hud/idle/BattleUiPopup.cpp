/*
 * Fills and clears the strip of an event battle. Show looks the state up in a caption table and
 * then either fills the labels and starts the countdown, or falls back to Hide when the state has
 * no entry. The catalogue functions reach the strip through its row: one opens it, the other
 * passes on a player count if the node is found.
 */
#include "ui/hud/idle/BattleUiPopup.hpp"

#include "core/text/NumberFormat.hpp"
#include "engine/scene/Node.hpp"
#include "engine/text/Markup.hpp"
#include "ui/manager/PopupCatalogue.hpp"

namespace solvarin {
namespace {

struct Caption {
    std::int32_t state;
    std::string_view text;
};

constexpr Caption Captions[] = {
    {1, "Đang chờ:"}, {2, "Đang diễn ra:"},      {3, "Đã kết thúc:"}, {5, "Bắt đầu:"},
    {6, "Bắt đầu:"},  {7, "Thời gian đăng ký:"}, {8, "Đã đăng ký:"},
};

/// The server's time is cut to whole seconds.
constexpr std::int32_t MsPerSecond = 1000;

} // namespace

void BattleUiPopup::Show(std::int32_t State, std::int32_t Time, std::int32_t /*Type*/, std::string_view nameMap) {
    const Caption* caption = std::ranges::find(Captions, State, &Caption::state);
    if (caption == std::end(Captions)) {
        Hide();
        return;
    }
    SetVisible(true);
    txtMapName->SetText(Markup::Format("Map: {}", nameMap));
    txtState->SetText(caption->text);
    // The part below a second is dropped: 3725 - 3725 % 1000 = 3000.
    _timeCountDown->Start(Time - Time % MsPerSecond);
}

void BattleUiPopup::Hide() {
    SetVisible(false);
    // The countdown is bound to the same node as txtTime, so it stops before the labels are
    // emptied.
    _timeCountDown->Stop();
    for (Label* label : {txtMapName.Get(), txtState.Get(), txtTime.Get(), txtInfo.Get()}) {
        label->SetText("");
    }
}

void BattleUiPopup::UpdateCountRegis(std::int32_t countPlayer) {
    txtInfo->SetText("Số người tham gia: " + UtilityCode::ParseNumberToString(countPlayer));
}

void PopupCatalogue::OpenBattleUIPopup() {
    ShowWhenLoaded(BattleUiPopup::Row);
}

void PopupCatalogue::UpdateCountRegis(std::int32_t count) {
    if (const Node* strip = FindNode(BattleUiPopup::Row)) {
        strip->GetComponent<BattleUiPopup>()->UpdateCountRegis(count);
    }
}

} // namespace solvarin
