#include "characters/visual/overhead/PlateStack.hpp"
#include "tests/support/Allocations.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace solvarin {
namespace {

/// The rule as it reads: each rise looks through everything taken, in the order of taking, for the first rectangle
/// that the box covers and that begins low enough. Counts in `climbs` how often a box rose over one.
std::vector<Rect> RiseOneByOne(const std::vector<Rect>& fixed, const std::vector<Rect>& plates,
                               std::size_t* climbs = nullptr) {
    std::vector<Rect> taken = fixed;
    std::vector<Rect> risen;
    for (Rect box : plates) {
        for (;; climbs && ++*climbs) {
            const auto covered = std::ranges::find_if(taken, [&box](const Rect& other) {
                return box.Overlaps(other) && other.min.y <= box.min.y + PlateStack::Level;
            });
            if (covered == taken.end()) {
                break;
            }
            const float up = covered->max.y + PlateStack::Gap - box.min.y;
            box.min.y += up;
            box.max.y += up;
        }
        taken.push_back(box);
        risen.push_back(box);
    }
    return risen;
}

Rect Plate(float x, float y, float width, float height) {
    return {{x - width / 2, y}, {x + width / 2, y + height}};
}

struct Scene {
    const char* name;
    int plates;
    float spread;    ///< The width over which the units stand.
    float platforms; ///< How high the highest of them stands; 0 for level ground.
    float chats;     ///< The share of plates with a chat bubble over them.
    int spots = 0;   ///< Where all the units stand, as players crowding round a few places do; 0 for anywhere.
    float grid = 0;  ///< A step to which places and widths are rounded, so that edges meet exactly; 0 for none.
};

TEST(PlateStackTest, RisesAsTheRuleReadsWhateverTheCrowd) {
    constexpr Scene Scenes[] = {{"a few apart", 12, 40, 0, 0},
                                {"a crowd on level ground", 400, 15, 0, 0.1f},
                                {"a crowd on platforms", 300, 20, 3, 0.2f},
                                {"everybody in one spot", 150, 0.5f, 0, 0.3f},
                                {"spread over a whole map", 500, 400, 8, 0.05f},
                                {"tall towers over a few spots", 400, 6, 0, 0.2f, 5},
                                {"towers on platforms", 300, 10, 3, 0.3f, 4},
                                {"edges and bottoms that meet exactly", 400, 12, 2, 0.2f, 0, 0.25f},
                                {"towers whose edges meet", 300, 4, 0, 0.5f, 6, 0.5f},
                                // Each climb over a saying lifts a box past more than the names' height at once.
                                {"sayings in towers over names", 300, 3, 0, 0.7f, 3}};
    std::mt19937 random(11);
    for (const Scene& scene : Scenes) {
        std::uniform_real_distribution<float> across(-scene.spread / 2, scene.spread / 2);
        std::uniform_real_distribution<float> width(0.6f, 2.2f);
        std::uniform_int_distribution<int> level(0, 3);
        std::uniform_real_distribution<float> share(0, 1);
        const auto ground = [&] { return scene.platforms * static_cast<float>(level(random)) / 3; };
        const auto snap = [&](float value) {
            return scene.grid > 0 ? std::round(value / scene.grid) * scene.grid : value;
        };
        std::vector<float> spots;
        for (int spot = 0; spot < scene.spots; ++spot) {
            spots.push_back(snap(across(random)));
        }
        std::uniform_int_distribution<std::size_t> pick(0, spots.empty() ? 0 : spots.size() - 1);

        std::vector<Rect> fixed;
        for (int name = 0; name < 10; ++name) {
            fixed.push_back(Plate(snap(across(random)), ground() + 1.2f, snap(width(random)), 0.25f));
        }
        std::vector<Rect> plates;
        for (int plate = 0; plate < scene.plates; ++plate) {
            const float height = share(random) < scene.chats ? 0.9f : 0.3f;
            // Some stand exactly on another's spot, as players who walk together do.
            float x = plate % 7 == 3 && !plates.empty() ? plates.back().Center().x : snap(across(random));
            if (!spots.empty()) {
                x = spots[pick(random)];
            }
            plates.push_back(Plate(x, ground() + 1.5f, snap(width(random)), height));
        }

        PlateStack stack;
        std::size_t climbs = 0;
        const std::vector<Rect> expected = RiseOneByOne(fixed, plates, &climbs);
        // Twice, as in two frames, to see that nothing of one is left in the next.
        for (int frame = 0; frame < 2; ++frame) {
            stack.Begin(-scene.spread / 2 - 1, scene.spread / 2 + 1);
            // The names one by one, and then all at once: the columns hold them alike.
            if (frame == 0) {
                for (const Rect& name : fixed) {
                    stack.Take(name);
                }
            } else {
                stack.TakeAll(fixed);
            }
            std::vector<Rect> risen;
            for (const Rect& plate : plates) {
                risen.push_back(stack.Rise(plate));
            }
            for (std::size_t i = 0; i < plates.size(); ++i) {
                ASSERT_EQ(risen[i].min.y, expected[i].min.y) << scene.name << ", plate " << i;
                ASSERT_EQ(risen[i].max.y, expected[i].max.y) << scene.name << ", plate " << i;
            }
        }
        // A rise looks at what it climbs over and at little beside: each rectangle in its columns once, however many of
        // them it spans, and nothing wholly below it. Looking at one again in each column it spans took twice this.
        EXPECT_LE(stack.Looks(), 5 * (climbs + plates.size()) / 2) << scene.name;
    }
}

TEST(PlateStackTest, ARiseLooksPastWhatLiesWhollyBelowIt) {
    // Names of a crowd on the ground, and plates of players on platforms high above them, one over another.
    constexpr int Names = 1000;
    constexpr int Plates = 200;
    std::vector<Rect> fixed;
    for (int name = 0; name < Names; ++name) {
        fixed.push_back(Plate(0.5f, static_cast<float>(name) * 0.1f, 0.8f, 0.25f));
    }
    std::vector<Rect> plates;
    for (int plate = 0; plate < Plates; ++plate) {
        plates.push_back(Plate(0.5f, 150 + static_cast<float>(plate), 0.8f, 0.3f));
    }

    PlateStack stack;
    stack.Begin(0, 1);
    for (const Rect& name : fixed) {
        stack.Take(name);
    }
    const std::vector<Rect> expected = RiseOneByOne(fixed, plates);
    for (std::size_t i = 0; i < plates.size(); ++i) {
        EXPECT_EQ(stack.Rise(plates[i]), expected[i]) << "plate " << i;
    }
    // Each rise looks at the one plate just under it and at the first that begins above it, not at the names below.
    EXPECT_LE(stack.Looks(), 2 * Plates);
}

TEST(PlateStackTest, AMovingCrowdAllocatesNothingOnceSteadyAndKeepsLittleRoomInEachColumn) {
    constexpr int Plates = 400;
    constexpr float Spread = 100;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> across(-Spread / 2, Spread / 2);
    std::uniform_real_distribution<float> step(-0.3f, 0.3f);
    std::vector<Rect> plates;
    for (int plate = 0; plate < Plates; ++plate) {
        plates.push_back(Plate(across(random), 1.5f, 1.2f, 0.3f));
    }
    PlateStack stack;
    for (int frame = 0; frame < 40; ++frame) {
        for (Rect& plate : plates) {
            const float move = step(random);
            plate.min.x += move;
            plate.max.x += move;
        }
        const std::uint64_t before = AllocationsOfThisThread();
        stack.Begin(-Spread / 2 - 1, Spread / 2 + 1, plates.size());
        for (const Rect& plate : plates) {
            stack.Rise(plate);
        }
        if (frame >= 2) {
            EXPECT_EQ(AllocationsOfThisThread(), before) << "frame " << frame;
        }
    }
    // Room for every plate in both lists of every one of the hundred columns would be eighty thousand.
    EXPECT_LE(stack.Room(), 16 * plates.size());
}

TEST(PlateStackTest, NearFindsAllThatOverlapsAnAreaInTheOrderOfTaking) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> across(-20, 20);
    std::uniform_real_distribution<float> up(-4, 8);
    std::uniform_real_distribution<float> size(0.2f, 3);
    PlateStack stack;
    std::vector<std::uint32_t> found;
    // Over a few frames of different counts, so that nothing found in one call or frame is left for the next.
    for (const int count : {300, 1000, 70}) {
        stack.Begin(-20, 20);
        // A third one by one, and the rest all at once over them.
        std::vector<Rect> rest;
        for (int i = 0; i < count; ++i) {
            const Rect rect = Plate(across(random), up(random), size(random), size(random) / 4);
            if (i < count / 3) {
                stack.Take(rect);
            } else {
                rest.push_back(rect);
            }
        }
        stack.TakeAll(rest);
        for (int query = 0; query < 50; ++query) {
            const Rect area = Plate(across(random), up(random), size(random), 3 * size(random));
            std::vector<std::uint32_t> expected;
            for (std::uint32_t i = 0; i < stack.Taken().size(); ++i) {
                if (area.Overlaps(stack.Taken()[i])) {
                    expected.push_back(i);
                }
            }
            stack.Near(area, found);
            ASSERT_EQ(found, expected) << count << " taken, area " << query;
        }
    }
}

