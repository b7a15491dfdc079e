#include "combat/effects/TextUp.hpp"

#include "characters/visual/overhead/PlateSpacing.hpp"
#include "core/PoolingObject.hpp"
#include "engine/Engine.hpp"
#include "engine/base/ParallelFor.hpp"
#include "engine/base/Prefetch.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/Camera.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace solvarin {

namespace {

constexpr float LifeSeconds = 1;
constexpr float FadeSeconds = 0.25f;
constexpr float StartHeight = 2.5f;
constexpr float Scatter = 0.5f;
constexpr float RiseSpeed = 1;
constexpr float StartScale = 1.5f;
constexpr float EndScale = 0.8f;
constexpr float OutlineWidth = 0.042f;
/// How many numbers ahead the walks over them ask for what they will read.
constexpr std::size_t FetchAhead = 8;
/// Between a number and what it clears.
constexpr float Gap = 0.04f;
/// Beside a number, as wide as a space: two numbers side by side with less between them read as one, "-7-6".
constexpr float Spacing = 0.2f;
/// Between a number moved in from the edge of the screen and the edge, in world units.
constexpr float EdgeRoom = 0.1f;
/// A number begins at most this much higher to clear a name or plate: one further up is another unit's, on a platform
/// above.
constexpr float MostLift = 2.4f;
/// And at most this much higher to clear the numbers that still rise, so that a long series stays near its unit.
constexpr float MostStack = 4.5f;

struct Look {
    EffectType kind;
    char sign;
    float size;
    TextGradient gradient;
    Color outline;
};

constexpr Look Looks[] = {
    {EffectType::DAMAGE_ALL, '-', 0.5f, {Color::Hex(0xFFFFFF), Color::Hex(0xFF7A3C)}, Color::Hex(0x5A0E0A)},
    {EffectType::DAMAGE_CRIT, '-', 0.62f, {Color::Hex(0xFFFFB8), Color::Hex(0xFFB400)}, Color::Hex(0x6A1800)},
    {EffectType::HIT_EXP, '+', 0.34f, {Color::Hex(0xFFFFE0), Color::Hex(0xD8F050)}, Color::Hex(0x34420A)},
    {EffectType::DAMAGE_PHAN, '-', 0.42f, {Color::Hex(0xFBE8FF), Color::Hex(0xD070FF)}, Color::Hex(0x3A1060)},
    {EffectType::HIT_ADD_HP, '+', 0.44f, {Color::Hex(0xE4FFE0), Color::Hex(0x2CE85A)}, Color::Hex(0x084A1C)},
    {EffectType::HIT_ADD_MP, '+', 0.4f, {Color::Hex(0xE4FAFF), Color::Hex(0x38A8FF)}, Color::Hex(0x0A2A66)},
};

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

/// How far a number must move sideways to begin whole on the screen, a little from its edge: at most its width, so
/// that it stays by its unit.
float IntoView(const Rect& bounds, const Rect& view) {
    if (!bounds.Overlaps(view)) {
        return 0;
    }
    if (bounds.min.x < view.min.x) {
        return std::min(view.min.x + EdgeRoom - bounds.min.x, bounds.Width());
    }
    if (bounds.max.x > view.max.x) {
        return -std::min(bounds.max.x - view.max.x + EdgeRoom, bounds.Width());
    }
    return 0;
}

const Look* LookOf(EffectType kind) {
    const Look* look = std::ranges::find(Looks, kind, &Look::kind);
    return look != std::end(Looks) ? look : nullptr;
}

} // namespace

void TextUp::Init(std::int64_t amount, EffectType kind) {
    // A number that has risen under a panel of the interface is not drawn there, as a name is not.
    for (Drawable* part : {static_cast<Drawable*>(_text.Get()), static_cast<Drawable*>(_sprite.Get()),
                           static_cast<Drawable*>(_burst.Get())}) {
        part->SetYieldsToPanels(true);
    }
    if (amount == 0) {
        kind = EffectType::MISS_DAMAGE;
    }
    _miss = kind == EffectType::MISS_DAMAGE;
    _crit = kind == EffectType::DAMAGE_CRIT;
    _hidden = false;
    _text->SetEnabled(true);
    _sprite->SetEnabled(_miss);
    _burst->SetEnabled(_crit);
    _burst->BringToFront();
    _text->BringToFront();
    if (const Look* look = LookOf(kind)) {
        TextStyle style = _text->Style();
        style.size = look->size;
        _text->SetStyle(style);
        _text->SetText(fmt::format("{}{}", look->sign, amount));
        _text->SetGradient(look->gradient);
        _text->SetOutline(OutlineWidth, look->outline);
    }
    _alpha = std::numeric_limits<float>::quiet_NaN();
    KnowTextExtent();
}

