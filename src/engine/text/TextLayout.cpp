#include "engine/text/TextLayout.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Prefetch.hpp"
#include "engine/render/Atlas.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/text/Markup.hpp"
#include "engine/text/Utf8.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace solvarin {
namespace {

constexpr char32_t Ellipsis = U'…';
constexpr char32_t FirstCombining = 0x300;

/// No screen shows more; a longer text from outside is cut here rather than allowed to stall the frame.
constexpr size_t MostLetters = 20000;
// A letter's colour is kept as an index, of at most one for each letter.
static_assert(MostLetters < 0xFFFF);

/// As a part of the font size. It lets a text fit the box that it was measured for, rounding notwithstanding.
constexpr float Tolerance = 0.01f;

constexpr int ShrinkingSteps = 7;
/// Longer texts are left as they wrap: a last word alone matters little under many lines, and the search costs.
constexpr size_t MostLinesToBalance = 6;
constexpr int BalancingSteps = 7;
/// A wrapped last line narrower than this part of the line above it is balanced as a word alone would be.
constexpr float ShortLastLine = 0.3f;
constexpr float SmallestPixels = 2;
constexpr std::size_t CacheLine = 64;
/// The letters' bytes that drawing fetches before it reads any: a short name. A pass then keeps fetching so far ahead
/// of the letter that it draws.
constexpr std::size_t LettersFetchedAhead = 8 * CacheLine;
constexpr float WidestOutline = 0.3f;

bool IsInvisible(char32_t code) {
    const bool control = code < U' ' || (code >= 0x7F && code < 0xA0);
    const bool zeroWidth = (code >= 0x200B && code <= 0x200F) || code == 0xFE0F || code == 0xFEFF;
    return (control && code != U'\n') || zeroWidth;
}

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\n';
}

/// The letter with the accent on it; the letter alone when no such one exists.
char32_t WithAccent(char32_t letter, char32_t accent) {
    const char32_t pair[] = {letter, accent};
    const std::u32string composed = Utf8::Decode(Utf8::Compose(Utf8::Encode({pair, 2})));
    return composed.size() == 1 ? composed[0] : letter;
}

/// Packs the colours of a text's letters, which mostly share them, only when one differs from the letter's before.
class ColorPacker {
public:
    explicit ColorPacker(const DrawList& list) : _list(list) {}

    uint32_t operator()(const Color& color) {
        // Bit for bit, so that a colour which is not a number is packed as it always was.
        if (!_known || std::memcmp(&color, &_color, sizeof(Color)) != 0) {
            _known = true;
            _color = color;
            _packed = _list.Packed(color);
        }
        return _packed;
    }

private:
    const DrawList& _list;
    bool _known = false;
    Color _color;
    uint32_t _packed = 0;
};

/// The tags in force at some point of a text.
class TagState {
public:
    void Apply(const Markup::Token& tag, std::vector<std::string>& links) {
        using Kind = Markup::Token::Kind;
        switch (tag.kind) {
            case Kind::BeginColor:
                _colors.push_back(tag.color);
                break;
            case Kind::EndColor:
                _colors.resize(std::max<size_t>(_colors.size(), 1) - 1);
                break;
            case Kind::BeginBold:
                ++_boldDepth;
                break;
            case Kind::EndBold:
                _boldDepth = std::max(_boldDepth - 1, 0);
                break;
            case Kind::BeginLink:
                _link = static_cast<int>(links.size());
                links.emplace_back(tag.link);
                break;
            case Kind::EndLink:
                _link = -1;
                break;
            case Kind::Letter:
                break;
        }
    }

