#pragma once

#include "engine/base/Event.hpp"
#include "engine/scene/Node.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace solvarin {

class Button;
class Canvas;
class ComponentRegistry;
class DrawList;
class InputField;
struct InputEvent;
class PointerRouter;
class Widget;

/// Makes the widgets' tags known to templates.
void RegisterWidgetComponents(ComponentRegistry& registry);

/// Lays out and draws the canvases and hands them the input: `Service<UiSystem>()`. It starts with the first canvas.
class UiSystem : public Object {
public:
    struct ShownText {
        Node* node;
        std::string text;
    };

    UiSystem();
    ~UiSystem() override;

    /// The size of every canvas, and the window pixels to one of its units.
    Vec2 CanvasSize() const;
    float Scale() const;
    Affine CanvasToWindow() const;
    Vec2 ToCanvas(Vec2 windowPoint) const { return CanvasToWindow().Inverse().Point(windowPoint); }

    /// What a press at this window pixel would land on: a widget, else a world collider with a `PointerHandler`.
    Node* HitTest(Vec2 windowPoint);

    /// Everything there, front to back: the widgets that can be hit, then all world colliders.
    std::vector<Node*> HitTestAll(Vec2 windowPoint);

    bool IsOverWidget(Vec2 windowPoint);

    /// Every text on the screen in painting order; those that are hidden, faded out or scrolled away are left out.
    std::vector<ShownText> VisibleTexts();

    /// The part of a widget's node that shows, in window pixels.
    std::optional<Rect> VisibleRect(Node& node);

    /// A window pixel at which a tap reaches the node; none when it does not show or something covers it.
    std::optional<Vec2> TapPoint(Node& node);

    /// Scrolls every scroll view round the node until it shows.
    void Reveal(Node& node);

    /// The field that has the keyboard.
    InputField* Focused() const { return _focused.Get(); }
    void SetFocus(InputField* field);

    /// Lays out whatever has changed on all canvases.
    void LayoutNow();

    /// A panel over the world: labels of the world that reach under it are not drawn, while it is on show.
    void AddScreen(Widget& panel);
    bool IsScreen(const Widget& panel) const {
        return std::ranges::any_of(_screens, [&panel](const Ref<Widget>& screen) { return screen.Get() == &panel; });
    }
    /// Where the panels over the world lay when the interface was last drawn, in window pixels.
    std::span<const Rect> ScreenRects() const { return _screenRects; }

    /// The player has worked a button, toggle or drop-down: the cue for a click sound.
    Event<> Tapped;

    /// The button whose press runs now, by a tap, by Escape or by code; null between presses. What a press asks
    /// belongs to the window of its button.
    Node* Pressing() const { return _pressing.Get(); }

private:
    friend class Canvas;
    friend class Button;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void HandleInput();
    /// Escape: presses the front-most cancel button, which closes the window in front.
    void CloseFront();
    /// A key for the field that has the keyboard.
    void EndTyping(const InputEvent& event);
    /// The cancel button that Escape would press.
    Button* FrontCancel() const;
    void Draw(DrawList* list);
    void PassScreensToRenderer();
    std::vector<Node*> WidgetsAt(Vec2 windowPoint, const Node* stopAt = nullptr);

    std::vector<Canvas*> _canvases; ///< Back to front.
    std::unique_ptr<PointerRouter> _router;
    LastingRef<InputField> _focused;
    Ref<Node> _pressing;
    std::vector<Ref<Widget>> _screens;
    std::vector<Rect> _screenRects;
};

} // namespace solvarin
