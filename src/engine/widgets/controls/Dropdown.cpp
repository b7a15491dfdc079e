/*
 * Unfolds a list of options on a click and makes the chosen one the button's caption.
 * `Button::Click` calls `Activate`, which builds the list from templates; an option's click goes
 * to `Choose`, which folds the list and sets the value. `_list` is emptied on folding, and the
 * value is an index into the options, or 0 when there are none.
 */
#include "engine/widgets/controls/Dropdown.hpp"

#include "engine/Engine.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "engine/widgets/layout/ScrollView.hpp"

namespace solvarin {
namespace {

constexpr std::string_view ListTemplate = "Theme/DropdownList";
constexpr std::string_view OptionTemplate = "Theme/DropdownOption";
constexpr Vec2 ArrowSize{22, 22};
constexpr Vec2 ArrowOffset{-12, 0};

} // namespace

void Dropdown::Configure(const Element& element) {
    Button::Configure(element);
    auto& arrow = Node::Create("Arrow", &GetNode()).AddComponent<Image>();
    arrow.SetSprite(SpriteAttribute(element, "arrow"));
    arrow.GetWidget().SetPlacement({.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .offset = ArrowOffset, .anchored = true});
    arrow.GetWidget().SetSize(ArrowSize);

    for (const Element& child : element.children) {
        if (child.tag == "option") {
            _options.emplace_back(child.RequiredText("text"));
        }
    }
    // Comes last, because the index is clamped to the options just read.
    SetValueSilently(element.Int("value"));
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Fold();
    _options = std::move(options);
    SetValueSilently(0);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueSilently(index);
    if (_value != before) {
        ValueChanged.Invoke(_value);
    }
}

void Dropdown::SetValueSilently(int index) {
    // With three options 7 becomes 2 and -4 becomes 0; with none the inner result is -1, which the
    // outer limit raises to 0.
    _value = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Fold();
}

void Dropdown::Activate() {
    if (_list || _options.empty()) {
        return;
    }
    _list = Templates::Instantiate(ListTemplate, &GetNode());
    // Looked up before the options are added, which are buttons too.
    _list->GetComponentInChildren<Button>()->Clicked.Add(this, &Dropdown::Fold);
    auto& view = *_list->GetComponentInChildren<ScrollView>();
    Node& options = view.GetNode().Child(0);
    for (int i = 0; i < static_cast<int>(_options.size()); ++i) {
        auto& option = Templates::Instantiate<Button>(OptionTemplate, &options);
        option.SetText(_options[i]);
        option.SetSelected(i == _value);
        option.Clicked.Add(this, [this, i] { Choose(i); });
    }

    // The list hangs below the button, or stands above it when it would run off the screen.
    const Rect button = GetWidget().CanvasRect();
    const Rect screen = Rect::FromCenter({}, Service<UiSystem>().CanvasSize());
    // On a screen 600 high the lower edge is at -300; a button whose lower edge is at -100 leaves
    // 200, so a list of 250 opens upwards.
    const float roomBelow = button.min.y - screen.min.y;
    const bool opensDown = view.GetWidget().PreferredHeight(button.Width()) <= roomBelow;
    view.GetWidget().SetPlacement({.width = {Extent::Mode::Fixed, button.Width()},
                                   .height = {Extent::Mode::Content},
                                   .pivot = {0.5f, opensDown ? 1.0f : 0.0f},
                                   .offset = {button.Center().x, opensDown ? button.min.y : button.max.y},
                                   .anchored = true});
    // The options' node must be empty in the template, or child and option indices would not
    // match.
    view.Reveal(Widget::Of(options.Child(_value)));
}

void Dropdown::Choose(int index) {
    // Folding first lets a listener of `ValueChanged` find the list closed.
    Fold();
    SetValue(index);
}

void Dropdown::Fold() {
    if (Node* list = std::exchange(_list, nullptr).Get()) {
        list->SetActive(false);
        list->Destroy();
    }
}

} // namespace solvarin