    std::optional<Color> CurrentColor() const { return _colors.empty() ? std::nullopt : std::optional(_colors.back()); }
    bool IsBold() const { return _boldDepth > 0; }
    int Link() const { return _link; }

private:
    std::vector<Color> _colors;
    int _boldDepth = 0;
    int _link = -1;
};

} // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    if (!_lines.empty() && box == _box && style == _style && text == _text) {
        return;
    }
    _text = text;
    _style = style;
    _box = box;
    _fontSize = style.size;
    ReadLetters();
    BreakLines();
    if (style.minSize > 0 && style.minSize < style.size && Overflows()) {
        ShrinkToFit();
    }
    if (style.wrap && style.keepsLastWordCompany) {
        GiveLastWordCompany();
    }
    _cut = Overflows();
    if (style.ellipsis && _cut) {
        CutOverflow();
    }
    Arrange();
    _drawnIn = {};
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    TextLayout layout;
    layout.Set(text, style, {maxWidth, Unbounded});
    return layout.Size();
}

float TextLayout::LineHeight() const {
    return _fontSize * Fonts::LineHeight;
}

void TextLayout::ReadLetters() {
    _letters.clear();
    _colors.clear();
    _links.clear();
    // A letter takes a byte of the text at least, so this is room enough for all of them and, for most texts, no more.
    _letters.reserve(std::min<size_t>(_text.size(), MostLetters));
    TagState tags;
    for (size_t index = 0; index < _text.size() && _letters.size() < MostLetters;) {
        const auto start = static_cast<uint32_t>(index);
        const Markup::Token token =
            _style.markup ? Markup::Next(_text, index) : Markup::Token{.letter = Utf8::Next(_text, index)};
        const char32_t code = token.letter == U'\t' ? U' ' : token.letter;
        if (token.kind != Markup::Token::Kind::Letter) {
            tags.Apply(token, _links);
        } else if (code >= FirstCombining && Utf8::IsCombining(code)) {
            if (!_letters.empty()) {
                _letters.back().code = WithAccent(_letters.back().code, code);
            }
        } else if (!IsInvisible(code)) {
            uint16_t color = 0;
            if (const std::optional<Color> tagged = tags.CurrentColor()) {
                // Bit for bit, so that a colour which is not a number is kept as it came.
                if (_colors.empty() || std::memcmp(&_colors.back(), &*tagged, sizeof(Color)) != 0) {
                    _colors.push_back(*tagged);
                }
                color = static_cast<uint16_t>(_colors.size());
            }
            _letters.push_back({.code = code,
                                .index = start,
                                .link = tags.Link(),
                                .color = color,
                                .bold = _style.bold || tags.IsBold()});
        }
    }

    Fonts& fonts = Service<Fonts>();
    for (Letter& letter : _letters) {
        if (letter.code != U'\n') {
            const Fonts::Metrics metrics = fonts.MetricsOf(letter.code, letter.bold);
            letter.glyph = metrics.glyph;
            letter.advance = metrics.advance;
        }
    }
}

void TextLayout::BreakLines() {
    BreakLines(_style.wrap ? _box.x / _fontSize + Tolerance : Unbounded);
}

void TextLayout::BreakLines(float limit) {
    _lines.clear();
    Line line{};
    float pen = 0;
    size_t wordStart = 0;
    float widthBeforeWord = 0;

    const auto endLine = [&](size_t end, float width) {
        _lines.push_back({.begin = line.begin, .end = static_cast<uint32_t>(end), .width = width * _fontSize});
        line = {.begin = static_cast<uint32_t>(end)};
        pen = 0;
    };

    // Spaces at the end of a line hang over its edge: they count for `pen`, but not for the width.
    for (size_t index = 0; index < _letters.size();) {
        const Letter& letter = _letters[index];
        if (letter.code == U'\n') {
            endLine(++index, line.width);
        } else if (letter.code == U' ') {
            pen += letter.advance;
            wordStart = ++index;
            widthBeforeWord = line.width;
        } else if (pen + letter.advance <= limit || index == line.begin) {
            pen += letter.advance;
            line.width = pen;
            ++index;
        } else if (wordStart > line.begin) {
            index = wordStart;
            endLine(index, widthBeforeWord);
        } else {
            endLine(index, line.width);
        }
    }
    endLine(_letters.size(), line.width);

    _size = {std::ranges::max(_lines, {}, &Line::width).width,
             LineHeight() * (1 + static_cast<float>(_lines.size() - 1) * _style.lineSpacing)};
}

