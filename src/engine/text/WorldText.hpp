#pragma once

#include "engine/render/Drawable.hpp"
#include "engine/text/TextLayout.hpp"

#include <limits>
#include <string>

namespace solvarin {

class WorldText;

/// Hears of the end of the texts that it watches, by whatever path they go: for a list that keeps texts over many
/// frames and would otherwise ask a handle of each, in every frame, whether it still lives.
class TextWatcher {
public:
    virtual void Forget(const WorldText& text) = 0;

protected:
    ~TextWatcher() = default;
};

/// A text in the world; its alignment says which of its points sits on the node (the centre by default).
/// Attributes: `text`, `width` (where it wraps) and those of TextAttributes.hpp, all in world units.
class WorldText : public Drawable {
public:
    WorldText();
    ~WorldText() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// Whether `Text()` says anything, read beside what the collection and drawing read, where the text itself lies
    /// far down the object: for a plate, which leaves out its empty texts in every frame.
    bool HasText() const { return _hasText; }
    /// Asks for the line that `HasText` reads, for a walk over many texts a few ahead of their turn.
    void PrefetchHasText() const { Prefetch(&_hasText); }

    /// Has `watcher` hear of this text's end, in place of the one before; null for none.
    void SetWatcher(TextWatcher* watcher) { _watcher = watcher; }

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);

    void SetGradient(const std::optional<TextGradient>& gradient) { _textPaint.gradient = gradient; }
    void SetOutline(float width, Color color);

    /// The extent of the text around the node: what a speech bubble has to hold.
    Rect LocalBounds() const;

    void Draw(DrawList& list) override;

protected:
    void Configure(const Element& element) override;
    Rect MeasureBounds() const override;

private:
    void PrefetchDrawing() const override { _layout.Prefetch(); }
    /// Lays out only when asked, so that a text which changes unseen costs nothing.
    const TextLayout& Layout() const;
    Vec2 Anchor() const;
    /// Works out `_reach` and `_local` again after the text or its style changed.
    void KnowExtent() const;

    static constexpr float Unmeasured = std::numeric_limits<float>::quiet_NaN();

    // What measuring reads begins a cache line of its own: the texts of a crowd move in every frame, so the collection
    // of the visible drawables measures them anew, and the drawable's own fields end a little into the line before,
    // which three fields that only drawing, laying out and the plates read fill. What drawing reads follows, up to the
    // layout's letters and lines, and the texts themselves, which only laying out reads, come last.
    mutable bool _stale = true;
    float _width = TextLayout::Unbounded;
    bool _hasText = false;
    /// `_local` with room for the style's outline and glow; not a number until worked out.
    alignas(64) mutable Rect _reach{{Unmeasured, Unmeasured}, {Unmeasured, Unmeasured}};
    mutable Rect _local;
    TextStyle _style;
    TextPaint _textPaint;
    mutable TextLayout _layout;
    std::string _text;
    /// Read only as the text goes.
    TextWatcher* _watcher = nullptr;
};

} // namespace solvarin
