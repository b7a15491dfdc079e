#pragma once

#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"

namespace solvarin {

struct PlayerProperties;

/// The account of the player in the world, with the ways to its passwords, to linking it and to logging out.
class PopupTaiKhoan : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupTaiKhoan", "UI/Popup/PopupCharacter/TabTinhNang/TaiKhoan/TaiKhoan"};

    void Init(UiManager& ui) override;
    void Show() override;

    /// Sets the second-level password through the text dialog instead of its own popup.
    void SetPassLv2();

    /// Has the player confirm the second-level password, and then sends it.
    void ChangePass(const std::string& txt);

protected:
    void OnOpen() override;

private:
    void SetAvatar(const PlayerProperties& playerProperties);

    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<Image> avatar{this, "avatar"};
    Bound<Label> TaiKhoan{this, "TaiKhoan"};
    Bound<Label> TaiKhoan2{this, "TaiKhoan2"};
    Bound<Label> MayChu{this, "MayChu"};
    Bound<Label> fakeId{this, "fakeId"};
    Bound<Button> btnDangXuat{this, "btnDangXuat"};
    Bound<Button> btnDoiMK{this, "btnDoiMK"};
    Bound<Button> btnXacThuc{this, "btnXacThuc"};
    Bound<Button> btnDoiMKLv2{this, "btnDoiMKLv2"};
    Bound<Button> btnSetPassLv2{this, "btnSetPassLv2"};
};

} // namespace solvarin
