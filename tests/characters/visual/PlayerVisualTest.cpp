/*
 * Plays a player, often with others near it, through counted frames and checks what its visual
 * shows: attacks, clips, skins, marks, auras, chat, shadow and particles. Tests act through the
 * player, the keys or the visual, call `Step` to let frames pass, and then look up nodes of the
 * player's tree by name. Callbacks write into the shared list `heard`, whose order is part of what
 * is checked. The tests of plates measure painted rectangles in the world and compare them with
 * the rooms that `PlateSpacing` lists, which are brought up to date as frames pass.
 */
#include "characters/target/HpBar.hpp"
#include "characters/target/OnClickTarget.hpp"
#include "characters/visual/attacks/AttackPlaybacks.hpp"
#include "characters/visual/overhead/ChatBubble.hpp"
#include "characters/visual/overhead/NamePlate.hpp"
#include "characters/visual/overhead/PlateSpacing.hpp"
#include "combat/impacts/ImpactLooks.hpp"
#include "core/Units.hpp"
#include "engine/animation/RigData.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/text/WorldText.hpp"
#include "tests/characters/CharacterFixture.hpp"
#include "world/map/NpcVisual.hpp"
#include "world/state/DisplaySettings.hpp"

#include <set>

namespace solvarin {
namespace {

// A bubble that lasts five seconds closes on step 250 in these tests, so a step is a fiftieth of a
// second; the step counts below can be read as times that way.
class PlayerVisualTest : public CharacterFixture {
protected:
    // Added to the number of a secret art to form its attack index. `Art + 9` comes back from the
    // launch as "0/9": type 0, and the index without the base.
    static constexpr std::int32_t Art = InputState::SecretArtBase;

    // The base fixture goes first, because `Me()` is used straight after it.
    void SetUp() override {
        CharacterFixture::SetUp();
        // Launches go into the same list as the "done" of `Attack`, so one comparison checks which
        // projectiles left, in what order, and that they left before the attack ended.
        Me().RegisterCreateProjectile({&observer, [this](TypeCharacter type, std::int32_t index) {
                                           heard.push_back(fmt::format("{}/{}", static_cast<int>(type), index));
                                       }});
    }

    // The callback adds "done" once for each attack that reports its end, including one that was
    // refused, so counting them shows whether a caller would be left waiting.
    void Attack(std::int32_t index) {
        Me().PlayerAttacked({.IndexSkill = index, .Callback = {&observer, [this] { heard.push_back("done"); }}});
    }