void TextUp::SetHidden(bool hidden) {
    if (hidden == _hidden) {
        return;
    }
    _hidden = hidden;
    _text->SetEnabled(!hidden);
    _sprite->SetEnabled(!hidden && _miss);
    _burst->SetEnabled(!hidden && _crit);
}

void TextUp::OnCreate() {
    KnowTextExtent();
}

void TextUp::KnowTextExtent() {
    _textExtent = _text->LocalBounds();
    _textNode = &_text->GetNode();
}

void TextUp::UpdatePosition(Vec2 position, float scale, float timer) {
    GetNode().SetLocalPosition(position);
    GetNode().SetLocalScale({scale, scale});
    const float alpha = InverseLerp(LifeSeconds, LifeSeconds - FadeSeconds, timer);
    // Opaque for most of its life: the parts' colours are written only as it fades.
    if (alpha == _alpha) {
        return;
    }
    _alpha = alpha;
    const Color fade = Colors::White.WithAlpha(alpha);
    _text->SetColor(fade);
    // A part that does not show is given its colour when it shows again, by the first move after `Init`.
    if (_miss) {
        _sprite->SetColor(fade);
    }
    if (_crit) {
        _burst->SetColor(fade);
    }
}

Rect TextUp::Bounds() const {
    const Rect text = _textNode->WorldTransform().Bounds(_textExtent);
    return _miss ? text.Union(_sprite->WorldBounds()) : text;
}

void TextUp::Prefetch() const {
    solvarin::Prefetch(&_alpha);
    solvarin::Prefetch(&_textNode);
}

void TextUp::PrefetchParts() const {
    const Node& node = GetNode();
    solvarin::Prefetch(&node);
    solvarin::Prefetch(reinterpret_cast<const std::byte*>(&node) + 64);
    _textNode->FetchTransform();
    if (_miss) {
        _sprite.Prefetch();
    }
    if (_crit) {
        _burst.Prefetch();
    }
}

void TextUp::PrefetchPaint() const {
    // Only a number that fades writes its parts' colours.
    if (!(_alpha < 1)) {
        return;
    }
    solvarin::Prefetch(&_text->GetPaint());
    if (_miss) {
        solvarin::Prefetch(&_sprite->GetPaint());
    }
    if (_crit) {
        solvarin::Prefetch(&_burst->GetPaint());
    }
}

namespace {

/// Asks for what a walk over `numbers` reads of those some places after `index`: the farther, the less of it, since
/// each step reads what the one before asked for.
void PrefetchAhead(const std::vector<Ref<TextUp>>& numbers, std::size_t index) {
    if (index + 3 * FetchAhead / 2 < numbers.size()) {
        numbers[index + 3 * FetchAhead / 2].Prefetch();
    }
    if (index + FetchAhead < numbers.size()) {
        if (const TextUp* ahead = numbers[index + FetchAhead].Get()) {
            ahead->Prefetch();
        }
    }
    if (index + FetchAhead / 2 < numbers.size()) {
        if (const TextUp* ahead = numbers[index + FetchAhead / 2].Get()) {
            ahead->PrefetchParts();
        }
    }
    if (index + FetchAhead / 4 < numbers.size()) {
        if (const TextUp* ahead = numbers[index + FetchAhead / 4].Get()) {
            ahead->PrefetchPaint();
        }
    }
}

} // namespace

void TextUp::Dispose() {
    _text->SetText("");
    _sprite->SetEnabled(false);
    _burst->SetEnabled(false);
    _miss = false;
    _crit = false;
}

