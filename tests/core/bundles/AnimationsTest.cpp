/*
 * Checks how rigs are loaded into a figure by path, with fallbacks, event handlers and a delayed
 * variant. The fixture supplies tiny rigs under invented paths, and the name of their single clip
 * tells which rig the figure received. Handlers append to a shared list, so their order can be
 * compared after the engine has been advanced.
 */
#include "core/bundles/Animations.hpp"

#include "engine/Engine.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/scene/Node.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using namespace std::chrono_literals;
using namespace UtilityCode;

class Animations : public testing::Test {
protected:
    /// A rig whose one clip has this name and raises an event halfway through its second.
    static void Provide(std::string_view path, std::string_view clip) {
        Assets::Provide(path, AssetKind::Xml,
                        fmt::format(R"(<Rig><Bone name="root"/>
            <Clip name="{}" length="1"><Key t="0.5" root="x1" event="hit"/></Clip></Rig>)",
                                    clip));
    }

    RigHandler Note(std::string what) {
        return RigHandler::Unowned([this, what] { heard.push_back(what); });
    }

    Engine engine;
    RigView& figure = Node::Create("figure").AddComponent<RigView>();
    std::vector<std::string> heard;
};

TEST_F(Animations, AMissingSkinIsLookedForAgainButAMissingPathIsNot) {
    Provide("@Enemy/0/SkeletonAsset", "default");
    Provide("@Player/Class", "class");
    // Enemy 7 has no rig yet, so the one of enemy 0 is used. The player's skin falls back to the
    // class path in the same way.
    SetAssetDataSpineEnemyInstance_Bundle(figure, 7);
    EXPECT_TRUE(figure.HasClip("default"));
    SetAssetDataSpineInstance_BundlePlayer(figure, "@Player/Skin", {}, "@Player/Class");
    EXPECT_TRUE(figure.HasClip("class"));

    Provide("@Enemy/7/SkeletonAsset", "late");
    Provide("@Player/Skin", "late");
    SetAssetDataSpineEnemyInstance_Bundle(figure, 7);
    EXPECT_TRUE(figure.HasClip("late"));
    // This path was missing once and is remembered as missing, although a rig exists there now.
    // With no fallback given, the figure even loses the rig it had.
    SetAssetDataSpineInstance_Bundle(figure, "@Player/Skin");
    EXPECT_FALSE(figure.HasData());
}

TEST_F(Animations, LoadingReplacesTheHandlersAndTheTimeScaleShortensAClip) {
    Provide("@Effect/Burst", "burst");
    SetAssetDataSpineInstance_Bundle(figure, "@Effect/Burst", Note("stale"));
    // The second load must drop the handler of the first, or "stale" would be heard as well.
    SetAssetDataSpineInstance_Bundle(figure, "@Effect/Burst", Note("event"), Note("start"), Note("end"));
    SetAnimationSpine(figure, "burst", 2.0f, false);
    // Asking for an absent clip leaves the running one alone. At double speed the one-second clip
    // raises its event after 250 ms and ends after 500 ms, within the 560 ms below.
    SetAnimationSpine(figure, "absent", 0.0f, true);
    engine.Advance(560ms);
    EXPECT_THAT(heard, testing::ElementsAre("start", "event", "end"));
    EXPECT_EQ(GetDurationAnimationSpine(&figure, "burst", 2), 0.5f);
    // The duration is the clip's length divided by the scale, 1 / 2 = 0.5, and -1 stands for a
    // clip that does not exist.
    EXPECT_EQ(GetDurationAnimationSpine(&figure, "absent", 2), -1);
}

TEST_F(Animations, ADelayedLoaderFinishesLaterOrEndsWithItsFigure) {
    Provide("@Pet/Cat", "idle");
    SetAssetDataSpine_Bundle(figure, "@Pet/Cat", Note("event"));
    engine.Advance(80ms);
    // After 80 ms the handler is not yet attached; after 120 ms it is.
    EXPECT_TRUE(figure.Signalled.Empty());
    engine.Advance(40ms);
    EXPECT_EQ(figure.Signalled.Count(), 1u);

    SetAssetDataSpine_Bundle(figure, "@Pet/Cat", Note("event"));
    figure.GetNode().Destroy();
    // The figure is destroyed before the delay runs out. Advancing beyond it shows that the
    // pending load ends without touching the figure.
    engine.Advance(200ms);
}

} // namespace
} // namespace solvarin
