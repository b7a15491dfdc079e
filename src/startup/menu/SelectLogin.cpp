/*
 * Runs the chosen action only when the terms are accepted, and then hides the panel. Closing is
 * wired directly, so it needs no acceptance.
 */
#include "startup/menu/SelectLogin.hpp"

#include "core/notices/CanvasNotice.hpp"

namespace solvarin {

void SelectLogin::Init(const Actions& actions) {
    btnClose->Clicked.Add(actions.close);
    Offer(*btnChoiNgay, actions.choingay);
    Offer(*btnFb, actions.fb);
    Offer(*btnDangKy, actions.dangky);
    Offer(*btnDangNhap, actions.dangnhap);
    Offer(*btnQuenPass, actions.quenpass);
}

void SelectLogin::Offer(Button& button, const Callback<>& action) {
    button.SetVisible(bool(action));
    // The action is captured by copy, since the Actions passed to Init may be gone by the time of
    // the press.
    button.Clicked.Add(this, [this, action] { OnclickAction(action); });
}

void SelectLogin::OnclickAction(const Callback<>& action) {
    if (!toggleDieuKhoan->IsOn()) {
        CanvasNotice::Instance()->ShowTextThongBao("Bạn cần chấp nhận điều khoản của game để thực hiện thao tác!");
        return;
    }
    action();
    GetNode().SetActive(false);
}

} // namespace solvarin
