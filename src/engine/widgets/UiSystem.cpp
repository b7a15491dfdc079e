/*
 * Takes the canvases through a frame: input is handed out in the input phase, sizes are settled in
 * the layout phase, and painting follows when the renderer raises its overlay event. The canvases
 * are kept sorted, so painting and text collection walk them forwards, while hit tests and the
 * search for a cancel button walk them backwards. Keys and text go to the focused field; without
 * one, Escape presses the front cancel button, and pointer events go to the router. Queries by
 * point take window pixels and settle the layout first, so that they see current positions.
 */
#include "engine/widgets/UiSystem.hpp"

#include "engine/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/widgets/Canvas.hpp"
#include "engine/widgets/PointerRouter.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"
#include "engine/widgets/layout/ScrollView.hpp"

#include <ranges>

namespace solvarin {
namespace {

constexpr std::size_t MostColliders = 32;

// A handler that is not running does not count, so an `Auto` widget then lets the press through to
// what lies behind.
bool HandlesPointer(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        return component->IsRunning() && dynamic_cast<const PointerHandler*>(component.get());
    });
}

/// Appends what lies under the point, front to back. Returns false once it has come to `stopAt`.
bool CollectHits(Widget& widget, Vec2 point, const Node* stopAt, std::vector<Node*>& hits) {
    Node& node = widget.GetNode();
    // Tested before the children are visited, so a node's own children never count as covering it:
    // a label on a button does not hide the button.
    if (&node == stopAt) {
        return false;
    }
    // Any of these drops the whole subtree, yet the walk goes on with the siblings. With a
    // determinant of 0 the widget covers no area, and its transform has no inverse.
    if (!node.IsActiveSelf() || widget.GetPointerMode() == PointerMode::Ignore ||
        node.WorldTransform().Determinant() == 0) {
        return true;
    }
    const Vec2 local = widget.ToLocal(point);
    // The clip shuts out only the children; the widget itself is tested below against its full
    // rectangle.
    if (!widget.Clips() || widget.ClipRect().Contains(local)) {
        // The last child is painted on top, so it is asked first.
        for (Widget* child : widget.Children() | std::views::reverse) {
            if (!CollectHits(*child, point, stopAt, hits)) {
                return false;
            }
        }
    }
    // The widget comes after its children because it is painted beneath them.
    if (widget.LocalRect().Contains(local) && (widget.GetPointerMode() == PointerMode::Block || HandlesPointer(node))) {
        hits.push_back(&node);
    }
    return true;
}

/// The front-most cancel button on show at or under the widget: the close button of the window in front.
Button* FrontCancel(Widget& widget) {
    Node& node = widget.GetNode();
    if (!node.IsActiveSelf() || widget.GetPointerMode() == PointerMode::Ignore) {
        return nullptr;
    }
    for (Widget* child : widget.Children() | std::views::reverse) {
        if (Button* found = FrontCancel(*child)) {
            return found;
        }
    }
    // The widget's own button comes last, as it lies beneath the children. One that cannot be
    // pressed is passed over, and the search goes on behind it.
    Button* button = node.GetComponent<Button>();
    return button && button->IsRunning() && button->IsCancel() && button->IsInteractable() ? button : nullptr;
}

/// Whether `cancel` is the cancel button nearest round the field: the one of the smallest part of the screen round the
/// field that holds any. A field of the HUD is thus not of the window in front.
bool IsFieldsCancel(const Node& field, const Button& cancel) {
    for (Node* around = field.Parent(); around; around = around->Parent()) {
        if (Widget* widget = around->GetComponent<Widget>()) {
            // The first ancestor that holds a cancel button decides, even against `cancel`. Going
            // further out could reach a window that merely shares a root with the field.
            if (const Button* nearest = FrontCancel(*widget)) {
                return nearest == &cancel;
            }
        }
    }
    return false;
}

// Without a main camera there is no world point to ask for, and the list is empty.
std::vector<Node*> CollidersAt(Vec2 windowPoint) {
    std::vector<Node*> nodes;
    if (const Camera* camera = Camera::Main()) {
        std::array<Collider*, MostColliders> found{};
        const Vec2 point = camera->WindowToWorld(windowPoint);
        const int count = Physics::OverlapPoint(point, {}, found);
        for (Collider* collider : std::span(found).first(count)) {
            nodes.push_back(&collider->GetNode());
        }

        // Where units overlap, the one whose position is nearest to the pointer is meant.
        std::ranges::sort(nodes, {}, [point](const Node* node) { return Distance(node->Position(), point); });
    }
    return nodes;
}

// Takes a widget's own texts before those of its children, as `Widget::Draw` does. The layout must
// be up to date, since `VisibleRect` does not settle it.
void CollectTexts(UiSystem& ui, Widget& widget, std::vector<UiSystem::ShownText>& texts) {
    Node& node = widget.GetNode();
    if (!node.IsActiveSelf()) {
        return;
    }
    for (const UiComponent* part : widget.Parts()) {
        std::string text = part->IsRunning() ? part->VisibleText() : "";
        if (!text.empty() && ui.VisibleRect(node)) {
            texts.push_back({&node, std::move(text)});
        }
    }
    for (Widget* child : widget.Children()) {
        CollectTexts(ui, *child, texts);
    }
}

} // namespace

