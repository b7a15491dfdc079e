/*
 * Turns pointer events and calls from code into clicks, and shows a button's state by tint, sprite
 * and glow. The pointer handlers keep the pressed and hovered flags; `UpdateLook` derives tint and
 * sprite from the state, while `Draw` reads the hovered flag itself. Clicks from the pointer and
 * from code both end in `Click`, where a subclass's `Activate` runs before the listeners.
 * `Configure` builds the icon and caption that the other methods work on.
 */
#include "engine/widgets/controls/Button.hpp"

#include "engine/Engine.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/templates/Element.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "engine/widgets/layout/Layout.hpp"

namespace solvarin {
namespace {

constexpr Color PressedTint{0.84f, 0.82f, 0.8f};
constexpr Vec2 PressedShift{0, -2};
constexpr float HoverGlow = 0.1f;
constexpr float IconGap = 8;
constexpr float IconSizeBesideCaption = 28;

} // namespace

void Button::Configure(const Element& element) {
    Control::Configure(element);
    _selected = element.Bool("selected");
    _reacts = element.Bool("react", true);
    _cancels = element.Bool("cancel");
    _normalSprite = SpriteAttribute(element);
    _selectedSprite = SpriteAttribute(element, "selectedSprite");
    _disabledSprite = SpriteAttribute(element, "disabledSprite");
    if (_normalSprite || _selectedSprite) {
        _background = Image::BackgroundOf(GetNode());
    }
    AddContent(element);
}

void Button::AddContent(const Element& element) {
    const bool hasIcon = !element.Text("icon").empty();
    // An empty `text` still makes a label, so that `SetText` has one to fill later; an empty
    // `icon` makes no image.
    const bool hasCaption = element.Has("text");
    Node* holder = &GetNode();
    Row* row = nullptr;
    if (hasIcon && hasCaption) {
        holder = &Node::Create("Content", holder);
        row = &holder->AddComponent<Row>();
        row->SetGap(IconGap);
    }
    if (hasIcon) {
        AddIcon(element, *holder, hasCaption);
    }
    if (hasCaption) {
        _caption = Node::Create("Text", holder).AddComponent<Label>();
        _caption->ReadLook(element);
        _caption->SetText(element.Text("text"));
    }
    // Waits for `ReadLook`, as the alignment comes from the caption's style. A row exists only
    // along with a caption, so `_caption` is set here.
    if (row) {
        row->SetAlignment(_caption->Style().align == TextAlign::Left ? 0 : 0.5f, 0.5f);
    }
}

void Button::AddIcon(const Element& element, Node& parent, bool besideCaption) {
    _icon = Node::Create("Icon", &parent).AddComponent<Image>();
    _icon->SetSprite(SpriteAttribute(element, "icon"));
    // A lone icon without `iconSize` gets no size here, so its extents are left to the layout.
    if (besideCaption || element.Has("iconSize")) {
        _icon->GetWidget().SetSize(element.Vector("iconSize", {IconSizeBesideCaption, IconSizeBesideCaption}));
    }
}

Label& Button::Caption() const {
    Label* label = _caption ? _caption.Get() : GetNode().GetComponentInChildren<Label>();
    if (!label) {
        throw std::logic_error(GetNode().Path() + " has no caption");
    }
    return *label;
}

void Button::SetText(std::string_view markup) {
    Caption().SetText(markup);
}

void Button::SetSprite(Asset<Sprite> sprite) {
    _normalSprite = std::move(sprite);
    _background = Image::BackgroundOf(GetNode());
    // Set directly, since `UpdateLook` leaves the image alone when there is no selected or
    // disabled sprite.
    _background->SetSprite(_normalSprite);
    UpdateLook();
}

void Button::SetSelected(bool selected) {
    _selected = selected;
    UpdateLook();
}

void Button::Click() {
    if (IsInteractable() && IsRunning()) {
        Activate();
        UiSystem& ui = Service<UiSystem>();
        // A press may press another, which is pressing until it returns.
        const Ref<Node> outer = std::exchange(ui._pressing, Ref<Node>(GetNode()));
        Clicked.Invoke();
        ui._pressing = outer;
    }
}

void Button::OnDisable() {
    // The events that would clear these flags may not come while the button is off; if kept, they
    // would bring it back looking pressed.
    _pressed = false;
    _hovered = false;
    UpdateLook();
}

void Button::OnPointerDown(const PointerEvent& event) {
    _pressed = Accepts(event);
    UpdateLook();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    _pressed = false;
    UpdateLook();
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) {
        // Raised for the pointer's clicks but not for `Click` called from code. `Click` then
        // checks the state anew, as these listeners may have switched the button off.
        Service<UiSystem>().Tapped.Invoke();
        Click();
    }
}

void Button::OnPointerEnter(const PointerEvent& /*event*/) {
    _hovered = true;
}

void Button::OnPointerExit(const PointerEvent& /*event*/) {
    _hovered = false;
}

void Button::UpdateLook() {
    if (_pressed && _reacts && IsInteractable()) {
        GetWidget().SetEmphasis(PressedTint, PressedShift);
    } else {
        Control::UpdateLook();
    }

    // With only one sprite there is nothing to swap, and the owner may set the image's own.
    if (!_background || (!_selectedSprite && !_disabledSprite)) {
        return;
    }
    if (!IsInteractable() && _disabledSprite) {
        _background->SetSprite(_disabledSprite);
    } else {
        // Disabled goes before selected, and a selected button without a sprite for it keeps the
        // normal one.
        _background->SetSprite(_selected && _selectedSprite ? _selectedSprite : _normalSprite);
    }
}

void Button::Draw(DrawList& list, const Affine& /*transform*/, const Rect& /*rect*/) {
    if (_hovered && _reacts && IsInteractable() && _background && _background->IsRunning()) {
        _background->DrawGlow(list, HoverGlow);
    }
}

} // namespace solvarin