TEST(PlateStackTest, AShorterCompanionClimbsOverItsMastersSayingButNotOverAPlatform) {
    PlateStack stack;
    stack.Begin(0, 3);
    // The master's name with a saying over it, and a plate on a platform a unit and a half higher to the right.
    stack.Take(Plate(1, 3, 1.2f, 1));
    stack.Take(Plate(2.4f, 4, 1, 0.3f));
    // The companion's name and saying, half a unit lower, reach under the master's saying.
    EXPECT_FLOAT_EQ(stack.Rise(Plate(0.6f, 2.5f, 1, 0.8f)).min.y, 4 + PlateStack::Gap);
    // One on the ground below the platform, whose saying reaches up to the name there, stays where it is.
    EXPECT_FLOAT_EQ(stack.Rise(Plate(2.4f, 3, 1, 1.2f)).min.y, 3);
}

TEST(PlateStackTest, APlateOutsideTheColumnsOrWithNoPlaceStillRises) {
    PlateStack stack;
    stack.Begin(0, 2);
    stack.Take(Plate(50, 1, 1, 0.3f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(std::isnan(stack.Rise({{nan, nan}, {nan, nan}}).min.y));
    // Far to the right of what the columns span, it still meets the name there.
    EXPECT_FLOAT_EQ(stack.Rise(Plate(50.2f, 1.1f, 1, 0.3f)).min.y, 1.3f + PlateStack::Gap);
    EXPECT_FLOAT_EQ(stack.Rise(Plate(-80, 1, 1, 0.3f)).min.y, 1);

    // A crowd spread wider than a count of columns can say still finds the name beside it.
    stack.Begin(-3e36f, 3e36f);
    stack.Take(Plate(50, 1, 1, 0.3f));
    EXPECT_FLOAT_EQ(stack.Rise(Plate(50.2f, 1.1f, 1, 0.3f)).min.y, 1.3f + PlateStack::Gap);
}

TEST(PlateStackTest, APlateSoHighThatTheGapIsLostInRoundingStopsRising) {
    const float inf = std::numeric_limits<float>::infinity();
    for (const float height : {1e9f, -1e9f, inf}) {
        PlateStack stack;
        stack.Begin(0, 2);
        stack.Take(Plate(1, height, 1, 0.3f));
        const Rect risen = stack.Rise(Plate(1, height, 1, 0.3f));
        EXPECT_GE(risen.min.y, height);
    }
}

} // namespace
} // namespace solvarin
