#pragma once

#include "engine/assets/Assets.hpp"
#include "engine/base/Event.hpp"
#include "engine/widgets/controls/Control.hpp"

namespace solvarin {

class Image;
class Label;
class Sprite;

/// `btnSend->Clicked.Add(this, &PopupSendGift::Send);`
class Button : public Control {
public:
    Event<> Clicked;

    /// Acts as though the player had clicked, unless the button is hidden or not interactable.
    void Click();

    /// The look of the current tab or the chosen entry.
    bool IsSelected() const { return _selected; }
    void SetSelected(bool selected);

    /// The label made from `text`, or else the first one inside the button. Throws when there is none.
    Label& Caption() const;
    void SetText(std::string_view markup);

    /// The image made from `icon`. Throws when there is none.
    Image& Icon() const { return *_icon; }

    /// Whether Escape presses it when it is the front-most such button on show (`cancel="true"`).
    bool IsCancel() const { return _cancels; }
    /// For a button that only some uses of a window make its close button.
    void SetCancel(bool cancels) { _cancels = cancels; }

    /// Replaces the background of the normal look.
    void SetSprite(Asset<Sprite> sprite);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void Configure(const Element& element) override;
    void OnDisable() override;
    void Draw(DrawList& list, const Affine& transform, const Rect& rect) override;
    void UpdateLook() override;

    /// What a click does before the listeners hear of it.
    virtual void Activate() {}

private:
    void AddContent(const Element& element);
    void AddIcon(const Element& element, Node& parent, bool besideCaption);

    Asset<Sprite> _normalSprite;
    Asset<Sprite> _selectedSprite;
    Asset<Sprite> _disabledSprite;
    LastingRef<Image> _background;
    LastingRef<Image> _icon;
    LastingRef<Label> _caption;
    bool _selected = false;
    bool _pressed = false;
    bool _hovered = false;
    bool _reacts = true; ///< Whether pressing and hovering show.
    bool _cancels = false;
};

} // namespace solvarin