UiSystem::UiSystem() : _router(std::make_unique<PointerRouter>(*this)) {
    // The input must have begun its frame before it is read here, so it has to listen first.
    Service<Input>();
    Engine::Current().On(Phase::Input).Add(this, &UiSystem::HandleInput);
    Engine::Current().On(Phase::Layout).Add(this, &UiSystem::LayoutNow);
    Service<Renderer>().drawOverlay.Add(this, &UiSystem::Draw);
}

// Defined here, where `PointerRouter` is a complete type, which the `unique_ptr` needs to delete
// it.
UiSystem::~UiSystem() = default;

// The smaller ratio wins, so the reference size always fits and the other side gains units. With a
// reference of 1000 by 500, a window of 2000 by 2000 gives min(2, 4) = 2 and a canvas of 1000 by
// 1000. A side of 0 counts as one pixel, which keeps the scale above 0 for the division in
// `CanvasSize`.
float UiSystem::Scale() const {
    const Vec2 window = Service<Window>().Size();
    return std::min(std::max(window.x, 1.0f) / Canvas::ReferenceSize.x,
                    std::max(window.y, 1.0f) / Canvas::ReferenceSize.y);
}

Vec2 UiSystem::CanvasSize() const {
    return Service<Window>().Size() / Scale();
}

// The canvas origin lies in the middle of the window, so a canvas 1000 wide runs from -500 to 500.
Affine UiSystem::CanvasToWindow() const {
    const float scale = Scale();
    return {{scale, 0}, {0, scale}, Service<Window>().Size() / 2};
}

void UiSystem::Add(Canvas& canvas) {
    // `upper_bound` puts a canvas after those of equal order, so the one added later is in front.
    // The search needs the list to stay sorted.
    _canvases.insert(std::ranges::upper_bound(_canvases, canvas.Order(), {}, &Canvas::Order), &canvas);
}

void UiSystem::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

void UiSystem::LayoutNow() {
    // Walks by index, since layout can run code that changes the tree, and a canvas added then
    // would invalidate iterators.
    for (std::size_t i = 0; i < _canvases.size(); ++i) {
        _canvases[i]->GetWidget().LayoutNow();
    }
}

void UiSystem::Draw(DrawList* list) {
    // Catches what has changed since the layout phase; the screens passed on below also rely on
    // these positions.
    LayoutNow();
    list->SetView(CanvasToWindow());
    for (Canvas* canvas : _canvases) {
        canvas->GetWidget().Draw(*list);
    }
    PassScreensToRenderer();
}

void UiSystem::AddScreen(Widget& panel) {
    _screens.emplace_back(panel);
}

void UiSystem::PassScreensToRenderer() {
    // Dead references must go first, as the loop below dereferences each one.
    std::erase_if(_screens, [](const Ref<Widget>& panel) { return !panel; });
    // The list is kept between frames, so that a steady frame allocates nothing.
    _screenRects.clear();
    const Affine toWindow = CanvasToWindow();
    for (const Ref<Widget>& panel : _screens) {
        if (panel->GetNode().IsActiveInHierarchy() && panel->Alpha() > 0) {
            _screenRects.push_back(toWindow.Bounds(panel->CanvasRect()));
        }
    }
    Service<Renderer>().SetScreens(_screenRects);
}

void UiSystem::HandleInput() {
    Input& input = Service<Input>();

    // The key that ends an edit still belongs to the field, so the keyboard is given back only a frame later.
    input.SetKeyboardCaptured(bool(_focused));
    for (const InputEvent& event : input.Events()) {
        switch (event.kind) {
            case InputEvent::Kind::KeyUp:
                break;
            case InputEvent::Kind::KeyDown:
                // Asked anew for each event, because an earlier one in the same frame may have
                // moved the focus.
                if (_focused) {
                    EndTyping(event);
                } else if (event.key == Key::Escape && !event.repeat) {
                    // Repeats are ignored, so holding Escape closes one window and not the whole
                    // stack.
                    CloseFront();
                }
                break;
            case InputEvent::Kind::Text:
            case InputEvent::Kind::Composition:
                if (_focused) {
                    _focused->HandleTyping(event);
                }
                break;
            default:
                _router->Handle(event);
        }
    }
}

void UiSystem::EndTyping(const InputEvent& event) {
    // Escape leaves the field; in a window that Escape would close, it closes that window too, as a dialog's field
    // must not keep the dialog open.
    Button* cancel = event.key == Key::Escape && !event.repeat ? FrontCancel() : nullptr;
    // Fetched before the key is handled, as that may end the edit and leave `_focused` null.
    Node& field = _focused->GetNode();
    _focused->HandleTyping(event);
    // For any key but a first press of Escape `cancel` is null, and the key does nothing beyond
    // the field.
    if (cancel && IsFieldsCancel(field, *cancel)) {
        cancel->Click();
    }
}

