/*
 * Checks that music and effects obey separate volume sliders, that one manager sounds at a time,
 * and that missing sounds are remembered. Each test starts a manager on a node of its own and
 * looks at the audio sources it controls. The setters act on playing sources at once, and the
 * music volume is read back from the preferences.
 */
#include "core/sound/AudioManager.hpp"

#include "engine/platform/Preferences.hpp"
#include "engine/sound/AudioSource.hpp"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

class Audio : public testing::Test {
protected:
    AudioManager& Start() {
        auto& manager = Node::Create("audio").AddComponent<AudioManager>();
        // A step of no length lets the new component start without moving time on.
        engine.Step({});
        return manager;
    }

    static AudioSource& MusicOf(const AudioManager& manager) {
        // Takes the first source found below the node, so the music source has to come before
        // those for effects.
        return *manager.GetNode().GetComponentInChildren<AudioSource>();
    }

    Engine engine;
};

TEST_F(Audio, TheSlidersSwitchMusicAndEffectsApart) {
    AudioManager& audio = Start();
    const AudioSource& music = MusicOf(audio);
    // Both references are taken once and used throughout, so the manager must go on playing in
    // these same sources.
    const AudioSource& effect = audio.GetLastAudioEfx();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Volume(), 0.5f);

    audio.SetupVolumeMusic(0);
    // A request at volume 0 stays silent. Raising the slider afterwards is enough to start the
    // music again, without another request.
    audio.PlayBgMusic(100);
    EXPECT_FALSE(music.IsPlaying());
    audio.SetupVolumeMusic(0.75f);
    EXPECT_TRUE(music.IsPlaying() && effect.IsPlaying());
    EXPECT_EQ(music.Volume(), 0.75f);
    EXPECT_EQ(Service<Preferences>().GetFloat("MusicVolume"), 0.75f);

    audio.SetupVolumeSound(0);
    EXPECT_FALSE(effect.IsPlaying());
    // With effects at 0 this sound is not started, and the music is unaffected.
    audio.PlayDead();
    EXPECT_TRUE(music.IsPlaying() && !effect.IsPlaying());
    audio.SetupVolumeSound(0.25f);
    audio.PlayNhatDo();
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_EQ(effect.Volume(), 0.25f);
}

TEST_F(Audio, ASecondManagerStaysSilentUntilTheFirstHasGone) {
    AudioManager& first = Start();
    EXPECT_FALSE(MusicOf(Start()).IsPlaying());
    first.GetNode().Destroy();
    // The second manager still exists here. The third may play because the first, which held the
    // right to, has been destroyed.
    EXPECT_TRUE(MusicOf(Start()).IsPlaying());
}

TEST_F(Audio, EveryAttackHasASoundAndAnAbsentOneIsLookedForOnce) {
    AudioManager& audio = Start();
    EXPECT_FALSE(audio.GetSoundFx("Footstep0"));
    Assets::MountPacked();
    // The miss before the packed assets were mounted is kept, so this name stays absent. Footstep1
    // is found because it was not asked for earlier.
    EXPECT_FALSE(audio.GetSoundFx("Footstep0"));
    EXPECT_TRUE(audio.GetSoundFx("Footstep1"));
    for (const int type : {1, 2, 3, 4, 5, 10}) {
        // The type number is appended to each prefix, giving names such as Combo1 and Skill2_10.
        for (const char* attack : {"Combo", "Skill2_", "Skill4_", "Skill5_", "ZSkill"}) {
            EXPECT_TRUE(audio.GetSoundFx(attack + std::to_string(type))) << attack << type;
        }
    }
}

} // namespace
} // namespace solvarin
