/*
 * Slides the board out to the left and back at the press of its button, and turns the button's
 * icon to match.
 */
#include "ui/hud/boards/SidePanel.hpp"

#include "engine/tweens/Tweens.hpp"
#include "engine/widgets/Image.hpp"

namespace solvarin {
namespace {

constexpr float SlideSeconds = 0.5f;

} // namespace

void SidePanel::Init() {
    btnSize->Clicked.Add(this, &SidePanel::Onclick_BtnSize);
}

void SidePanel::Onclick_BtnSize() {
    if (tweenMoving.IsPlaying()) {
        return;
    }
    _isAside = !_isAside;
    btnSize->Icon().GetNode().SetLocalRotation(_isAside ? 180 : 0);

    Widget& board = Widget::Of(GetNode());
    // A board 300 wide goes to x = -300 and returns to 0; its height on the screen is kept.
    const Vec2 to{_isAside ? -board.Size().x : 0, board.AnchoredPosition().y};
    tweenMoving =
        Tweens::Property(this, board, &Widget::AnchoredPosition, &Widget::SetAnchoredPosition, to, SlideSeconds);
}

} // namespace solvarin
