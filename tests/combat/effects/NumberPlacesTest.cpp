#include "characters/visual/overhead/PlateStack.hpp"
#include "combat/effects/TextUp.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace solvarin {
namespace {

constexpr float Gap = 0.04f;
constexpr float Spacing = 0.2f;
constexpr float MostLift = 2.4f;
constexpr float MostStack = 4.5f;
/// How far a number rises in its life.
constexpr float Way = 1;

/// The rule as it reads: each step looks through every plate and every number for the first that the number covers.
std::optional<float> LiftAsTheRuleReads(const Rect& start, const std::vector<Rect>& plates,
                                        const std::vector<Rect>& numbers) {
    const auto firstCovering = [&](float lift) -> std::optional<float> {
        const Rect at{start.min + Vec2{0, lift}, start.max + Vec2{0, lift}};
        const Rect way{at.min, at.max + Vec2{0, Way}};
        for (const Rect& plate : plates) {
            const float needed = plate.max.y + Gap - start.min.y;
            if (way.Overlaps(plate) && needed <= MostLift) {
                return needed;
            }
        }
        for (const Rect& bounds : numbers) {
            if (at.Overlaps(bounds)) {
                return bounds.max.y + Gap - start.min.y;
            }
        }
        return std::nullopt;
    };
    float lift = 0;
    for (std::size_t step = 0; step <= plates.size() + numbers.size(); ++step) {
        const std::optional<float> needed = firstCovering(lift);
        if (!needed) {
            return lift;
        }
        lift = *needed;
        if (lift > MostStack) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

Vec2 PlaceAsTheRuleReads(const Rect& start, const std::vector<Rect>& plates, const std::vector<Rect>& numbers) {
    const Rect spaced{start.min - Vec2{Spacing, 0}, start.max + Vec2{Spacing, 0}};
    const float aside = spaced.Width();
    for (const float shift : {0.0f, aside, -aside}) {
        const Rect shifted{spaced.min + Vec2{shift, 0}, spaced.max + Vec2{shift, 0}};
        if (const std::optional<float> lift = LiftAsTheRuleReads(shifted, plates, numbers)) {
            return {shift, *lift};
        }
    }
    return {};
}

Rect Box(float x, float y, float width, float height) {
    return {{x - width / 2, y}, {x + width / 2, y + height}};
}

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

struct Scene {
    const char* name;
    int units;
    float spread;   ///< The width over which the units stand.
    int numbers;    ///< How many numbers appear, a few a frame.
    float grid = 0; ///< A step to which places and widths are rounded, so that edges meet exactly; 0 for none.
};

TEST(NumberPlacesTest, BeginsWhereTheRuleSaysWhateverTheCrowd) {
    constexpr Scene Scenes[] = {{"a crowd", 200, 15, 600},
                                {"a few units under many blows", 6, 4, 400},
                                {"spread over a whole map", 300, 300, 600},
                                {"edges that meet exactly", 100, 8, 400, 0.25f}};
    std::mt19937 random(5);
    for (const Scene& scene : Scenes) {
        std::uniform_real_distribution<float> across(-scene.spread / 2, scene.spread / 2);
        std::uniform_real_distribution<float> width(0.4f, 1.6f);
        std::uniform_real_distribution<float> scatter(-0.5f, 0.5f);
        const auto snap = [&](float value) {
            return scene.grid > 0 ? std::round(value / scene.grid) * scene.grid : value;
        };

        std::vector<float> feet;
        PlateStack plates;
        plates.Begin(-scene.spread / 2 - 2, scene.spread / 2 + 2);
        for (int unit = 0; unit < scene.units; ++unit) {
            feet.push_back(snap(across(random)));
            plates.Take(Box(feet.back(), 1.2f, snap(width(random)), 0.25f));
        }
        for (const float x : feet) {
            plates.Rise(Box(x, 1.5f, snap(width(random)) + 0.5f, 0.3f));
        }

        std::uniform_int_distribution<std::size_t> pick(0, feet.size() - 1);
        std::vector<Rect> live;
        NumberPlaces places;
        std::size_t placed = 0;
        while (placed < static_cast<std::size_t>(scene.numbers)) {
            // A frame: the numbers rise, a few of the oldest are over, and a few new ones begin.
            for (Rect& number : live) {
                number = Moved(number, {0, 0.05f});
            }
            live.erase(live.begin(), live.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(live.size(), 2)));
            places.Begin(-scene.spread / 2, scene.spread / 2);
            places.AddAll(live);
            for (int fresh = 0; fresh < 5; ++fresh, ++placed) {
                const Rect start = Box(snap(feet[pick(random)] + scatter(random)), 4, snap(width(random)), 0.5f);
                const Vec2 expected = PlaceAsTheRuleReads(start, plates.Taken(), live);
                const Vec2 found = places.Clear(start, plates);
                ASSERT_EQ(found.x, expected.x) << scene.name << ", number " << placed;
                ASSERT_EQ(found.y, expected.y) << scene.name << ", number " << placed;
                live.push_back(Moved(start, found));
                places.Add(live.back());
            }
        }
    }
}

TEST(NumberPlacesTest, ANumberLooksOnlyAtWhatStandsAboutWhereItGoes) {
    // A row of units far apart, each with a plate and a number rising over it.
    constexpr int Units = 400;
    PlateStack plates;
    plates.Begin(0, 4 * Units);
    std::vector<Rect> live;
    for (int unit = 0; unit < Units; ++unit) {
        const float x = 4 * static_cast<float>(unit);
        plates.Rise(Box(x, 1.5f, 1.5f, 0.3f));
        live.push_back(Box(x, 3.4f, 0.8f, 0.5f));
    }
    NumberPlaces places;
    places.Begin(0, 4 * Units);
    for (const Rect& number : live) {
        places.Add(number);
    }
    // A new number over each unit clears the one rising there, and looks at nothing else.
    for (int unit = 0; unit < Units; ++unit) {
        const Vec2 found = places.Clear(Box(4 * static_cast<float>(unit), 3.3f, 0.8f, 0.5f), plates);
        EXPECT_FLOAT_EQ(found.y, 3.9f + Gap - 3.3f);
    }
    EXPECT_LE(places.Looks(), 4u * Units);
}

TEST(NumberPlacesTest, ANumberBesideAFullColumnKeepsASpaceFromTheNumbersThere) {
    // Blows on one unit, faster than their numbers rise: the column over it fills, and the next go to its sides.
    PlateStack plates;
    plates.Begin(-4, 4);
    NumberPlaces places;
    places.Begin(-4, 4);
    std::vector<Rect> live;
    // Room for about eight a column, over the unit and on each side.
    for (int blow = 0; blow < 20; ++blow) {
        const Rect start = Box(blow % 3 == 0 ? 0.1f : -0.05f, 3, 0.7f, 0.5f);
        live.push_back(Moved(start, places.Clear(start, plates)));
        places.Add(live.back());
    }
    for (std::size_t one = 0; one < live.size(); ++one) {
        const Rect spaced{live[one].min - Vec2{Spacing * 0.99f, 0}, live[one].max + Vec2{Spacing * 0.99f, 0}};
        for (std::size_t other = one + 1; other < live.size(); ++other) {
            EXPECT_FALSE(spaced.Overlaps(live[other])) << one << " and " << other;
        }
    }
}

TEST(NumberPlacesTest, SoHighThatRoundingEatsTheGapANumberStillBeginsWhereTheRuleSays) {
    // Where floats lie further apart than the gap, every lift is rounded; what a number has risen past still never
    // stops it again.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> across(-1.5f, 1.5f);
    std::uniform_real_distribution<float> up(0, 6);
    for (const float ground : {16777210.0f, 16777213.0f, 16777215.0f, 33554425.0f}) {
        PlateStack plates;
        plates.Begin(-3, 3);
        std::vector<Rect> live;
        for (int unit = 0; unit < 12; ++unit) {
            plates.Rise(Box(across(random), ground + up(random) / 3, 1.4f, 0.3f));
            live.push_back(Box(across(random), ground + up(random), 0.8f, 0.5f));
        }
        NumberPlaces places;
        places.Begin(-3, 3);
        places.AddAll(live);
        for (int number = 0; number < 40; ++number) {
            const Rect start = Box(across(random), ground + up(random) / 2, 0.8f, 0.5f);
            ASSERT_EQ(places.Clear(start, plates), PlaceAsTheRuleReads(start, plates.Taken(), live))
                << ground << ", number " << number;
        }
    }
}

TEST(NumberPlacesTest, ANumberUnderATowerLooksAtEachPlateAndNumberThereAboutOnce) {
    // A crowd on one spot: its plates stand in a tower, and the numbers still rising over it in a column beside them.
    constexpr int Plates = 60;
    constexpr int Numbers = 40;
    PlateStack plates;
    plates.Begin(-2, 2);
    for (int plate = 0; plate < Plates; ++plate) {
        plates.Rise(Box(0, 1.5f, 1.6f, 0.3f));
    }
    std::vector<Rect> live;
    for (int number = 0; number < Numbers; ++number) {
        live.push_back(Box(0, 4 + 0.12f * static_cast<float>(number), 0.8f, 0.5f));
    }
    NumberPlaces places;
    places.Begin(-2, 2);
    places.AddAll(live);
    // New numbers at the foot of the tower climb the plates they may be lifted over, then the numbers, and find no
    // room over the unit or beside it.
    constexpr int Fresh = 10;
    for (int number = 0; number < Fresh; ++number) {
        const Rect start = Box(0, 4, 0.8f, 0.5f);
        ASSERT_EQ(places.Clear(start, plates), PlaceAsTheRuleReads(start, plates.Taken(), live));
    }
    // Each of the three places looks at each plate and number at most twice: once to see whether it may stop the
    // number at all, and about once as the number climbs. Looking at all again at each step took eight times this.
    EXPECT_LE(places.Looks(), 3u * Fresh * 2 * (Plates + Numbers));
}

TEST(NumberPlacesTest, ANumberOverAFullColumnReadsOnlyWhatItClimbsBeforeItGoesTooHigh) {
    // A long series of blows on one unit: the numbers still rising stand in a column over it, higher than a new one may
    // begin, and nothing stands beside it.
    constexpr int Numbers = 80;
    PlateStack plates;
    plates.Begin(-2, 2);
    std::vector<Rect> live;
    for (int number = 0; number < Numbers; ++number) {
        live.push_back(Box(0, 4 + 0.12f * static_cast<float>(number), 0.8f, 0.5f));
    }
    NumberPlaces places;
    places.Begin(-2, 2);
    places.AddAll(live);
    constexpr int Fresh = 10;
    for (int number = 0; number < Fresh; ++number) {
        const Rect start = Box(0, 4, 0.8f, 0.5f);
        ASSERT_EQ(places.Clear(start, plates), PlaceAsTheRuleReads(start, plates.Taken(), live));
    }
    // Over the unit a number climbs the foot of the column, looking at each number there at most twice, and gives up
    // when it would go too high: what stands above that it never reads. Reading all that stands within its highest
    // lift first, to keep it, took more than that.
    std::size_t climbed = 0;
    for (const Rect& number : live) {
        climbed += number.min.y <= 4 + MostStack ? 1 : 0;
    }
    EXPECT_LE(places.Looks(), 2 * Fresh * climbed);
}

TEST(NumberPlacesTest, ANumberOverAFullColumnReadsNoPlateAndEachNumberThereOnce) {
    // A crowd on one spot under a long series of blows: a tower of plates, and over it a column of numbers too full
    // for a new one over the unit or beside it.
    constexpr int Plates = 60;
    constexpr int Numbers = 60;
    PlateStack plates;
    plates.Begin(-4, 4);
    for (int plate = 0; plate < Plates; ++plate) {
        plates.Rise(Box(0, 1.5f, 1.6f, 0.3f));
    }
    std::vector<Rect> live;
    for (int number = 0; number < Numbers; ++number) {
        for (const float x : {-1.6f, 0.0f, 1.6f}) {
            live.push_back(Box(x, 2 + 0.12f * static_cast<float>(number), 1.6f, 0.5f));
        }
    }
    NumberPlaces places;
    places.Begin(-4, 4);
    places.AddAll(live);
    constexpr int Fresh = 10;
    for (int number = 0; number < Fresh; ++number) {
        const Rect start = Box(0, 2, 0.8f, 0.5f);
        ASSERT_EQ(places.Clear(start, plates), PlaceAsTheRuleReads(start, plates.Taken(), live));
    }
    // Each of the three places reads the numbers over its width within its highest lift once, to find the column
    // full, and no plate.
    const Rect spaced{Box(0, 2, 0.8f + 2 * Spacing, 0.5f)};
    std::size_t within = 0;
    for (const float shift : {0.0f, spaced.Width(), -spaced.Width()}) {
        const Rect shifted = Moved(spaced, {shift, 0});
        const Rect reach{shifted.min, shifted.max + Vec2{0, MostStack}};
        for (const Rect& number : live) {
            within += reach.Overlaps(number) ? 1 : 0;
        }
    }
    EXPECT_LE(places.Looks(), Fresh * within);
}

TEST(NumberPlacesTest, AColumnWithOneRoomJustTallEnoughIsNotTakenForFull) {
    // A column of numbers with one room in it, about as tall as the new number: whether it fits there is for the rule
    // to say, however near the room comes to its height.
    constexpr float Height = 0.5f;
    for (const float room : {Height - 0.01f, Height, Height + 0.001f, Height + Gap, Height + 2 * Gap + 0.001f, 1.0f}) {
        std::vector<Rect> live;
        float bottom = 3;
        for (int number = 0; number < 20; ++number) {
            live.push_back(Box(0, bottom, 0.8f, 0.2f));
            bottom += number == 6 ? 0.2f + room : 0.22f;
        }
        PlateStack plates;
        plates.Begin(-2, 2);
        NumberPlaces places;
        places.Begin(-2, 2);
        places.AddAll(live);
        const Rect start = Box(0, 3, 0.8f, Height);
        EXPECT_EQ(places.Clear(start, plates), PlaceAsTheRuleReads(start, plates.Taken(), live)) << "room " << room;
    }
}

TEST(NumberPlacesTest, ANumberReadsATallTowerOfPlatesOnlyAtItsFoot) {
    // A crowd on one spot, whose plates stand many units high; the new numbers begin at its foot.
    constexpr int Plates = 200;
    PlateStack plates;
    plates.Begin(-2, 2);
    for (int plate = 0; plate < Plates; ++plate) {
        plates.Rise(Box(0, 1.5f, 1.6f, 0.3f));
    }
    NumberPlaces places;
    places.Begin(-2, 2);
    constexpr int Fresh = 10;
    for (int number = 0; number < Fresh; ++number) {
        const Rect start = Box(0.1f * static_cast<float>(number), 1.5f, 0.8f, 0.5f);
        ASSERT_EQ(places.Clear(start, plates), PlaceAsTheRuleReads(start, plates.Taken(), {})) << "number " << number;
    }
    // Each number reads the plates that begin within a lift and a little of its bottom: once to see whether it may be
    // lifted over them, and at most twice more as it climbs. Reading all up to where its highest lift would end took
    // more than that.
    const auto within = static_cast<std::size_t>(std::ceil(1.25f * MostLift / (0.3f + Gap)));
    EXPECT_LE(places.Looks(), 3u * Fresh * within);
}

} // namespace
} // namespace solvarin
