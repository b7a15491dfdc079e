#pragma once

#include "ui/ScreenRow.hpp"

namespace solvarin::PhoBanTabRows {

// The rows of the hub's tabs, one for each battle mode. A tab class names its own as `static constexpr PopupRow Row =
// PhoBanTabRows::Dautruong;`. The event map is a second time tower: its class registers itself under that name too
// (`registry.Add<ThapVoTan>(ThapSuKien.component)` and `Service<ScreenList>().Add(ThapSuKien)`), so that the hub keeps
// two of them, and its template is the tower's under that name.

inline constexpr PopupRow ThapVoTan{"ThapVoTan", "UI/Popup/PhoBan/ThapVoTan", PopupLayer::Page};
inline constexpr PopupRow DaiChien{"DaiChien", "UI/Popup/PhoBan/DaiChien", PopupLayer::Page};
inline constexpr PopupRow GiaTocChien{"GiaTocChien", "UI/Popup/PhoBan/GiaTocChien", PopupLayer::Page};
inline constexpr PopupRow Dautruong{"Dautruong", "UI/Popup/PhoBan/DauTruong", PopupLayer::Page};
inline constexpr PopupRow ChienDich{"ChienDich", "UI/Popup/PhoBan/ChienDich", PopupLayer::Page};
inline constexpr PopupRow SanBoss{"SanBoss", "UI/Popup/PhoBan/SanBoss", PopupLayer::Page};
inline constexpr PopupRow TieuDoiChien{"TieuDoiChien", "UI/Popup/PhoBan/TieuDoiChien", PopupLayer::Page};
inline constexpr PopupRow BossTg{"BossTg", "UI/Popup/PhoBan/BossTg", PopupLayer::Page};
inline constexpr PopupRow SanBossLackhe{"SanBossLackhe", "UI/Popup/PhoBan/SanBossLackhe", PopupLayer::Page};
inline constexpr PopupRow ThapSuKien{"ThapSuKien", "UI/Popup/PhoBan/ThapSuKien", PopupLayer::Page};
inline constexpr PopupRow SanBossHacma{"SanBossHacma", "UI/Popup/PhoBan/SanBossHacma", PopupLayer::Page};
inline constexpr PopupRow SonThuyPK{"SonThuyPK", "UI/Popup/PhoBan/SonThuyPhanTranh", PopupLayer::Page};
inline constexpr PopupRow DtAcMong{"DtAcMong", "UI/Popup/PhoBan/DtAcmong", PopupLayer::Page};
inline constexpr PopupRow DhvtNhiDong{"DhvtNhiDong", "UI/Popup/PhoBan/DhvtNhiDong", PopupLayer::Page};
inline constexpr PopupRow DhvtNgoaiHang{"DhvtNgoaiHang", "UI/Popup/PhoBan/DhvtNgoaiHang", PopupLayer::Page};
inline constexpr PopupRow BossTgHakieu{"BossTgHakieu", "UI/Popup/PhoBan/BossTgHAKIEU", PopupLayer::Page};
inline constexpr PopupRow BossTgCgp{"BossTgCgp", "UI/Popup/PhoBan/BossTgCogiap", PopupLayer::Page};

} // namespace solvarin::PhoBanTabRows
