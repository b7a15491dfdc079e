/*
 * Fills the damage table of a boss fight from each ranking that the hub sends, and asks for
 * confirmation before the player leaves. One list feeds both parts of the board: all entries but
 * the last go to the ranked rows, and the last goes to the player's own line below them.
 */
#include "ui/hud/boards/PanelPbBoss.hpp"

#include "core/text/NumberFormat.hpp"
#include "engine/text/Markup.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"

namespace solvarin {

void PanelPbBoss::Init() {
    SidePanel::Init();
    exitPb->Clicked.Add(this, [] { Dialogs::Confirm("Bạn có muốn thoát khỏi Phó bản?", SendMsgUtils::OutPhoBan); });
    uiManager->Hud().panelPbBoss = this;
    // Every ranking shows the board, so there is no time at which it need not listen.
    Listen(uiManager->Hub().NotifyTopDameBoss, {this, &PanelPbBoss::SetupData});
}

void PanelPbBoss::SetupData(const ListPBLongString& list) {
    const std::vector<PBLongString>& entries = list.Lists;
    for (int i = 0; i < xhs.Count(); ++i) {
        // With four entries, rows 0 to 2 are ranked and row 3 is hidden, as 3 + 1 < 4 fails.
        // Entries beyond the template's rows are not shown.
        const bool isRanked = i + 1 < std::ssize(entries);
        xhs[i].GetNode().Parent()->SetActive(isRanked);
        if (isRanked) {
            xhs[i].SetText(std::to_string(i + 1));
            names[i].SetPlainText(entries[i].Value);
            dames[i].SetText(UtilityCode::FormatNumber(entries[i].Key));
        }
    }

    const PBLongString mine = entries.empty() ? PBLongString{.Value = "-"} : entries.back();
    myXh->SetText(Markup::Format("<color=yellow>Xh: </color>{}", mine.Value));
    myDame->SetText("<color=yellow>Sát Thương: </color>" + UtilityCode::FormatNumber(mine.Key));
}

} // namespace solvarin
