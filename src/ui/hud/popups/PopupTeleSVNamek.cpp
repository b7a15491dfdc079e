/*
 * Wires the close buttons and the orb buttons, which send an orb's id and close the popup.
 */
#include "ui/hud/popups/PopupTeleSVNamek.hpp"

#include "net/SendMsgUtils.hpp"

namespace solvarin {
namespace {

constexpr std::int32_t FirstOrb = 411;

} // namespace

void PopupTeleSVNamek::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &PopupTeleSVNamek::Close);
    btnClose2->Clicked.Add(this, &PopupTeleSVNamek::Close);
    for (int i = 0; i < btnSV.Count(); ++i) {
        btnSV[i].Clicked.Add(this, [this, i] {
            // The button's position picks the id: button 2 sends 413.
            SendMsgUtils::TeleByRadarNamek(FirstOrb + i);
            Close();
        });
    }
}

} // namespace solvarin