void TextUpManager::TextUpJob::Execute(float deltaTime) {
    timer += deltaTime;
    position.y += RiseSpeed * deltaTime;
    scale = Lerp(StartScale, EndScale, Clamp01(timer / LifeSeconds));
}

TextUpManager::~TextUpManager() {
    if (!Engine::Exists()) {
        return;
    }
    if (PlateSpacing* spacing = Engine::Current().FindService<PlateSpacing>()) {
        spacing->SetNumbers(nullptr);
    }
}

TextUp* TextUpManager::AddTextUp(Vec2 position, std::int64_t amount, EffectType kind, bool own) {
    TextUp& number = _spare ? *std::exchange(_spare, {}) : PoolingObject::Instance()->Get<TextUp>("TextUp");
    TextUpJob job{.position = position + Vec2{Random::Range(-Scatter, Scatter), StartHeight}, .scale = StartScale};
    number.Init(amount, kind);
    number.UpdatePosition(job.position, job.scale, job.timer);
    // One that the edge of the screen would cut begins inside it, as a name does; a stranger's that a lane beside a
    // full column would then set over the edge is not shown.
    const Rect view = VisibleWorld();
    if (const float inward = IntoView(number.Bounds(), view); inward != 0) {
        job.position.x += inward;
        number.UpdatePosition(job.position, job.scale, job.timer);
    }
    std::optional<Vec2> clear = PlaceClear(number, own);
    if (clear && !own && IntoView(Moved(number.Bounds(), *clear), view) != 0) {
        clear.reset();
    }
    if (!clear) {
        // Shown nowhere, it is kept for the next number, painting nothing.
        number.Dispose();
        _spare = number;
        if (own) {
            _waiting.push_back({position, amount, kind});
        }
        return nullptr;
    }
    job.position += *clear;
    number.UpdatePosition(job.position, job.scale, job.timer);
    const Rect bounds = number.Bounds();
    if (_placesKept) {
        _places.Add(bounds);
        if (own) {
            _ownPlaces.Add(bounds);
        }
    }
    if (_boundsKnown) {
        _liveBounds.push_back(bounds);
    }
    _cacheTextUp.emplace_back(number);
    _jobs.push_back(job);
    _own.push_back(own);
    return &number;
}

void TextUpManager::CallJob(float deltaTime) {
    // The spacing reads the numbers as they stand, once they have risen in the frame.
    Service<PlateSpacing>().SetNumbers(this);
    ParallelFor(_jobs.size(), [this, deltaTime](std::size_t index) { _jobs[index].Execute(deltaTime); });
    _placesKept = false;

    // All live equally long, so those that are over are the first. What a number paints is worked out as soon as it
    // has risen, while what that reads is still in the caches: the new numbers that look for their places read it
    // long after, when the crowd has pushed it out.
    _boundsKnown = false;
    _liveBounds.clear();
    std::ptrdiff_t over = 0;
    for (std::size_t index = 0; index < _jobs.size(); ++index) {
        PrefetchAhead(_cacheTextUp, index);
        const TextUpJob& job = _jobs[index];
        if (job.timer < LifeSeconds) {
            TextUp& number = *_cacheTextUp[index];
            number.UpdatePosition(job.position, job.scale, job.timer);
            _liveBounds.push_back(number.Bounds());
        } else {
            DisposeText(*_cacheTextUp[index]);
            ++over;
        }
    }
    _cacheTextUp.erase(_cacheTextUp.begin(), _cacheTextUp.begin() + over);
    _jobs.erase(_jobs.begin(), _jobs.begin() + over);
    _own.erase(_own.begin(), _own.begin() + over);
    _boundsKnown = true;

    // The local character's numbers that found no room try again, in the order in which they came.
    if (!_waiting.empty()) {
        std::vector<WaitingNumber> waiting = std::exchange(_waiting, {});
        for (const WaitingNumber& number : waiting) {
            AddTextUp(number.position, number.amount, number.kind, true);
        }
    }
}

void TextUpManager::Hide(std::span<const std::uint32_t> indices) {
    std::size_t next = 0;
    for (std::size_t index = 0; index < _cacheTextUp.size(); ++index) {
        const bool hidden = next < indices.size() && indices[next] == index;
        next += hidden ? 1 : 0;
        _cacheTextUp[index]->SetHidden(hidden);
    }
}

