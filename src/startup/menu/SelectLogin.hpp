#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/controls/Toggle.hpp"

namespace solvarin {

/// The choice of how to log in, which is open only to a player who accepts the terms.
class SelectLogin : public Component {
public:
    struct Actions {
        Callback<> close;
        Callback<> choingay;
        Callback<> fb;
        Callback<> dangky;
        Callback<> dangnhap;
        Callback<> quenpass;
    };

    /// The button of an action that is not given is hidden.
    void Init(const Actions& actions);
    void Show() { GetNode().SetActive(true); }

private:
    void Offer(Button& button, const Callback<>& action);
    void OnclickAction(const Callback<>& action);

    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnChoiNgay{this, "btnChoiNgay"};
    Bound<Button> btnFb{this, "btnFb"};
    Bound<Button> btnDangKy{this, "btnDangKy"};
    Bound<Button> btnDangNhap{this, "btnDangNhap"};
    Bound<Button> btnQuenPass{this, "btnQuenPass"};
    Bound<Toggle> toggleDieuKhoan{this, "toggleDieuKhoan"};
};

} // namespace solvarin
