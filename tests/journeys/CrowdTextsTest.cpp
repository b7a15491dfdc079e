#include "characters/PlayerManager.hpp"
#include "characters/visual/overhead/NamePlate.hpp"
#include "combat/effects/EffectsManager.hpp"
#include "combat/effects/TextUp.hpp"
#include "engine/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "net/MessageCenter.hpp"
#include "tests/support/Crowd.hpp"
#include "tests/support/Journey.hpp"
#include "world/GameManager.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

std::string Describe(const Crowd::WorldTextOnScreen& text) {
    return fmt::format("\"{}\" ({:.2f} {:.2f} to {:.2f} {:.2f})", text.text, text.bounds.min.x, text.bounds.min.y,
                       text.bounds.max.x, text.bounds.max.y);
}

class CrowdTexts : public Journey, public testing::WithParamInterface<int> {};

TEST_P(CrowdTexts, NoTwoTextsOverTheHeadsLieOnOneAnother) {
    EnterWorld();
    // Every message of a frame is handled in it, as in the crowd's shot, so that the census is the same in every run.
    Service<MessageCenter>().SetBudget(MessageCenter::Unbounded);
    Crowd crowd(Server(), GetParam());
    int most = 0;
    std::size_t texts = 0;
    for (int frame = 1; frame <= 3 * Crowd::FeedsPerSecond; ++frame) {
        crowd.Feed();
        RunFrame();
        // Every half second, so that each of the crowd's moments is looked at, as the census looks at one.
        if (frame % (Crowd::FeedsPerSecond / 2) == 0) {
            const auto pairs = Crowd::OverlappingTexts();
            most = std::max(most, static_cast<int>(pairs.size()));
            texts = std::max(texts, Crowd::WorldTextsOnScreen().size());
            for (const auto& [one, other] : pairs) {
                ADD_FAILURE() << "after " << frame << " frames, " << Describe(one) << " lies on " << Describe(other);
            }
            // And no number is cut by the edge of the screen.
            const Rect view = VisibleWorld();
            for (const Ref<TextUp>& number : Game().Effects().Numbers().Live()) {
                const Rect bounds = number->Bounds();
                if (!number->IsHidden() && bounds.Overlaps(view)) {
                    EXPECT_TRUE(bounds.min.x >= view.min.x && bounds.max.x <= view.max.x)
                        << number->Text() << " is cut by the edge after " << frame << " frames";
                }
            }
            // What gives way is never the player's own name.
            ASSERT_FALSE(
                Game().Players().GetMyPlayer().GetTransform()->GetComponentInChildren<NamePlate>()->IsHidden());
        }
    }
    EXPECT_EQ(most, 0);
    // Of the crowd's names, plates and numbers, many show.
    EXPECT_GT(texts, 40u);

    const Crowd::Census census = crowd.TakeCensus();
    EXPECT_EQ(census.overlappingTexts, 0);
    EXPECT_EQ(census.players, Crowd::WantedAt(GetParam()).players);
    EXPECT_GE(census.numbers, Crowd::WantedAt(GetParam()).numbers);
}

INSTANTIATE_TEST_SUITE_P(OnceAndFourTimes, CrowdTexts, testing::Values(1, 4),
                         [](const testing::TestParamInfo<int>& size) { return fmt::format("{}x", size.param); });

} // namespace
} // namespace solvarin