bool TextLayout::StrandsLastWord() const {
    if (_lines.size() < 2) {
        return false;
    }
    const Line& last = _lines.back();
    const Line& above = _lines[_lines.size() - 2];
    const auto beginsWord = [this](size_t index) {
        return index > 0 && _letters[index - 1].code == U' ' && !IsBlank(_letters[index].code);
    };
    const auto hasWordBreak = [&](const Line& line) {
        for (size_t index = line.begin + 1; index < line.end; ++index) {
            if (beginsWord(index)) {
                return true;
            }
        }
        return false;
    };
    // A line that ends a paragraph by itself is no stranded word, nor is a word that is the only one above too.
    const bool wrappedHere = last.begin < _letters.size() && _letters[last.begin - 1].code != U'\n';
    // Two short words under a long line are as lost as one.
    const bool alone = !hasWordBreak(last) || last.width < above.width * ShortLastLine;
    return wrappedHere && alone && hasWordBreak(above);
}

void TextLayout::GiveLastWordCompany() {
    if (!std::isfinite(_box.x) || _lines.size() > MostLinesToBalance || !StrandsLastWord()) {
        return;
    }
    // The narrowest lines that are still as many: the words spread evenly, and the last line gets its share.
    const float limit = _box.x / _fontSize + Tolerance;
    const size_t count = _lines.size();
    float fits = limit;
    float tooNarrow = limit / 2;
    for (int step = 0; step < BalancingSteps; ++step) {
        const float middle = (fits + tooNarrow) / 2;
        BreakLines(middle);
        (_lines.size() == count ? fits : tooNarrow) = middle;
    }
    // Centred lines look best spread evenly. Lines that keep to a side stay as long as they can and give the last one
    // only what it needs, so that a paragraph keeps the width of its box and of the paragraphs beside it.
    if (_style.align != TextAlign::Center) {
        float strands = limit;
        for (int step = 0; step < BalancingSteps; ++step) {
            const float middle = (fits + strands) / 2;
            BreakLines(middle);
            (_lines.size() == count && !StrandsLastWord() ? fits : strands) = middle;
        }
    }
    BreakLines(fits);
    if (StrandsLastWord()) {
        BreakLines(limit);
    }
}

bool TextLayout::Overflows() const {
    // A single line may lose the air above and below it.
    const float height = _lines.size() == 1 ? _fontSize : _size.y;
    const float tolerance = Tolerance * _fontSize;
    return _size.x > _box.x + tolerance || height > _box.y + tolerance;
}

void TextLayout::ShrinkToFit() {
    float fits = _style.minSize;
    float overflows = _style.size;
    for (int step = 0; step < ShrinkingSteps; ++step) {
        _fontSize = (fits + overflows) / 2;
        BreakLines();
        (Overflows() ? overflows : fits) = _fontSize;
    }
    _fontSize = fits;
    BreakLines();
}

void TextLayout::CutOverflow() {
    const float furtherLines = (_box.y + Tolerance * _fontSize - LineHeight()) / (LineHeight() * _style.lineSpacing);
    size_t last = 0;
    while (last + 1 < _lines.size() && _lines[last].width <= _box.x && static_cast<float>(last + 1) <= furtherLines) {
        ++last;
    }
    const Line& line = _lines[last];
    if (line.begin == _letters.size() || (last + 1 == _lines.size() && line.width <= _box.x)) {
        return;
    }

    const Fonts::Metrics dots = Service<Fonts>().MetricsOf(Ellipsis, _style.bold);
    size_t end = line.begin;
    float pen = dots.advance;
    for (size_t index = line.begin; index < line.end; ++index) {
        pen += _letters[index].advance;
        if (pen * _fontSize <= _box.x && !IsBlank(_letters[index].code)) {
            end = index + 1;
        }
    }
    Letter mark = _letters[std::min<size_t>(end, line.end - 1)];
    mark.code = Ellipsis;
    mark.glyph = dots.glyph;
    mark.advance = dots.advance;
    mark.bold = _style.bold;
    _letters.resize(end);
    _letters.push_back(mark);
    BreakLines();
}