    // The result of the search is dereferenced unchecked, so the name must exist in the local
    // player's tree, shown or hidden.
    static Node& Part(std::string_view name) { return *Me().GetTransform()->FindByName(name); }
    /// Whether a room that the spacing keeps holds what `painted` paints, with the room around it.
    static auto Holding(const Rect& painted) {
        // The room is worked out once and copied into the predicate, so the predicate stays valid
        // when the text it was measured from has moved or been destroyed. The comparison allows a
        // larger room, since a name and its title can share one.
        const Rect roomy = PlateSpacing::WithRoom(painted);
        return [roomy](const Rect& room) {
            return room.min.x <= roomy.min.x && room.min.y <= roomy.min.y && room.max.x >= roomy.max.x &&
                   room.max.y >= roomy.max.y;
        };
    }
    // Asks for the whole chain of parents: a part that is itself switched on but lies under a
    // hidden node does not count as shown.
    static bool Shows(std::string_view name) { return Part(name).IsActiveInHierarchy(); }
};

// Each case gives a class, an attack index and the lines it must leave in `heard`. The launched
// type need not be the class: class 1 with attack 4 launches "10/4", and class 10 with attack 5
// launches two projectiles. An attack that finds nothing to play must still report "done", or its
// caller would stay held.
TEST_F(PlayerVisualTest, EveryAttackEndsAndGivesControlBack) {
    const std::tuple<int, int, Lines> cases[] = {
        {1, 1, {"1/1", "done"}},
        {1, 2, {"1/2", "done"}},
        {3, 5, {"3/5", "done"}},
        {1, 4, {"10/4", "done"}},
        {10, 5, {"0/17", "10/5", "done"}},
        {1, Art + 9, {"0/9", "done"}},
        {1, Art + 22, {"0/22", "done"}},
        {1, Art + 16, {"0/16", "done"}},
        // Nothing to play.
        {7, 2, {"done"}},
        {1, 3, {"done"}},
        {1, Art + 77, {"done"}},
    };
    for (const auto& [type, index, expected] : cases) {
        SCOPED_TRACE(fmt::format("class {} attack {}", type, index));
        // The list is shared by all the cases, so what the last one left is cleared before the
        // next attack.
        heard.clear();
        Me().GetProperties().TypeCharacter = TypeCharacter{type};
        Attack(index);
        // 220 steps are 4.4 seconds, within which the longest of these attacks must be over.
        Step(220);
        EXPECT_EQ(heard, expected);
        EXPECT_TRUE(Motor().HasControl());
        EXPECT_EQ(Visual().Figure().CurrentClip(), "Idle");
        // An attack may shift the figure inside its node; a remainder here would add up from one
        // attack to the next.
        EXPECT_EQ(Part("facing").LocalPosition(), Vec2{});
    }
}

TEST_F(PlayerVisualTest, BlowsFasterThanTheCooldownLaunchOnceAndHoldOnlyForTheSwing) {
    Me().GetMyProperties().CooldownNormalAttack = 500;
    for (int i = 0; i < 3; ++i) {
        Attack(1);
        EXPECT_FALSE(Motor().HasControl());
        Step(15);
        // Control is back after 15 steps, or 0.3 seconds, though the cooldown of half a second is
        // still running.
        EXPECT_TRUE(Motor().HasControl());
    }
    EXPECT_EQ(heard, (Lines{"1/1", "done", "done", "1/1", "done"}));
}

// The bind is still holding after 200 steps, so no timer of that length ends it. The attack tried
// meanwhile reports its end at once but must not free the caster.
TEST_F(PlayerVisualTest, ABindHoldsItsCasterUntilItIsEnded) {
    Attack(1);
    Attack(Art + 5);
    Step(200);
    heard.clear();
    Attack(2);
    Step(50);
    EXPECT_EQ(heard, Lines{"done"}) << "an attack during another is turned away";
    EXPECT_FALSE(Motor().HasControl());

    Me().IEffect_Troi_UnActiveEffect();
    // The first "done" is that of the refused attack, the second the bind's own, which comes
    // within the call that ends it and needs no further step.
    EXPECT_EQ(heard, (Lines{"done", "done"}));
    EXPECT_TRUE(Motor().HasControl());
}

// Follows one chain of clips through the listener. The first hit falls during the run and starts
// no clip of its own; the second falls while the figure stands and gives "Hit" and then "Idle".
// The long press gives "Jump" and "Fly", and letting go gives "Fall", "Fall_end" and "Idle". The
// key pressed after death adds nothing between "Die" and the "Idle" of the rebirth.
TEST_F(PlayerVisualTest, TheClipFollowsMotionBlowsAndDeath) {
    Visual().Figure().ClipStarted.Add(&observer, [this](std::string_view clip) { heard.emplace_back(clip); });
    Hold(Key::RightArrow);
    Step(3);
    Me().HandlePlayerHitAnim();
    Release(Key::RightArrow);
    Step(2);
    Me().HandlePlayerHitAnim();
    Step(30);
    Press(Key::UpArrow, 70);
    Step(70);
    Me().HandleDie();
    Press(Key::RightArrow, 5);
    EXPECT_FALSE(Me().CheckMove());
    Me().HandleReborn();
    EXPECT_EQ(heard, (Lines{"Run", "Idle", "Hit", "Idle", "Jump", "Fly", "Fall", "Fall_end", "Idle", "Die", "Idle"}));
}

TEST_F(PlayerVisualTest, AVisualLetGoOfItsPlayerStandsAsItWasUntilItIsGivenOneAgain) {
    // The visual faces right as it is let go, so running left afterwards would show at once if it
    // still followed the body.
    Visual().Dispose();
    ASSERT_TRUE(Visual().FaceFlip());
    Hold(Key::LeftArrow);
    Step(5);
    ASSERT_LT(Motor().Velocity().x, 0) << "the body runs";
    EXPECT_TRUE(Visual().FaceFlip()) << "its visual, let go, does not turn with it";
    EXPECT_EQ(Visual().Current(), StateAnimPlayer::Idle);

    // Giving the player back is enough to catch up: the key is still held, so within two steps the
    // visual has turned and runs.
    Visual().Init(Me(), true, 0);
    Step(2);
    EXPECT_FALSE(Visual().FaceFlip());
    EXPECT_EQ(Visual().Current(), StateAnimPlayer::Run);
    Release(Key::LeftArrow);
}

/// Whether any part of the layers shows at some moment of the clip between `from` and `to`, in its own seconds.
bool LightsBetween(RigPlayer& layers, std::string_view clip, float from, float to) {
    // The clip is looked at sixty times a second, so a light shorter than a sixtieth can fall
    // between two looks.
    constexpr float Step = 1.0f / 60;
    layers.Play(clip);
    layers.Advance(from);
    // The end is cut to the clip's length, so a caller can pass a large `to` to mean the rest of
    // the clip. With `to` at 10 and a clip of 1.5 seconds starting from 0, the loop makes about 90
    // looks and stops.
    for (float time = from; time < std::min(to, layers.ClipLength(clip)); time += Step) {
        if (!layers.PoseBounds().IsEmpty()) {
            return true;
        }
        // Advancing after the look means that the moment `from` itself is examined too.
        layers.Advance(Step);
    }
    return false;
}

// Collects the glow and the landing rig of each class while going through them, so that each new
// one is compared with those before it. The rigs are loaded and their clips played here without
// any player; the flight at the end is checked on the local player.
TEST_F(PlayerVisualTest, EachClassLightsItsSkillsAndItsFlightInAColourOfItsOwn) {
    RigPlayer layers;
    layers.SetData(Assets::Load<RigData>("Ingame/Player/AttackLayers"));
    std::vector<Color> glows;
    std::vector<std::string_view> landings;
    for (const std::int32_t number : {1, 2, 3, 4, 5, 10}) {
        const TypeCharacter type{number};
        // Counted before the colour is added, or each class would find its own.
        EXPECT_EQ(std::ranges::count(glows, ClassGlow(type)), 0) << number << " shares another's colour";
        glows.push_back(ClassGlow(type));
        std::vector<StateAnimPlayer> states{StateAnimPlayer::Skill2_1, StateAnimPlayer::Skill5_1};
        // The fourth skill is looked at for class 10 alone.
        if (number == 10) {
            states.push_back(StateAnimPlayer::Skill4_1);
        }
        for (const StateAnimPlayer state : states) {
            const std::vector<AnimCreateBullet> playbacks = PlaybacksOf(state, type);
            ASSERT_FALSE(playbacks.empty()) << number;
            // A state can have several playbacks; the last one is the one examined.
            const AnimCreateBullet& shown = playbacks.back();
            SCOPED_TRACE(fmt::format("{} of {}", shown.NameAnim, number));
            ASSERT_TRUE(layers.HasClip(shown.Front));
            // The light gathers before the projectile leaves, unless it leaves at once, lands after it, and is soon
            // gone.
            if (shown.TimeCreateBullet > 0) {
                // A projectile that leaves at time 0 has no moment before it in which light could
                // gather, so the check is skipped for it.
                EXPECT_TRUE(LightsBetween(layers, shown.Front, 0, shown.TimeCreateBullet));
            }
            EXPECT_TRUE(LightsBetween(layers, shown.Front, shown.TimeCreateBullet, 10));
            EXPECT_LE(layers.ClipLength(shown.Front), 1.6f);
        }

        // The thrown skill lands in a light of its own, that the effects hold.
        const ImpactLook* landing = ImpactLooks::OfSkill(type, 2);
        // Must stop the test on null, as the lines below read through the pointer.
        ASSERT_NE(landing, nullptr) << number;
        EXPECT_EQ(std::ranges::count(landings, landing->effect.rig), 0) << number << " lands as another does";
        landings.push_back(landing->effect.rig);
        const auto rig =
            Assets::Load<RigData>(fmt::format("{}{}_SkeletonData.asset", landing->effect.folder, landing->effect.rig));
        ASSERT_NE(rig, nullptr) << landing->effect.rig;
        EXPECT_TRUE(rig->clips.contains(std::string(landing->effect.clip))) << landing->effect.rig;
    }

    Hold(Key::UpArrow);
    Step(40);
    // The aura is tied to flying, so the flight itself is confirmed before the aura is looked for.
    ASSERT_TRUE(Me().GetHandler()->IsFlying());
    EXPECT_TRUE(Shows("flyAura"));
    EXPECT_EQ(Part("flyAura").GetComponent<RigView>()->GetColor(), ClassGlow(Me().GetProperties().TypeCharacter));
    Release(Key::UpArrow);
    Step(150);
    EXPECT_FALSE(Shows("flyAura"));
}

TEST_F(PlayerVisualTest, OneWhoArrivesDeadFallsAMomentLater) {
    OtherCharacterPB record = Record(100002, 20);
    // No health at the moment of arrival, so no blow or death event is sent: the visual has to
    // find out from the record.
    record.currentHp = 0;
    const PlayerVisual& visual = *AddOther(record).GetVisual();
    Step(11);
    EXPECT_EQ(visual.Current(), StateAnimPlayer::Die);
}

// A known skin is put on with a delay and an unknown one at once. The old rig still shows after 45
// steps and the new one after 51, so the change falls between 0.9 and 1.02 seconds. The unknown id
// goes back to the rig of id 1 with no step between.
TEST_F(PlayerVisualTest, UnknownSkinsAndMountsFallBackAndAnAwakeningWaits) {
    const auto rigOf = [](std::int64_t id) { return Assets::Load<RigData>(UtilityCode::GetPathAssetCharacter(id)); };
    Me().SetSkin(10701);
    Step(45);
    EXPECT_EQ(Visual().Figure().Data(), rigOf(1));
    Step(6);
    EXPECT_EQ(Visual().Figure().Data(), rigOf(10701));
    Me().SetSkin(55'555);
    EXPECT_EQ(Visual().Figure().Data(), rigOf(1));

    Me().SetSkinFly(55'555);
    // A mount chosen on the ground stays hidden until the body leaves it; the unknown id must then
    // still have found a rig to show.
    EXPECT_FALSE(Shows("mount"));
    Press(Key::UpArrow, 5);
    EXPECT_TRUE(Shows("mount"));
    EXPECT_TRUE(Part("mount").GetComponent<RigView>()->HasData());
}

TEST_F(PlayerVisualTest, FlagsShowTheirMarkAndADuelsResultClearsItself) {
    // Pairs a flag with the one mark it shows. An empty name matches none of the four, so for
    // flags 9 and 99 all of them must be hidden.
    const std::pair<int, std::string_view> cases[] = {{8, "flag"}, {9, ""},       {14, "duel"},
                                                      {99, ""},    {120, "flag"}, {15, "duelWon"}};
    for (const auto& [flag, shown] : cases) {
        // The flags follow one another with no step or reset between them, so each has to take
        // down the mark of the one before it.
        Me().SetFlag(flag, true);
        for (const std::string_view mark : {"flag", "duel", "duelWon", "duelLost"}) {
            EXPECT_EQ(Shows(mark), mark == shown) << flag << ' ' << mark;
        }
    }
    // Just over three seconds, after which the mark of a won duel has gone without any new flag.
    Step(151);
    EXPECT_FALSE(Shows("duelWon"));

    const WorldText& name = *Part("unitName").GetComponent<WorldText>();
    Me().SetFlag(3, true);
    Me().ChangeColorDisplayName(TypeDisplayName::NormalPlayer);
    // The flag's colour holds against the ordinary one that was asked for after it; white returns
    // once the flag is cleared through the list of players.
    EXPECT_EQ(name.GetColor(), Colors::Red);
    Game().Players().UpdateFlagPlayer(MyId, 0, false, nullptr);
    EXPECT_EQ(name.GetColor(), Colors::White);
}

TEST_F(PlayerVisualTest, ACarriedBlackStarKeepsToTheBackAsTheFigureRunsAndGoesWhenDropped) {
    // It is placed on the pose that the frame begins with.
    const auto onTheBack = [] { return Visual().Figure().BonePosition("than").value_or(Vec2{}) + Vec2{-0.6f, 0}; };
    Visual().ActiveSaoDen(1);
    ASSERT_TRUE(Shows("spriteSaoDen"));
    Hold(Key::RightArrow);
    std::set<float> heights;
    for (int frame = 0; frame < 30; ++frame) {
        // Read before the step, because the step moves the bone on. Read afterwards, it would be
        // compared with a pose one frame newer than the one the star was placed on.
        const Vec2 back = onTheBack();
        Step();
        EXPECT_EQ(Part("spriteSaoDen").LocalPosition(), back) << frame;
        heights.insert(back.y);
    }
    // Guards the loop above: on a bone that never moved, a star that was placed once and forgotten
    // would pass as well.
    EXPECT_GT(heights.size(), 5u) << "the back moves as the figure runs";

    Visual().ActiveSaoDen(0);
    // The place is kept as the star is dropped, while the run goes on for ten more steps, so a
    // star that still followed the back would have moved.
    const Vec2 left = Part("spriteSaoDen").LocalPosition();
    Step(10);
    Release(Key::RightArrow);
    EXPECT_FALSE(Shows("spriteSaoDen"));
    EXPECT_EQ(Part("spriteSaoDen").LocalPosition(), left) << "a star not carried is not moved";
}

TEST_F(PlayerVisualTest, EveryAuraAndFrameShowsUnlessItIsSwitchedOff) {
    for (std::int32_t number = 1; number <= 4; ++number) {
        Me().HandleShowAura(39000 + number);
        Me().HandleShowBangTen(40000 + number);
        // Exactly one of the two shows: with both shown or both hidden the values are equal and
        // the check fails.
        EXPECT_NE(Shows("flames"), Shows("halo")) << number;
        EXPECT_TRUE(Shows("objBangten")) << number;
    }
    Game().Settings().CallSub_ShowAura(false);
    Game().Settings().CallSub_ShowBangTen(false);
    EXPECT_FALSE(Shows("halo"));
    EXPECT_FALSE(Shows("objBangten"));
}

// The second saying comes 200 steps after the first and still shows 249 steps later, so each
// saying starts the five seconds afresh. Left to the first one's count, the bubble would have
// closed 50 steps into the second.
TEST_F(PlayerVisualTest, OtherPlayersWordsAreLiteralAndABubbleLastsFiveSeconds) {
    Me().HandleChatKhuVuc("xin chào");
    Step(200);
    Me().HandleChatKhuVuc("<color=red>ồ");
    Step(249);
    EXPECT_TRUE(Shows("textChat"));
    Step();
    EXPECT_FALSE(Shows("textChat"));
    // Closed, it counts nothing in the fixed steps until the unit speaks again.
    const ChatBubble& bubble = Visual().Bubble();
    Step();
    EXPECT_TRUE(Service<SceneGraph>().IsResting(bubble, ComponentStep::Fixed));
    Me().HandleChatKhuVuc("ồ");
    EXPECT_FALSE(Service<SceneGraph>().IsResting(bubble, ComponentStep::Fixed));
    Step(250);
    EXPECT_FALSE(Shows("textChat"));
    for (const std::string_view text : {"textChat", "unitName", "guildName"}) {
        // With markup on, the tag in the saying above would be taken as a colour instead of being
        // shown as typed.
        EXPECT_FALSE(Part(text).GetComponent<WorldText>()->Style().markup) << text;
    }
}

// Puts two players on the same spot beside a townsperson and selects the one who came second. By
// order of arrival the first would stay lower, so this checks that being the target goes before
// that order.
TEST_F(PlayerVisualTest, TheTargetsBarStandsOnItsNameAsThePlateRisesClearOfOtherNames) {
    const NpcVisual& npc = *Game().MapHolder().GetComponentInChildren<NpcVisual>();
    const float x = npc.GetNode().Position().x + 0.2f;
    Player& first = AddOther(Record(MyId + 1, x));
    Player& target = AddOther(Record(MyId + 2, x));
    target.GetOnClickTarget()->OnClickSelect();
    Step(60);

    const HpBar& hpBar = Game().TargetHpBar();
    ASSERT_TRUE(hpBar.IsSeen());
    const Rect bar = hpBar.GetNode().FindByName("frame")->GetComponent<SpriteRenderer>()->WorldBounds();
    const Rect name = PaintedBounds(*target.GetTransform()->FindByName("unitName")->GetComponent<WorldText>());
    const Rect firsts = PaintedBounds(*first.GetTransform()->FindByName("unitName")->GetComponent<WorldText>());
    // The first player's plate may be hidden for want of room, and the rectangle of a hidden name
    // says nothing. The check of its height below therefore counts only if it shows.
    const bool firstShows = !first.GetTransform()->GetComponentInChildren<NamePlate>()->IsHidden();
    EXPECT_FALSE(target.GetTransform()->GetComponentInChildren<NamePlate>()->IsHidden()) << "the target always shows";
    EXPECT_TRUE(!firstShows || firsts.min.y > bar.max.y) << "the other, come first, makes way for the target";
    EXPECT_NEAR(bar.min.y, name.max.y, 0.1f) << "the bar stands on the name";
    for (const WorldText* text : npc.GetNode().GetComponentsInChildren<WorldText>(Search::ActiveOnly)) {
        if (text->HasText()) {
            EXPECT_TRUE(text->IsRunning()) << "a townsperson's name shows beside the target: " << text->Text();
            EXPECT_FALSE(PaintedBounds(*text).Overlaps(name)) << "the target's name covers " << text->Text();
        }
    }
    for (const WorldText* text : first.GetTransform()->GetComponentsInChildren<WorldText>(Search::ActiveOnly)) {
        // Hidden or empty texts are passed over, as they cover nothing.
        if (text->IsRunning() && text->HasText()) {
            EXPECT_FALSE(PaintedBounds(*text).Overlaps(bar)) << "the bar covers " << text->Text();
        }
    }
}

TEST_F(PlayerVisualTest, APlateWithATitleTakesTheRoomOfItsBannerNotOfItsWholeAnimation) {
    Player& titled = AddOther(Record(MyId + 1, 10));
    NamePlate& plate = *titled.GetTransform()->GetComponentInChildren<NamePlate>();
    // Copied out, so that it still holds the bounds without a title after the title is shown.
    const Rect plain = *plate.RestingBounds();
    plate.ShowDanhHieu(13002);
    Step(2);
    const Rect withTitle = *plate.RestingBounds();
    EXPECT_NEAR(withTitle.min.y, plain.min.y, 0.01f) << "the plate's foot stays at its name";
    EXPECT_GT(withTitle.max.y, plain.max.y + 0.5f);
    // The upper limits catch a plate that takes in the reach of the title's whole animation; the
    // check before them catches one that leaves the title out.
    EXPECT_LT(withTitle.Height(), 2);
    EXPECT_LT(withTitle.Width(), 2.5f);
}

// Three players stand close together and the local one speaks. The others must clear both its name
// and its bubble, then come back down to the usual height once they have moved away.
TEST_F(PlayerVisualTest, PlatesOfPlayersTogetherRiseClearOfOneAnotherAndSettleWhenTheyPart) {
    const auto nameOf = [](Player& player) {
        return PaintedBounds(*player.GetTransform()->FindByName("unitName")->GetComponent<WorldText>());
    };
    Player& first = AddOther(Record(MyId + 1, 14.2f));
    Player& second = AddOther(Record(MyId + 2, 13.9f));
    Me().HandleChatKhuVuc("xin chào");
    Step(60);

    const Rect mine = nameOf(Me());
    const Rect mySaying = Me().GetTransform()->FindByName("bgChat")->GetComponent<SpriteRenderer>()->WorldBounds();
    const Rect firsts = nameOf(first);
    const Rect seconds = nameOf(second);
    for (const Rect& other : {firsts, seconds}) {
        EXPECT_FALSE(other.Overlaps(mine));
        EXPECT_FALSE(other.Overlaps(mySaying));
        // Not overlapping is not enough, as a plate pushed aside or below would pass too: the
        // others must lie above the saying.
        EXPECT_GT(other.min.y, mySaying.max.y);
    }
    EXPECT_FALSE(firsts.Overlaps(seconds));
    EXPECT_LT(firsts.min.y, seconds.min.y) << "the one who came first stays lower";
    EXPECT_GE(seconds.min.y - firsts.max.y, 0.1f) << "the names are set clearly apart";

    first.HandleTeleport({21.5f, GroundY});
    second.HandleTeleport({4, GroundY});
    Step(60);
    // The tolerance leaves room for a plate still settling, while the local plate below is held to
    // a far smaller one.
    EXPECT_NEAR(nameOf(first).min.y, mine.min.y, 0.02);
    EXPECT_NEAR(nameOf(second).min.y, mine.min.y, 0.02);
    EXPECT_NEAR(nameOf(Me()).min.y, mine.min.y, 0.001) << "the local plate never moves aside";

    // Beside an NPC, a plate clears both its name and its title.
    const NpcVisual& npc = *Game().MapHolder().GetComponentInChildren<NpcVisual>();
    first.HandleTeleport({npc.GetNode().Position().x + 0.2f, GroundY});
    Step(60);
    for (const WorldText* text : npc.GetNode().GetComponentsInChildren<WorldText>(Search::ActiveOnly)) {
        EXPECT_FALSE(nameOf(first).Overlaps(PaintedBounds(*text))) << text->Text();
    }
}

TEST_F(PlayerVisualTest, TheLocalPlateRisesFirstThoughItWasShownAfterTheOthers) {
    const auto nameOf = [](Player& player) {
        return PaintedBounds(*player.GetTransform()->FindByName("unitName")->GetComponent<WorldText>());
    };
    Step(2);
    const Rect alone = nameOf(Me());
    Player& first = AddOther(Record(MyId + 1, 14.1f));
    Player& second = AddOther(Record(MyId + 2, 13.9f));
    // Hidden and shown again, the local plate comes after the others among the plates that the spacing keeps.
    Node& plate = Me().GetTransform()->GetComponentInChildren<NamePlate>()->GetNode();
    plate.SetActive(false);
    Step(2);
    plate.SetActive(true);
    Step(60);

    // `alone` was measured before anybody else came. If the place in the list decided, the local
    // plate, now last, would have risen over two others.
    EXPECT_NEAR(nameOf(Me()).min.y, alone.min.y, 0.001) << "the local plate never moves aside";
    EXPECT_GT(nameOf(first).min.y, nameOf(Me()).max.y);
    EXPECT_GT(nameOf(second).min.y, nameOf(first).max.y) << "the others rise in the order in which they came";
}

// Finds the first text of the townsperson that says something, then empties, refills, hides and
// shows it. It counts the rooms that hold it after each change.
TEST_F(PlayerVisualTest, AnNpcsNameIsKeptClearOfWhileItShowsAndSaysSomething) {
    const Node& npc = Game().MapHolder().GetComponentInChildren<NpcVisual>()->GetNode();
    WorldText* name = nullptr;
    for (WorldText* text : npc.GetComponentsInChildren<WorldText>(Search::ActiveOnly)) {
        if (!text->Text().empty()) {
            name = text;
            break;
        }
    }
    ASSERT_NE(name, nullptr);
    const std::string said = name->Text();
    const auto taken = [this, name] {
        // The step comes first, so that the rooms counted are those of a frame that has seen the
        // change.
        Step(1);
        return std::ranges::count_if(Service<PlateSpacing>().Taken(), Holding(PaintedBounds(*name)));
    };
    EXPECT_EQ(taken(), 1);
    name->SetText("");
    EXPECT_EQ(taken(), 0) << "a name that says nothing takes no room";
    name->SetText(said);
    EXPECT_EQ(taken(), 1);
    name->GetNode().SetActive(false);
    EXPECT_EQ(taken(), 0) << "nor does a hidden one";
    name->GetNode().SetActive(true);
    EXPECT_EQ(taken(), 1);
}

TEST_F(PlayerVisualTest, ANameDestroyedWithoutTellingTheSpacingIsNoLongerKeptClearOf) {
    // The spacing keeps its names without handles: it must hear of their end however they go.
    const Node& npc = Game().MapHolder().GetComponentInChildren<NpcVisual>()->GetNode();
    WorldText* name = nullptr;
    for (WorldText* text : npc.GetComponentsInChildren<WorldText>(Search::ActiveOnly)) {
        if (!text->Text().empty()) {
            name = text;
            break;
        }
    }
    ASSERT_NE(name, nullptr);
    Step(2);
    const PlateSpacing& spacing = Service<PlateSpacing>();
    // A reference, so it shows the list as it is after each later step; the count below is a copy,
    // to compare with.
    const std::vector<Rect>& taken = spacing.Taken();
    const std::size_t before = taken.size();
    const std::size_t names = spacing.NameCount();
    // Measured while the name still exists: `name` must not be read once its node is destroyed.
    const Rect named = PaintedBounds(*name);
    ASSERT_EQ(std::ranges::count_if(taken, Holding(named)), 1);

    // With its title, the townsperson's name takes one room; gone, it leaves the title's.
    name->GetNode().Destroy();
    Step(2);
    // The number of rooms stays the same because name and title shared one. The next check shows
    // that the room has shrunk: what is left no longer holds the name.
    EXPECT_EQ(taken.size(), before);
    EXPECT_EQ(std::ranges::count_if(taken, Holding(named)), 0) << "a destroyed name takes no room";
    EXPECT_EQ(spacing.NameCount(), names - 1) << "and is not read again";
}

TEST_F(PlayerVisualTest, APlateDestroyedWithoutTellingTheSpacingIsNoLongerKeptClearOf) {
    // The spacing keeps its plates without handles: it must hear of their end however they go.
    Player& other = AddOther(Record(MyId + 1, 10));
    Step(2);
    const PlateSpacing& spacing = Service<PlateSpacing>();
    const std::vector<Rect>& taken = spacing.Taken();
    const std::size_t before = taken.size();
    const std::size_t plates = spacing.PlateCount();

    NamePlate& plate = *other.GetTransform()->GetComponentInChildren<NamePlate>();
    // Kept before the plate goes, to be looked for afterwards by exact equality.
    const Rect plated = PlateSpacing::WithRoom(*plate.RestingBounds());
    plate.GetNode().Destroy();
    Step(2);
    // Unlike a townsperson's name, the plate leaves nothing behind, so one room fewer is listed.
    EXPECT_EQ(taken.size(), before - 1);
    EXPECT_EQ(std::ranges::count(taken, plated), 0) << "a destroyed plate takes no room";
    EXPECT_EQ(spacing.PlateCount(), plates - 1) << "and is not read again";

    // What comes after it is kept clear of as before.
    Player& next = AddOther(Record(MyId + 2, 10));
    Step(2);
    EXPECT_EQ(taken.size(), before);
    EXPECT_EQ(spacing.PlateCount(), plates);
    EXPECT_NE(next.GetTransform()->GetComponentInChildren<NamePlate>(), nullptr);
}

// The unit stands 0.3 inside the right edge with a long saying, so a name and bubble centred on it
// would be cut. They may be shifted inwards, but the name must still reach over its unit.
TEST_F(PlayerVisualTest, ANameAndSayingAtTheEdgeOfTheScreenMoveInToShowWhole) {
    const Rect view = VisibleWorld();
    Player& other = AddOther(Record(MyId + 1, view.max.x - 0.3f));
    other.HandleChatKhuVuc("Ai muốn cùng đi đánh quái ở cánh đồng không?");
    Step(60);
    // Measures anew at each call, since the plate moves with the unit between the checks.
    const auto parts = [&other] {
        Node& unit = *other.GetTransform();
        return std::pair{PaintedBounds(*unit.FindByName("unitName")->GetComponent<WorldText>()),
                         unit.FindByName("bgChat")->GetComponent<SpriteRenderer>()->WorldBounds()};
    };
    const float x = other.GetTransform()->Position().x;
    const auto [name, saying] = parts();
    EXPECT_LE(name.max.x, view.max.x);
    EXPECT_LE(saying.max.x, view.max.x);
    EXPECT_LT(name.min.x, x) << "it still stands over its unit";

    // Further out, a name is whole or out of sight, never cut.
    for (const float beyond : {0.4f, 0.9f, 1.4f, 2.5f}) {
        other.HandleTeleport({view.max.x + beyond, GroundY});
        Step(60);
        const Rect moved = parts().first;
        // Either clear of the view altogether or within its left and right edges. A name from 0.2
        // inside the edge to 0.8 beyond it fails both.
        EXPECT_TRUE(!moved.Overlaps(view) || (moved.min.x >= view.min.x && moved.max.x <= view.max.x)) << beyond;
    }

    other.HandleTeleport({view.Center().x + 3, GroundY});
    Step(60);
    // Back in the open the shift must be gone, with the name centred on its unit again.
    EXPECT_NEAR(parts().first.Center().x, other.GetTransform()->Position().x, 0.02);
}

TEST_F(PlayerVisualTest, APlatesTitleFrameAndBubbleGiveWayToPanelsAsItsNameDoes) {
    // A buff icon is made under the plate long after the plate was shown; it gives way all the same.
    Step();
    Visual().IEffect_ActiveIcon(103);
    Me().HandleChatKhuVuc("xin chào");
    std::vector<std::string> parts;
    // The search is not limited to active nodes, so parts that are hidden now are checked before
    // they ever show.
    for (const Drawable* part : Part("plate").GetComponentsInChildren<Drawable>()) {
        parts.push_back(part->GetNode().Name());
        EXPECT_TRUE(part->YieldsToPanels()) << part->GetNode().Name();
    }
    // Makes sure that the loop really reached these parts; over an empty list it would have
    // checked nothing.
    EXPECT_THAT(parts, testing::IsSupersetOf({"unitName", "title", "spriteBangTen", "bgChat"}));
    // A new icon is added as the last child, so the last one is the one just made.
    const Drawable& icon = *Part("locationBuff").Children().back()->GetComponent<Drawable>();
    EXPECT_TRUE(icon.YieldsToPanels()) << "an icon reads through a panel as the panel's own";
}

// Compares the plate's own bounds with a plain walk over its nodes, and counts with `PartListings`
// how often the plate gathers its parts. The count must stay the same while the plate merely moves
// and rise when a part is added or shown, with the bounds right in both cases.
TEST_F(PlayerVisualTest, APlateListsWhatItDrawsOnceAndAgainWhenSomethingComesOrGoesBelowIt) {
    // The rule as it reads: what the plate's node and its shown nodes below draw, texts only while they say something.
    const std::function<void(const Node&, std::optional<Rect>&)> walk = [&walk](const Node& node,
                                                                                std::optional<Rect>& bounds) {
        const auto* drawable = node.GetComponent<Drawable>();
        const auto* text = dynamic_cast<const WorldText*>(drawable);
        if (drawable && (!text || !text->Text().empty())) {
            // A text counts by what it paints, anything else by its bounds in the world.
            const Rect drawn = text ? PaintedBounds(*text) : drawable->WorldBounds();
            bounds = bounds ? bounds->Union(drawn) : drawn;
        }
        for (const std::unique_ptr<Node>& child : node.Children()) {
            // A hidden child cuts off its whole branch, so asking each node about itself is enough
            // on the way down.
            if (child->IsActiveSelf()) {
                walk(*child, bounds);
            }
        }
    };
    const auto walked = [&walk] {
        std::optional<Rect> bounds;
        walk(Part("plate"), bounds);
        return bounds;
    };
    const NamePlate& plate = *Part("plate").GetComponent<NamePlate>();
    const auto reaches = [&plate](std::string_view name) {
        const Rect part = Part(name).GetComponent<Drawable>()->WorldBounds();
        const Rect all = plate.RestingBounds().value();
        // A union that changes nothing means the part lies inside: 0 to 4 joined with 1 to 2 is
        // still 0 to 4, but joined with 3 to 5 it becomes 0 to 5.
        return all.Union(part) == all;
    };

    // Jumping about, the plate is measured in every frame, and looks through its nodes no more.
    const std::size_t listed = plate.PartListings();
    const float restingTop = plate.RestingBounds()->max.y;
    Press(Key::UpArrow, 10);
    // Shows that the plate really was measured anew in the jump, so that an unchanged count of
    // listings is not that of a plate standing still.
    EXPECT_GT(plate.RestingBounds()->max.y, restingTop + 0.1f);
    Step(60);
    EXPECT_EQ(plate.PartListings(), listed);
    EXPECT_EQ(plate.RestingBounds(), walked());

    // A buff icon is made under the plate long after it was listed, and a bubble shows there: both count.
    Visual().IEffect_ActiveIcon(103);
    Step();
    const Node& icon = *Part("locationBuff").Children().back();
    ASSERT_TRUE(icon.IsActiveInHierarchy());
    // Copied while the icon exists, since its old place is needed again after it has been taken
    // away.
    const Rect iconBounds = icon.GetComponent<Drawable>()->WorldBounds();
    EXPECT_EQ(plate.RestingBounds()->Union(iconBounds), plate.RestingBounds());
    EXPECT_EQ(plate.RestingBounds(), walked());
    Me().HandleChatKhuVuc("xin chào cả nhà, hôm nay trời đẹp quá");
    Step();
    EXPECT_TRUE(reaches("bgChat"));
    EXPECT_EQ(plate.RestingBounds(), walked());
    const std::size_t relisted = plate.PartListings();
    EXPECT_GT(relisted, listed);
    Step(20);
    EXPECT_EQ(plate.PartListings(), relisted);

    // What goes or hides no longer counts.
    Visual().IEffect_UnactiveIcon(103);
    // Long enough for the bubble to close by itself, so that one part has been taken away and
    // another has hidden when the bounds are compared again.
    Step(250);
    EXPECT_FALSE(Shows("bgChat"));
    EXPECT_EQ(plate.RestingBounds(), walked());
    EXPECT_NE(plate.RestingBounds()->Union(iconBounds), plate.RestingBounds());
}

TEST_F(PlayerVisualTest, TheShadowStaysOnTheGroundAndShrinksWithHeight) {
    // The scales fit 1 - (height / 3)², held at 0 from a height of 3 on: 1.5 gives 1 - 0.25 =
    // 0.75, and 3.5 would fall below 0 and gives 0.
    for (const auto& [height, scale] : {std::pair{1.5f, 0.75f}, {3.5f, 0.0f}}) {
        // The body must still be at its height two steps later: at 1.5, a fall of 0.03 would
        // already change the scale by the 0.01 allowed.
        Motor().TakeAwayControl();
        Motor().PlaceAt({14, GroundY + height});
        Step(2);
        EXPECT_NEAR(Part("shadow").Position().y, GroundY, 0.01f);
        EXPECT_NEAR(Part("shadow").LocalScale().x, scale, 0.01f);
    }
}

TEST_F(PlayerVisualTest, DustFollowsAWalkAndSparksAFlightAndBothStopWithTheBody) {
    const auto emits = [](std::string_view name) { return Part(name).GetComponent<ParticleSystem>()->IsEmitting(); };
    // The first value is the dust of walking, the second the sparks of flight; comparing them as a
    // pair also checks that the other one is silent.
    const auto dust = [&] { return std::pair{emits("moveParticles"), emits("flyParticles")}; };
    Step(10);
    EXPECT_EQ(dust(), std::pair(false, false));

    Hold(Key::RightArrow);
    Step(30);
    EXPECT_EQ(dust(), std::pair(true, false));
    EXPECT_GT(Part("moveParticles").LocalScale().x, 0.5f);
    Release(Key::RightArrow);
    Step(20);
    EXPECT_EQ(dust(), std::pair(false, false));

    Hold(Key::UpArrow);
    Step(40);
    EXPECT_TRUE(Motor().IsFlying());
    EXPECT_EQ(dust(), std::pair(false, true));
    Release(Key::UpArrow);
    Motor().StopFly();
    Step(30);
    EXPECT_EQ(dust(), std::pair(false, false));

    // Sparks that play by themselves as they are enabled are stopped by the next frame, as any others.
    Node& effects = *Part("flyParticles").Parent();
    // Switched off first, so that the change to `autoPlay` takes effect as the node is enabled
    // again. The sparks then play while the body stands still, before any frame has passed.
    effects.SetActive(false);
    Part("flyParticles").GetComponent<ParticleSystem>()->settings.autoPlay = true;
    effects.SetActive(true);
    EXPECT_EQ(dust(), std::pair(false, true));
    Step(1);
    EXPECT_EQ(dust(), std::pair(false, false));
}

// Uses a body of its own, with the dust as a child named "partivle" under the shadow. At a shadow
// scale of 0.75 the dust has the same scale, but at 0.13 it is gone altogether and does not shrink
// on with the shadow.
TEST_F(PlayerVisualTest, AShadowsDustShrinksWithItAndGoesOnceItIsSmall) {
    Templates::Define("DustyShadow", R"(<Node>
                                          <SpriteRenderer name="shadow" sprite="@Map0/Themes/Marks/unitShadow">
                                            <Add component="DropShadow" offset="0"/>
                                            <Node name="partivle"/>
                                          </SpriteRenderer>
                                        </Node>)");
    Node& body = Templates::Instantiate("DustyShadow", &Game().MapHolder());
    const Node& dust = *body.FindByName("partivle");
    for (const auto& [height, scale, dustScale] :
         {std::tuple{1.5f, 0.75f, 0.75f}, {2.8f, 0.13f, 0.0f}, {0.0f, 1.0f, 1.0f}}) {
        body.SetPosition({14, GroundY + height});
        Step(2);
        EXPECT_NEAR(body.FindByName("shadow")->LocalScale().x, scale, 0.01f) << height;
        EXPECT_NEAR(dust.LocalScale().x, dustScale, 0.01f) << height;
    }
}

// Two sprites are looked at after 20, 40 and 60 steps. The third look must find the first flag
// again, which takes a wrap from the end of the list to its start.
TEST_F(PlayerVisualTest, ASpriteCyclerWrapsRound) {
    Templates::Define("Cycler", R"(<SpriteRenderer component="SwitchSprite"
                                                   sprites="Ingame/Flags/Flags/1 Ingame/Flags/Flags/2"/>)");
    const auto& renderer = Templates::Instantiate<SpriteRenderer>("Cycler");
    for (const std::int32_t flag : {1, 2, 1}) {
        Step(20);
        EXPECT_EQ(renderer.GetSprite(), LoadFlag(flag));
    }
}

} // namespace
} // namespace solvarin
