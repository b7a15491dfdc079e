/*
 * Lets the player ask for a PK flag and shows the one reported back. A tap only sends a request;
 * ShowFlag, called through the hub, is what updates flagId and the status line.
 */
#include "social/pk/PopupPk.hpp"

#include "net/SendMsgUtils.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/PkState.hpp"

#include <array>

namespace solvarin {
namespace {

// The index is the flag id, so the order must match that of btnAction.
constexpr std::array<std::string_view, 9> Statuses{
    "<color=#7777FF> Hòa Bình",
    "<color=#FF6A00> Đồ Sát / PK Toàn bộ",
    "<color=#F52929> Cờ Đỏ / PK Phe 1",
    "<color=#002BFF> Cờ Xanh / PK Phe 2",
    "<color=#FF00FF> Cờ Hồng / PK Phe 3",
    "<color=#6C4C4C> Cờ Nâu / PK Phe 4",
    "<color=#B200FF> Cờ Tím / PK Phe 5",
    "<color=#FFC500> Cờ Vàng / PK Phe 6",
    "<color=#049A04> Cờ Xanh lá / PK Phe 7",
};

} // namespace

std::string_view PopupPk::StatusOf(std::int32_t flag) {
    // The range is checked before indexing: 8 gives the last entry, while -1 and 9 give an empty
    // view.
    return flag >= 0 && flag < std::ssize(Statuses) ? Statuses[flag] : std::string_view{};
}

void PopupPk::Init(UiManager& ui) {
    PopupBase::Init(ui);
    for (int flag = 0; flag < btnAction.Count(); ++flag) {
        btnAction[flag].Clicked.Add(this, [this, flag] { Onclick_SetFlag(flag); });
    }
    btnClose->Clicked.Add(this, &PopupPk::Close);
}

void PopupPk::OnOpen() {
    GetNode().SetLocalPosition({});
    Listen(Game().Hub().NotifyFlagPlayer, {this, &PopupPk::ShowFlag});
    // Called once the listener is in place, so that the flag it reports reaches ShowFlag.
    Game().Pk().CallSub_FlagMyPlayer();
}

void PopupPk::ShowFlag(std::int32_t flag) {
    flagId = flag;
    // A flag without a status still becomes flagId, but the line keeps its former text.
    if (const std::string_view status = StatusOf(flag); !status.empty()) {
        txtTrangThai->SetText(status);
    }
}

void PopupPk::Onclick_SetFlag(std::int32_t flag) {
    // The status line waits for the server's report: it may refuse.
    if (flag != flagId) {
        SendMsgUtils::PlayerSetFlagId(flag);
    }
}

} // namespace solvarin