void TextUpManager::Drop(std::span<const std::uint32_t> indices) {
    // Numbers still rising, let go of at once; what they leave keeps its order.
    std::size_t kept = 0;
    std::size_t next = 0;
    for (std::size_t index = 0; index < _cacheTextUp.size(); ++index) {
        if (next < indices.size() && indices[next] == index) {
            ++next;
            DisposeText(*_cacheTextUp[index]);
            continue;
        }
        _cacheTextUp[kept] = std::move(_cacheTextUp[index]);
        _jobs[kept] = _jobs[index];
        _own[kept] = _own[index];
        if (_boundsKnown) {
            _liveBounds[kept] = _liveBounds[index];
        }
        ++kept;
    }
    _cacheTextUp.resize(kept);
    _jobs.resize(kept);
    _own.resize(kept);
    if (_boundsKnown) {
        _liveBounds.resize(kept);
    }
    _placesKept = false;
}

void NumberPlaces::Begin(float left, float right) {
    // Numbers come only in a fight, whose frames allocate anyway: the columns grow as they need.
    _numbers.Begin(left, right);
    _looks = 0;
}

void NumberPlaces::Add(const Rect& bounds) {
    _numbers.Take(bounds);
}

void NumberPlaces::AddAll(std::span<const Rect> bounds) {
    _numbers.TakeAll(bounds);
}

std::optional<float> NumberPlaces::LiftClear(const Rect& start, const PlateStack& plates) {
    // Whatever the lift, the number stands over the same width, at most `MostStack` higher: only what lies there can
    // stop it. The same sums as below, so that rounding can only widen this.
    const float highest = start.max.y + MostStack;
    // Nor is it lifted over a plate that ends more than `MostLift` above its bottom, and one that begins higher than
    // this ends, whatever the rounding, higher than that: a tall tower of plates over a crowd is read only at its foot.
    const float highestPlate = std::min(highest + RiseSpeed * LifeSeconds, start.min.y + MostLift * 5 / 4);

    // Over a unit under a long series of blows, nearly every lift climbs the whole column of numbers rising there and
    // gives up. Where they, and then the plates, leave no height clear, it climbs nothing: first the numbers, which
    // mostly fill it alone, and then the plates.
    const Rect numbersArea{start.min, {start.max.x, highest}};
    const Rect platesArea{start.min, {start.max.x, highestPlate}};
    _full.Begin(start);
    _numbers.ForEachNear(numbersArea, [this](const Rect& number, std::uint32_t) {
        ++_looks;
        _full.Cover(number, 0);
    });
    if (_full.Full()) {
        return std::nullopt;
    }
    plates.ForEachNear(platesArea, [this, &start](const Rect& plate, std::uint32_t) {
        ++_looks;
        // The same sum as a climb's.
        if (plate.max.y + Gap - start.min.y <= MostLift) {
            _full.Cover(plate, RiseSpeed * LifeSeconds);
        }
    });
    if (_full.Full()) {
        return std::nullopt;
    }
    plates.Near(platesArea, _nearPlates);
    _numbers.Near(numbersArea, _nearNumbers);
    const std::vector<Rect>& taken = plates.Taken();
    const std::vector<Rect>& numbers = _numbers.Taken();

    // A name or plate must not lie anywhere on the number's way up; a number still rising moves at the same speed, so
    // clearing where it is now is enough. The first that stops the number, of the plates and then of the numbers, in
    // the order of taking. Only a plate that the number may be lifted over can stop it.
    const auto neededOver = [&start](const Rect& other) { return other.max.y + Gap - start.min.y; };
    std::size_t looks = 0;
    const auto firstCovering = [&](float lift, bool keptOnly) -> std::optional<float> {
        const Rect at{start.min + Vec2{0, lift}, start.max + Vec2{0, lift}};
        const Rect way{at.min, at.max + Vec2{0, RiseSpeed * LifeSeconds}};
        if (!keptOnly) {
            for (const std::uint32_t index : _nearPlates) {
                const Rect& plate = taken[index];
                ++looks;
                const float needed = neededOver(plate);
                if (way.Overlaps(plate) && needed <= MostLift) {
                    return needed;
                }
            }
            for (const std::uint32_t index : _nearNumbers) {
                const Rect& bounds = numbers[index];
                ++looks;
                if (at.Overlaps(bounds)) {
                    return neededOver(bounds);
                }
            }
            return std::nullopt;
        }
        // What the number has risen past, or may not be lifted over, it never meets again while the lift grows: it is
        // let go on the way. What it has not come to yet stays as it is.
        const auto firstOf = [&](std::vector<std::uint32_t>& kept, const std::vector<Rect>& rects, const Rect& area,
                                 bool ofPlates) -> std::optional<float> {
            auto held = kept.begin();
            for (auto next = kept.begin(); next != kept.end(); ++next) {
                const Rect& other = rects[*next];
                ++looks;
                const float needed = neededOver(other);
                if (ofPlates && !(needed <= MostLift)) {
                    continue;
                }
                if (area.Overlaps(other)) {
                    kept.erase(held, next);
                    return needed;
                }
                if (!(other.max.y < area.min.y)) {
                    *held++ = *next;
                }
            }
            kept.erase(held, kept.end());
            return std::nullopt;
        };
        if (const std::optional<float> needed = firstOf(_keptPlates, taken, way, true)) {
            return needed;
        }
        return firstOf(_keptNumbers, numbers, at, false);
    };

    // What lies near is kept by index, and each is read only as the number's steps come to it: a step that a plate
    // stops reads no numbers, and a number that goes too high leaves what stands above unread.
    _keptPlates.assign(_nearPlates.begin(), _nearPlates.end());
    _keptNumbers.assign(_nearNumbers.begin(), _nearNumbers.end());

    // Each step clears one rectangle for good, since the lift only grows. Should one ever come out lower than the one
    // before, as a sum that is not a number may, what was let go is looked at again.
    float lift = 0;
    bool growing = true;
    std::optional<float> clear;
    const std::size_t most = taken.size() + numbers.size();
    for (std::size_t step = 0; step <= most; ++step) {
        const std::optional<float> needed = firstCovering(lift, growing);
        if (!needed) {
            clear = lift;
            break;
        }
        growing = growing && *needed >= lift;
        lift = *needed;
        if (lift > MostStack) {
            break;
        }
    }
    _looks += looks;
    return clear;
}

