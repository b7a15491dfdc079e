#pragma once

#include "battlemodes/model/PhoBanPanelData.hpp"
#include "core/catalogues/TypeBattle.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/TabHost.hpp"

#include <optional>
#include <span>
#include <string_view>

namespace solvarin {

class PhoBanTab;

/// The battle-mode hub: one header for each mode down the side, and the mode's tab beside them. It holds no rule of
/// its own: it makes the tabs on first use, switches between them and hands each state from the server to the tab
/// of the mode chosen last.
class PopupPhoBan final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupPhoBan", "UI/Popup/PhoBan/PopupPhoBan"};

    /// The time tower, where every opening lands.
    static constexpr int FirstHeader = 0;

    struct Header {
        std::string_view caption;
        PopupRow tab;
        /// The mode that the header makes current; the boss hunts, whose tabs hear their own news, leave it.
        std::optional<TypeBattle> mode;
        /// The tab serves several modes and is told which.
        bool toldMode = false;
    };
    static std::span<const Header> Headers();

    void Init(UiManager& ui) override;
    /// Always lands on the time tower, which asks for its state again.
    void Show() override;
    /// Closes the tab too: a closed hub hears nothing.
    void Dispose() override;

    /// A header's tap: closes the tab that is open and opens the header's.
    void OnClickHeader(int header);

    /// Hands one state to the tab of the current mode. A state that names another mode is an answer to a header left
    /// behind, and is dropped.
    void ActionHandle(const PhoBanPanelData& payload);

    /// The mode of the last header that has one; none before the first.
    TypeBattle ActionState() const { return phoBanActionState; }
    /// The tab of a header, made if need be; null while this client lacks it.
    PhoBanTab* GetTab(int header);
    TabHost& Tabs() const { return *tabholder; }

    // The tabs and their openers by name, each one line over the table of headers.
    template <class T = class ThapVoTan>
    T* GetThapVoTan() {
        return dynamic_cast<T*>(GetTab(0));
    }
    void ShowThapVoTan() { OnClickHeader(0); }

    template <class T = class DaiChien>
    T* GetDaiChien() {
        return dynamic_cast<T*>(GetTab(1));
    }
    void ShowDaiChien() { OnClickHeader(1); }

    template <class T = class GiaTocChien>
    T* GetGiaTocChien() {
        return dynamic_cast<T*>(GetTab(2));
    }
    void ShowGiaTocChien() { OnClickHeader(2); }

    template <class T = class Dautruong>
    T* GetDauTruong() {
        return dynamic_cast<T*>(GetTab(3));
    }
    void ShowDauTruong() { OnClickHeader(3); }

    template <class T = class ChienDich>
    T* GetChienDich() {
        return dynamic_cast<T*>(GetTab(4));
    }
    void ShowChienDich() { OnClickHeader(4); }

    template <class T = class SanBoss>
    T* GetSanBoss() {
        return dynamic_cast<T*>(GetTab(5));
    }
    void ShowSanBoss() { OnClickHeader(5); }

    template <class T = class TieuDoiChien>
    T* GetTieuDoiChien() {
        return dynamic_cast<T*>(GetTab(6));
    }
    void ShowTieuDoiChien() { OnClickHeader(6); }

    template <class T = class BossTg>
    T* GetBossTg() {
        return dynamic_cast<T*>(GetTab(7));
    }
    void ShowBossTg() { OnClickHeader(7); }

    template <class T = class SanBossLackhe>
    T* GetSanBossLackhe() {
        return dynamic_cast<T*>(GetTab(8));
    }
    void ShowSanBossLackhe() { OnClickHeader(8); }

    template <class T = class ThapVoTan>
    T* GetThapSuKien() {
        return dynamic_cast<T*>(GetTab(9));
    }
    void ShowThapSuKien() { OnClickHeader(9); }

    template <class T = class SanBossHacma>
    T* GetSanBossHacma() {
        return dynamic_cast<T*>(GetTab(10));
    }
    void ShowSanBossHacma() { OnClickHeader(10); }

    template <class T = class SonThuyPK>
    T* GetSonThuyPK() {
        return dynamic_cast<T*>(GetTab(11));
    }
    void ShowSonThuyPK() { OnClickHeader(11); }

    template <class T = class DtAcMong>
    T* Getacmong() {
        return dynamic_cast<T*>(GetTab(12));
    }
    void ShowAcMong() { OnClickHeader(12); }

    template <class T = class DhvtNhiDong>
    T* GetDhvtNhiDong() {
        return dynamic_cast<T*>(GetTab(13));
    }
    void ShowDhvtNhiDong() { OnClickHeader(13); }

    template <class T = class DhvtNgoaiHang>
    T* GetDhvtNgoaiHang() {
        return dynamic_cast<T*>(GetTab(14));
    }
    void ShowDhvtNgoaiHang() { OnClickHeader(14); }

    template <class T = class BossTgHakieu>
    T* GetBossTgHakieu() {
        return dynamic_cast<T*>(GetTab(15));
    }
    void ShowBossTgHakieu() { OnClickHeader(15); }

    template <class T = class BossTgCgp>
    T* GetBossTgCgp() {
        return dynamic_cast<T*>(GetTab(16));
    }
    void ShowBossTgCgp() { OnClickHeader(16); }

protected:
    void OnOpen() override;

private:
    void OpenHeader(int header);

    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<Node> headerBar{this, "headerBar"};
    Bound<TabHost> tabholder{this, "tabholder"};
    TypeBattle phoBanActionState{};
};

} // namespace solvarin
