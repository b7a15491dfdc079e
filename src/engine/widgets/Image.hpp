#pragma once

#include "engine/assets/Assets.hpp"
#include "engine/widgets/UiComponent.hpp"

namespace solvarin {

class Sprite;

/// A picture: plain, nine-sliced, tiled or partly filled. Without a sprite it shows nothing.
class Image : public Graphic {
public:
    /// How a sprite without borders meets a rectangle of another shape.
    enum class Fit { Contain, Cover, Stretch, Tile };
    enum class FillMethod { None, Horizontal, Vertical, Radial };

    /// The node's image, added behind its other components if there is none.
    static Image& BackgroundOf(Node& node);

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite);
    void LoadSprite(std::string_view path);

    /// The share that shows, 0 to 1, when the image has a fill method.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetFillMethod(FillMethod method, bool reverse = false);

    void SetFit(Fit fit) { _fit = fit; }

    /// Makes the widget as large as the sprite.
    void SetNativeSize();

    /// Paints the picture once more as light, for a highlight.
    void DrawGlow(DrawList& list, float strength) const;

protected:
    void Configure(const Element& element) override;
    void Draw(DrawList& list, const Affine& transform, const Rect& rect) override;
    float NaturalWidth() override;
    float NaturalHeight(float width) override;

private:
    void DrawPicture(DrawList& list, const Affine& transform, const Rect& rect, Color color, bool additive) const;
    Rect Fitted(const Rect& rect) const;

    Asset<Sprite> _sprite;
    Asset<Sprite> _track;
    Fit _fit = Fit::Contain;
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1;
    float _borderScale = 1;
    bool _reverse = false;
    bool _additive = false;
    bool _isBackground = false;
};

} // namespace solvarin