void TextLayout::Arrange() {
    const Vec2 box{std::isfinite(_box.x) ? _box.x : _size.x, std::isfinite(_box.y) ? _box.y : _size.y};
    const float fromLeft = static_cast<float>(_style.align) / 2;
    const float fromTop = static_cast<float>(_style.verticalAlign) / 2;

    float top = box.y - (box.y - _size.y) * fromTop;
    for (Line& line : _lines) {
        line.left = (box.x - line.width) * fromLeft;
        line.top = top;
        top -= LineHeight() * _style.lineSpacing;

        float pen = line.left;
        for (size_t index = line.begin; index < line.end; ++index) {
            _letters[index].x = pen;
            pen += _letters[index].advance * _fontSize;
        }
    }
    static_assert(sizeof(DrawnLetter) * 4 == CacheLine, "four drawn letters to a line");
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(TextLayout, _colors) <= 2 * CacheLine,
                  "what drawing reads, the first line too, fills two lines");
#pragma clang diagnostic pop
    if (!_lines.empty()) {
        _firstLine = _lines.front();
    }
    _drawn.clear();
    _drawn.reserve(_letters.size());
    for (const Letter& letter : _letters) {
        _drawn.push_back({.x = letter.x,
                          .glyph = letter.glyph,
                          .color = letter.color,
                          .bold = letter.bold,
                          .blank = IsBlank(letter.code)});
    }
}

void TextLayout::Prefetch() const {
    // The first line is kept in the layout.
    if (_lines.size() > 1) {
        solvarin::Prefetch(_lines.data() + 1);
    }
    const auto* letters = reinterpret_cast<const std::byte*>(_drawn.data());
    const std::size_t bytes = std::min(_drawn.size() * sizeof(DrawnLetter), LettersFetchedAhead);
    for (std::size_t offset = 0; offset < bytes; offset += CacheLine) {
        solvarin::Prefetch(letters + offset);
    }
}

void TextLayout::Draw(DrawList& list, const Affine& transform, Vec2 origin, const TextPaint& paint) const {
    // A frame's texts are out of the caches by the time they are drawn: the letters and the lines are fetched at
    // once rather than one after the other, while the look is worked out.
    Prefetch();
    const Affine toWindow = list.View() * transform;
    const float pixels = _fontSize * toWindow.yAxis.Length();
    if (_drawn.empty() || !(pixels >= SmallestPixels) || !(paint.color.a > 0)) {
        return;
    }

    // A text squeezed on one side, as a window unfolds from a line, is drawn from the letters of its wider side: the
    // same letters in every frame of the unfolding, where letters of a new size would be made in each.
    const int size = Fonts::RasterSize(std::max(pixels, _fontSize * toWindow.xAxis.Length()));
    if (paint.outlineWidth > 0 && paint.outlineColor.a > 0) {
        const float halves = 2 * static_cast<float>(size) * std::min(paint.outlineWidth / _fontSize, WidestOutline);
        DrawPass(list, transform, origin, paint, 0, {size, std::max(static_cast<int>(std::lround(halves)), 1)});
    }
    DrawPass(list, transform, origin, paint, 1, {size, 0});
}

