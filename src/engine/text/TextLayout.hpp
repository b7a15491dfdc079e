#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Math.hpp"
#include "engine/text/Fonts.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

class DrawList;

enum class TextAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

struct TextGradient {
    Color top;
    Color bottom;
};

/// What decides where the letters stand. Lengths are in the units of the box.
struct TextStyle {
    float size = 20;
    float minSize = 0; ///< When above zero, a text that overflows its box shrinks, down to this size.
    bool bold = false;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    bool keepsLastWordCompany =
        true;              ///< A wrapped text's last line never holds one word that the lines above could join.
    bool ellipsis = false; ///< What still overflows is cut off with "…".
    bool markup = true;    ///< Whether tags are read; see Markup.hpp.
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// How the letters are coloured. Changing it needs no new layout.
struct TextPaint {
    Color color;                          ///< Of letters outside colour tags; its alpha fades everything.
    std::optional<TextGradient> gradient; ///< Multiplies the colour, from the top to the bottom of each line.
    float outlineWidth = 0;
    Color outlineColor = Colors::Black;
};

/// A text broken into lines within a box, ready to be measured, drawn and pointed at. Positions count from the box's
/// lower left corner, y up; indices are byte offsets into the text as given.
class TextLayout {
public:
    /// For a side of the box that has no limit. The text's own extent then serves as that side.
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    /// Lays the text out; returns at once when nothing has changed.
    void Set(std::string_view text, const TextStyle& style, Vec2 box = {Unbounded, Unbounded});

    /// The size that a text wants when it may be `maxWidth` wide.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = Unbounded);

    /// The extent of the lines. An empty text is one line high.
    Vec2 Size() const { return _size; }

    /// The font size after shrinking.
    float FontSize() const { return _fontSize; }
    /// Whether the text would not fit its box even at its smallest size, so that it is cut off or spills over.
    bool IsCut() const { return _cut; }
    float LineHeight() const;
    size_t LineCount() const { return _lines.size(); }

    /// The first byte past what drawing reads of the layout itself, from its start; a tagged colour aside.
    const void* EndOfDrawn() const { return &_colors; }

    /// Starts fetching what drawing reads of the lines and letters, which a frame's texts have out of the caches.
    void Prefetch() const;

    /// Draws the text with the box's lower left corner at `origin`.
    void Draw(DrawList& list, const Affine& transform, Vec2 origin, const TextPaint& paint) const;

    /// The caret before the letter at `index`: a rectangle of no width, as high as the line.
    Rect CaretAt(size_t index) const;

    /// The caret position nearest to a point.
    size_t IndexAt(Vec2 point) const;

    /// Replaces `rects` with one rectangle for each line of the selection.
    void SelectionRects(size_t begin, size_t end, std::vector<Rect>& rects) const;

    /// The id of the `<link=id>` under a point. Links are drawn underlined.
    std::optional<std::string_view> LinkAt(Vec2 point) const;

private:
    /// What differs from one letter to the next; what the glyph looks like, the fonts keep once for all its letters.
    struct Letter {
        char32_t code;
        uint32_t index;
        uint32_t glyph;
        float advance; ///< At font size 1.
        float x;
        int link;       ///< Into `_links`, or -1.
        uint16_t color; ///< Into `_colors` counting from 1, or 0 for the paint's colour.
        bool bold;
    };

    /// What drawing reads of a letter, apart from the rest, since a frame reads every text's letters cold: the
    /// smaller they are, the fewer lines it waits for: four to a line. With the glyph, since a text whose look changes,
    /// as a number that grows while it rises, asks for every letter's image anew. Made from the letters whenever they
    /// are arranged.
    struct DrawnLetter {
        float x;
        /// Where the fonts keep the glyph's image in the look of each pass that last drew it (`_drawnIn`), so that a
        /// steady text looks up no glyph. One whose slot the atlas no longer holds is asked for again.
        mutable std::array<Fonts::ImageId, 2> images{Fonts::NoImage, Fonts::NoImage};
        uint32_t glyph;
        uint16_t color; ///< As the letter's.
        bool bold;
        bool blank; ///< A space or a line's end, which draws nothing.
    };

    /// Of 20 bytes, so that the layout can keep its first line beside what drawing reads of it (`_firstLine`).
    struct Line {
        uint32_t begin;
        uint32_t end;
        float width;
        float left;
        float top;
    };

    void ReadLetters();
    void BreakLines();
    void BreakLines(float limit);
    bool StrandsLastWord() const;
    void GiveLastWordCompany();
    bool Overflows() const;
    void ShrinkToFit();
    void CutOverflow();
    void Arrange();
    /// The first pass draws the outlines, the second the letters.
    void DrawPass(DrawList& list, const Affine& transform, Vec2 origin, const TextPaint& paint, size_t pass,
                  Fonts::Rendition rendition) const;
    /// Links are underlined in the colour of their first letter.
    void UnderlineLinks(DrawList& list, const Affine& transform, const Line& line, Vec2 pen,
                        const TextPaint& paint) const;
    /// The colour that tags gave the letter, or none.
    const Color* ColorOf(uint16_t color) const { return color == 0 ? nullptr : &_colors[color - 1]; }
    size_t LetterAt(size_t index) const;
    float PenAt(const Line& line, size_t letter) const;
    const Line& LineAt(float y) const;

    /// A rendition in 16 bits a side, since the glyphs' sizes stay far below that: the two looks then take a quarter
    /// of a line.
    struct Look {
        uint16_t size = 0;
        uint16_t outlineHalves = 0;
        uint32_t imageGeneration = 0;

        bool operator==(const Look&) const = default;
    };

    // What drawing reads comes first, so that a text's owner can have it fetched ahead (`EndOfDrawn`).
    float _fontSize = 0;
    Vec2 _size;
    std::vector<DrawnLetter> _drawn;
    std::vector<Line> _lines;
    /// The look in which each pass last drew the letters, and which images of the fonts it found; of size 0 before the
    /// first drawing.
    mutable std::array<Look, 2> _drawnIn{};
    /// `_lines`' first, which drawing reads here: most texts have one line, and their drawing then reads nothing from
    /// memory of their own but the layout and the letters.
    Line _firstLine{};
    std::vector<std::string> _links;
    /// The colours of the tags, each once for a run of letters.
    std::vector<Color> _colors;
    std::vector<Letter> _letters;
    std::string _text;
    TextStyle _style;
    Vec2 _box;
    bool _cut = false;
};

} // namespace solvarin