void NumberPlaces::Bands::Begin(const Rect& start) {
    _full = 0;
    _usable = std::isfinite(start.min.x) && std::isfinite(start.min.y) && std::isfinite(start.max.x) &&
              std::isfinite(start.max.y);
    _left = start.min.x;
    _right = start.max.x;
    _bottom = start.min.y;
    _top = start.max.y;
    // A lift's sums are rounded to floats, by at most half a float's step at the heights of the number and its way:
    // a band is counted covered only this far inside what meets the number, sixteen such steps and more, so that no
    // rounding of a lift can find it clear. The rest is worked out in doubles, which hold each float and these few
    // sums exactly enough.
    constexpr double PerBand = Count / double{MostStack};
    const double reach = std::abs(_bottom) + std::abs(_top) + 2 * double{MostStack} + 2 * double{RiseSpeed};
    _margin = reach * 0x1p-20 * PerBand;
}

void NumberPlaces::Bands::Cover(const Rect& other, float above) {
    // Whatever its lift, the number spans the same width.
    if (!_usable || !(_left <= other.max.x && other.min.x <= _right)) {
        return;
    }
    // The lifts at which `other` meets the number, in bands: from where its bottom would meet the number's top, or what
    // lies `above` it, to where its top would meet the number's bottom. Nothing for what is not a number.
    constexpr double PerBand = Count / double{MostStack};
    const double low = (double{other.min.y} - (_top + double{above})) * PerBand + _margin;
    const double high = (double{other.max.y} - _bottom) * PerBand - _margin;
    if (!(low < Count) || !(high > 0)) {
        return;
    }
    // The bands wholly inside, from `first` up to `end`.
    const double from = std::max(low, 0.0);
    auto first = static_cast<int>(from);
    first += static_cast<double>(first) < from ? 1 : 0;
    const auto end = static_cast<int>(std::min(high, double{Count}));
    if (first < end) {
        const std::uint64_t below = end == Count ? ~std::uint64_t{0} : (std::uint64_t{1} << end) - 1;
        _full |= below & (~std::uint64_t{0} << first);
    }
}