void TextLayout::DrawPass(DrawList& list, const Affine& transform, Vec2 origin, const TextPaint& paint, size_t pass,
                          Fonts::Rendition rendition) const {
    Fonts& fonts = Service<Fonts>();
    Atlas& atlas = list.GetAtlas();
    const Look look{.size = static_cast<uint16_t>(rendition.size),
                    .outlineHalves = static_cast<uint16_t>(rendition.outlineHalves),
                    .imageGeneration = fonts.ImageGeneration()};
    if (_drawnIn[pass] != look) {
        _drawnIn[pass] = look;
        for (const DrawnLetter& letter : _drawn) {
            letter.images[pass] = Fonts::NoImage;
        }
    }
    const int outlineHalves = rendition.outlineHalves;
    const Affine toWindow = list.View() * transform;
    const bool upright = toWindow.xAxis.y == 0 && toWindow.yAxis.x == 0;
    const Color fade{1, 1, 1, paint.color.a};
    const Color outline = paint.outlineColor * fade;
    // An outline is of one colour, and so is each letter from top to bottom unless a gradient shades it.
    const bool shaded = paint.gradient && outlineHalves == 0;
    const uint32_t outlinePacked = outlineHalves > 0 ? list.Packed(outline) : 0;
    ColorPacker packTop(list);
    ColorPacker packBottom(list);
    // Beyond the letters that `Prefetch` fetched, one line at a time rather than all at once, which would wait for
    // room among the fetches of the other drawables.
    const auto* letters = reinterpret_cast<const std::byte*>(_drawn.data());
    const std::size_t bytes = _drawn.size() * sizeof(DrawnLetter);
    std::size_t fetched = LettersFetchedAhead;

    for (size_t number = 0; number < _lines.size(); ++number) {
        const Line& line = number == 0 ? _firstLine : _lines[number];
        const Vec2 margin{_fontSize, _fontSize};
        const Rect extent{Vec2{line.left, line.top - LineHeight()} + origin - margin,
                          Vec2{line.left + line.width, line.top} + origin + margin};
        if (!list.IsVisible(transform.Bounds(extent))) {
            continue;
        }

        float baseline = origin.y + line.top - Fonts::Ascent * _fontSize;
        if (upright) {
            // On a pixel boundary the tops and feet of the letters are sharp.
            baseline =
                (std::round(toWindow.yAxis.y * baseline + toWindow.origin.y) - toWindow.origin.y) / toWindow.yAxis.y;
        }
        for (size_t index = line.begin; index < line.end; ++index) {
            const std::size_t wanted = std::min((index + 1) * sizeof(DrawnLetter) + LettersFetchedAhead, bytes);
            for (; fetched < wanted; fetched += CacheLine) {
                solvarin::Prefetch(letters + fetched);
            }
            const DrawnLetter& letter = _drawn[index];
            if (letter.blank) {
                continue;
            }
            Fonts::ImageId& kept = letter.images[pass];
            if (kept == Fonts::NoImage || (!fonts.Kept(kept).blank && !atlas.Holds(fonts.Kept(kept).slot))) {
                kept = fonts.KeepImage(letter.glyph, letter.bold, rendition, atlas);
            }
            const Fonts::Image& image = fonts.Kept(kept);
            if (image.blank) {
                continue;
            }

            uint32_t top = outlinePacked;
            uint32_t bottom = outlinePacked;
            if (outlineHalves == 0) {
                const Color* tagged = ColorOf(letter.color);
                const Color color = tagged ? *tagged * fade : paint.color;
                if (shaded) {
                    const auto shadeAt = [&paint](float height) {
                        return Lerp(paint.gradient->bottom, paint.gradient->top, Clamp01(height / Fonts::CapHeight));
                    };
                    top = packTop(color * shadeAt(image.bounds.max.y));
                    bottom = packBottom(color * shadeAt(image.bounds.min.y));
                } else {
                    top = packTop(color);
                    bottom = top;
                }
            }
            const Vec2 pen{origin.x + letter.x, baseline};
            const Rect rect{pen + image.bounds.min * _fontSize, pen + image.bounds.max * _fontSize};
            list.DrawPackedSlot(image.slot, toWindow, rect, top, bottom);
        }
        if (outlineHalves == 0 && !_links.empty()) {
            UnderlineLinks(list, transform, line, {origin.x, baseline}, paint);
        }
    }
}