Button* UiSystem::FrontCancel() const {
    for (Canvas* canvas : _canvases | std::views::reverse) {
        // Qualified, because the member of the same name hides the free function.
        if (Button* cancel = solvarin::FrontCancel(canvas->GetWidget())) {
            return cancel;
        }
    }
    return nullptr;
}

void UiSystem::CloseFront() {
    if (Button* cancel = FrontCancel()) {
        cancel->Click();
    }
}

void UiSystem::SetFocus(InputField* field) {
    // The focus is switched before anyone is told, so both callbacks already see the new field.
    InputField* previous = std::exchange(_focused, field).Get();
    if (previous == field) {
        return;
    }
    // A new field captures the keyboard at once. Losing the focus leaves the capture alone until
    // the next `HandleInput`. Going from one field to another starts text input anew without
    // stopping it in between.
    if (field) {
        Service<Input>().SetKeyboardCaptured(true);
        Service<Window>().StartTextInput(CanvasToWindow().Bounds(field->GetWidget().CanvasRect()));
        field->OnFocusChanged();
    } else {
        Service<Window>().StopTextInput();
    }
    if (previous) {
        previous->OnFocusChanged();
    }
}

// With `stopAt`, the result holds just what lies in front of that node; empty means that nothing
// covers it there.
std::vector<Node*> UiSystem::WidgetsAt(Vec2 windowPoint, const Node* stopAt) {
    LayoutNow();
    std::vector<Node*> hits;
    for (Canvas* canvas : _canvases | std::views::reverse) {
        if (!CollectHits(canvas->GetWidget(), ToCanvas(windowPoint), stopAt, hits)) {
            break;
        }
    }
    return hits;
}

Node* UiSystem::HitTest(Vec2 windowPoint) {
    // A widget that blocks shuts out the world behind it, even when it has no handler of its own.
    if (const std::vector<Node*> widgets = WidgetsAt(windowPoint); !widgets.empty()) {
        return widgets.front();
    }
    for (Node* node : CollidersAt(windowPoint)) {
        // The handler may sit on an ancestor, but the collider's own node is returned.
        if (PointerRouter::PressTarget(node)) {
            return node;
        }
    }
    return nullptr;
}

std::vector<Node*> UiSystem::HitTestAll(Vec2 windowPoint) {
    std::vector<Node*> hits = WidgetsAt(windowPoint);
    std::ranges::copy(CollidersAt(windowPoint), std::back_inserter(hits));
    return hits;
}

bool UiSystem::IsOverWidget(Vec2 windowPoint) {
    return !WidgetsAt(windowPoint).empty();
}

std::vector<UiSystem::ShownText> UiSystem::VisibleTexts() {
    LayoutNow();
    std::vector<ShownText> texts;
    for (Canvas* canvas : _canvases) {
        CollectTexts(*this, canvas->GetWidget(), texts);
    }
    return texts;
}

std::optional<Rect> UiSystem::VisibleRect(Node& node) {
    const Widget* widget = node.GetComponent<Widget>();
    if (!widget || !node.IsActiveInHierarchy() || !node.GetComponentInParent<Canvas>()) {
        return std::nullopt;
    }
    Rect rect = widget->CanvasRect().Intersection(Rect::FromCenter({}, CanvasSize()));
    // Starts at the widget itself, so its own alpha and clip count too.
    for (const Widget* outer = widget; outer; outer = outer->Parent()) {
        if (outer->Alpha() == 0) {
            return std::nullopt;
        }
        if (outer->Clips()) {
            // For a turned widget this is the upright box round its clip, the same one that
            // `DrawContents` clips to.
            rect = rect.Intersection(outer->GetNode().WorldTransform().Bounds(outer->ClipRect()));
        }
    }
    return rect.IsEmpty() ? std::nullopt : std::optional(CanvasToWindow().Bounds(rect));
}

std::optional<Vec2> UiSystem::TapPoint(Node& node) {
    LayoutNow();
    const std::optional<Rect> rect = VisibleRect(node);
    if (!rect) {
        return std::nullopt;
    }
    // The middle first; a backdrop, say, is free only near its edges.
    constexpr std::array Fractions{0.5f, 0.25f, 0.75f, 0.02f, 0.98f};
    // Tries up to 25 points, row by row from the middle one. In a rectangle at (100, 200) of 40 by
    // 20 the first is (120, 210) and the next (110, 210).
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            const Vec2 point = rect->min + rect->Size() * Vec2{x, y};
            if (WidgetsAt(point, &node).empty()) {
                return point;
            }
        }
    }
    return std::nullopt;
}

void UiSystem::Reveal(Node& node) {
    const Widget* widget = node.GetComponent<Widget>();
    // Works from the innermost scroll view outwards; a node without a widget is left as it is.
    for (Node* outer = node.Parent(); widget && outer; outer = outer->Parent()) {
        if (auto* view = outer->GetComponent<ScrollView>()) {
            view->Reveal(*widget);
        }
    }
}

} // namespace solvarin