namespace {

/// What a number keeps clear of others beside it.
Rect Spaced(const Rect& start, Vec2 by) {
    return {start.min + by - Vec2{Spacing, 0}, start.max + by + Vec2{Spacing, 0}};
}

} // namespace

std::optional<Vec2> NumberPlaces::Place(const Rect& start, const PlateStack& plates) {
    // Where the search gives up it leaves the number where it began; and it lets a number pass a plate that begins too
    // far above it to climb. Either way the number would lie on something, and is not placed.
    const Vec2 by = Clear(start, plates);
    const Rect at = Spaced(start, by);
    const Rect way{at.min, at.max + Vec2{0, RiseSpeed * LifeSeconds}};
    if (plates.Meets(way) || _numbers.Meets(at)) {
        return std::nullopt;
    }
    return by;
}

void NumberPlaces::Meeting(const Rect& start, Vec2 by, std::vector<std::uint32_t>& found) const {
    _numbers.Near(Spaced(start, by), found);
}

Vec2 NumberPlaces::Clear(const Rect& start, const PlateStack& plates) {
    // Where the column above is full, the next number goes beside it, to one side and then the other, a space apart
    // from what stands beside it.
    const Rect spaced{start.min - Vec2{Spacing, 0}, start.max + Vec2{Spacing, 0}};
    const float aside = spaced.Width();
    for (const float shift : {0.0f, aside, -aside}) {
        const Rect shifted{spaced.min + Vec2{shift, 0}, spaced.max + Vec2{shift, 0}};
        if (const std::optional<float> lift = LiftClear(shifted, plates)) {
            return {shift, *lift};
        }
    }
    return {};
}

void TextUpManager::KnowPlaces() {
    // The numbers still rising stand still while new ones look for their places: their bounds are worked out once,
    // as they rise, and kept until they rise again. Before the first rise, they are read here.
    if (_placesKept) {
        return;
    }
    if (!_boundsKnown) {
        _liveBounds.clear();
        for (std::size_t index = 0; index < _cacheTextUp.size(); ++index) {
            PrefetchAhead(_cacheTextUp, index);
            _liveBounds.push_back(_cacheTextUp[index]->Bounds());
        }
        _boundsKnown = true;
    }
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const Rect& bounds : _liveBounds) {
        left = std::min(left, bounds.min.x);
        right = std::max(right, bounds.max.x);
    }
    _places.Begin(left, right);
    _places.AddAll(_liveBounds);
    _ownPlaces.Begin(left, right);
    for (std::size_t index = 0; index < _liveBounds.size(); ++index) {
        if (_own[index]) {
            _ownPlaces.Add(_liveBounds[index]);
        }
    }
    _placesKept = true;
}

std::optional<Vec2> TextUpManager::PlaceClear(const TextUp& number, bool own) {
    KnowPlaces();
    PlateSpacing& spacing = Service<PlateSpacing>();
    const Rect start = number.Bounds();
    // Clear of every name and plate if it can be; else the names of monsters and the plates of strangers give way.
    if (const std::optional<Vec2> clear = _places.Place(start, spacing.Stack())) {
        return clear;
    }
    if (const std::optional<Vec2> clear = _places.Place(start, spacing.BeforeNumbers())) {
        return clear;
    }
    if (!own) {
        return std::nullopt;
    }
    // The player's own number goes where only what the player must read stops it, and the other numbers there go.
    const std::optional<Vec2> clear = _ownPlaces.Place(start, spacing.MustRead());
    if (clear) {
        _places.Meeting(start, *clear, _met);
        if (!_met.empty()) {
            Drop(_met);
            KnowPlaces();
        }
    }
    return clear;
}

void TextUpManager::DisposeText(TextUp& number) {
    number.Dispose();
    PoolingObject::Instance()->ReturnObject(number);
}

} // namespace solvarin