void TextLayout::UnderlineLinks(DrawList& list, const Affine& transform, const Line& line, Vec2 pen,
                                const TextPaint& paint) const {
    constexpr float Depth = 0.12f;     // below the baseline, in font sizes
    constexpr float Thickness = 0.07f; // in font sizes
    const Color fade{1, 1, 1, paint.color.a};
    size_t first = line.begin;
    while (first < line.end) {
        const int link = _letters[first].link;
        size_t last = first;
        while (link >= 0 && last + 1 < line.end && _letters[last + 1].link == link) {
            ++last;
        }
        if (link >= 0) {
            const Letter& start = _letters[first];
            const float right = _letters[last].x + _letters[last].advance * _fontSize;
            const float bottom = pen.y - (Depth + Thickness) * _fontSize;
            const Rect underline{{pen.x + start.x, bottom}, {pen.x + right, bottom + Thickness * _fontSize}};
            const Color* tagged = ColorOf(start.color);
            list.FillRect(transform, underline, {.color = tagged ? *tagged * fade : paint.color});
        }
        first = last + 1;
    }
}

Rect TextLayout::CaretAt(size_t index) const {
    if (_lines.empty()) {
        return {};
    }
    const size_t letter = LetterAt(index);
    const Line& line = *std::prev(std::ranges::upper_bound(_lines, letter, {}, &Line::begin));
    const float x = PenAt(line, letter);
    return {{x, line.top - LineHeight()}, {x, line.top}};
}

size_t TextLayout::IndexAt(Vec2 point) const {
    if (_lines.empty()) {
        return 0;
    }
    const Line& line = LineAt(point.y);
    for (size_t index = line.begin; index < line.end; ++index) {
        const Letter& letter = _letters[index];
        // The end of a line that has a successor is that one's beginning, so the caret stops short of it.
        const bool endsLine = index + 1 == line.end && &line != &_lines.back();
        if (endsLine || point.x < letter.x + letter.advance * _fontSize / 2) {
            return letter.index;
        }
    }
    return _text.size();
}

void TextLayout::SelectionRects(size_t begin, size_t end, std::vector<Rect>& rects) const {
    rects.clear();
    for (const Line& line : _lines) {
        const size_t first = std::max<size_t>(LetterAt(begin), line.begin);
        const size_t last = std::min<size_t>(LetterAt(end), line.end);
        if (first < last) {
            rects.push_back({{PenAt(line, first), line.top - LineHeight()}, {PenAt(line, last), line.top}});
        }
    }
}

std::optional<std::string_view> TextLayout::LinkAt(Vec2 point) const {
    if (_links.empty()) {
        return std::nullopt;
    }
    const Line& line = LineAt(point.y);
    if (point.y > line.top || point.y < line.top - LineHeight()) {
        return std::nullopt;
    }
    for (size_t index = line.begin; index < line.end; ++index) {
        const int link = _letters[index].link;
        if (link >= 0 && point.x >= PenAt(line, index) && point.x < PenAt(line, index + 1)) {
            return _links[static_cast<size_t>(link)];
        }
    }
    return std::nullopt;
}

size_t TextLayout::LetterAt(size_t index) const {
    return static_cast<size_t>(std::ranges::lower_bound(_letters, index, {}, &Letter::index) - _letters.begin());
}

float TextLayout::PenAt(const Line& line, size_t letter) const {
    if (letter == line.begin) {
        return line.left;
    }
    const Letter& before = _letters[letter - 1];
    return before.x + before.advance * _fontSize;
}

const TextLayout::Line& TextLayout::LineAt(float y) const {
    const auto line = std::ranges::find_if(_lines, [&](const Line& each) { return y >= each.top - LineHeight(); });
    return line == _lines.end() ? _lines.back() : *line;
}

} // namespace solvarin
