/*
 * Wires the radar's buttons; an orb button sends its orb's id and then closes the popup.
 */
#include "ui/hud/popups/PopupTeleSVBichlam.hpp"

#include "net/SendMsgUtils.hpp"

namespace solvarin {
namespace {

constexpr std::int32_t FirstOrb = 411;

} // namespace

void PopupTeleSVBichlam::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &PopupTeleSVBichlam::Close);
    btnClose2->Clicked.Add(this, &PopupTeleSVBichlam::Close);
    for (int i = 0; i < btnSV.Count(); ++i) {
        btnSV[i].Clicked.Add(this, [this, i] {
            // Button 0 sends 411 and button 6 sends 417.
            SendMsgUtils::TeleByRadarBichlam(FirstOrb + i);
            Close();
        });
    }
}

} // namespace solvarin
