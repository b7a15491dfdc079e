/*
 * Tests what the sound mixer puts out, mostly by pulling samples from it by hand and comparing
 * them with values worked out from tiny clips. Each pull moves the playing voices on, so the order
 * of plays, pulls and engine steps decides the results. An engine step afterwards lets go of clip
 * data that is no longer played. Longer or loadable clips are written as WAV bytes and go through
 * the assets.
 */
#include "engine/Engine.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Node.hpp"
#include "engine/sound/AudioSource.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Sound : public testing::Test {
protected:
    static Asset<AudioClip> Clip(std::vector<std::int16_t> samples) {
        return std::make_shared<AudioClip>(std::move(samples), Mixer::SampleRate);
    }

    static std::vector<float> Hear(std::size_t count) {
        std::vector<float> output(count);
        Service<Mixer>().Mix(output);
        return output;
    }

    // Comes first because members are built in order and destroyed in reverse: the speaker's node
    // is made while the engine lives, and the engine goes last.
    Engine engine;
    AudioSource& source = Node::Create("speaker").AddComponent<AudioSource>();
    Asset<AudioClip> ramp = Clip({0, 4096, 8192, 16384});
};

TEST_F(Sound, VolumePitchAndLoopShapeTheOutput) {
    source.SetVolume(0.5f);
    source.SetPitch(0.5f);
    source.PlayOneShot(ramp, 0.5f);
    // At half pitch the read positions are 0, 0.5 and 1, so the middle one is interpolated: 2048 /
    // 32768 = 1/16, times 0.5 for the source and 0.5 for the shot gives 1/64.
    EXPECT_THAT(Hear(3), ElementsAre(0, 1 / 64.0f, 1 / 32.0f));

    source.Stop();
    source.SetVolume(1);
    source.SetPitch(2);
    source.SetClip(ramp);
    source.Play();
    EXPECT_THAT(Hear(4), ElementsAre(0, 0.25f, 0, 0));
    source.SetLoop(true);
    source.Play();
    EXPECT_THAT(Hear(3), ElementsAre(0, 0.25f, 0));
    source.Pause();
    EXPECT_THAT(Hear(1), ElementsAre(0));
    source.Play();
    // The three looped samples came from positions 0, 2 and 0 again, so position 2 is next; the
    // silent pull during the pause did not move it.
    EXPECT_THAT(Hear(1), ElementsAre(0.25f));
    source.GetNode().SetActive(false);
    EXPECT_THAT(Hear(2), ElementsAre(0, 0));
}

TEST_F(Sound, ACrowdNeitherClipsNorPushesOutTheMusic) {
    source.SetClip(ramp);
    source.SetLoop(true);
    source.Play();
    for (int shot = 0; shot < 100; ++shot) {
        source.PlayOneShot(Clip({32767, -32768}));
    }
    // A plain sum would come near 100 and -100; the tolerance accepts sizes from about 0.9 to 1.
    EXPECT_THAT(Hear(2), ElementsAre(testing::FloatNear(0.95f, 0.051f), testing::FloatNear(-0.95f, 0.051f)));
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Sound, RunsItsCourseWithoutADevice) {
    source.SetClip(Clip(std::vector<std::int16_t>(Mixer::SampleRate)));
    source.Play();
    engine.Advance(900ms);
    EXPECT_TRUE(source.IsPlaying());
    engine.Advance(200ms);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, ADevicePlaysItWithoutTheEngine) {
    // Has to be set before the device is opened, since SDL takes its driver from this variable.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Service<Mixer>().OpenDevice();
    source.SetClip(ramp);
    source.Play();
    // Nothing steps the engine here, so only the device can finish the clip; the count ends the
    // wait if it never does.
    for (int waited = 0; source.IsPlaying() && waited < 10'000; ++waited) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(source.IsPlaying());
}

/// A WAV file of 16-bit mono samples at the mixer's rate.
std::string Wave(const std::vector<std::int16_t>& samples) {
    std::string file;
    const auto word = [&file](std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) {
            // The lowest byte goes first: 0x1234 in two bytes is written as 0x34, 0x12.
            file += static_cast<char>(value >> (8 * byte) & 0xff);
        }
    };
    const auto dataBytes = static_cast<std::uint32_t>(2 * samples.size());
    file += "RIFF";
    // The size of all that follows this field: 4 bytes of WAVE, 24 of the fmt chunk, 8 of the data
    // header, then the samples.
    word(36 + dataBytes, 4);
    file += "WAVEfmt ";
    word(16, 4);
    word(1, 2);
    word(1, 2);
    word(Mixer::SampleRate, 4);
    word(2 * Mixer::SampleRate, 4);
    word(2, 2);
    word(16, 2);
    file += "data";
    word(dataBytes, 4);
    for (const std::int16_t sample : samples) {
        word(static_cast<std::uint16_t>(sample), 2);
    }
    return file;
}

TEST_F(Sound, AClipHoldsItsSamplesOnlyWhilePlayedAndSharesThem) {
    Assets::Provide("Audio/Ramp", AssetKind::Sound, Wave({0, 4096, 8192, 16384}));
    const Asset<AudioClip> clip = Assets::Load<AudioClip>("Audio/Ramp");
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->IsInMemory()) << "loaded, as a template does, but never played";

    AudioSource& other = Node::Create("another speaker").AddComponent<AudioSource>();
    source.PlayOneShot(clip);
    other.PlayOneShot(clip, 0.5f);
    EXPECT_TRUE(clip->IsInMemory());
    EXPECT_EQ(clip->Read().get(), clip->Read().get()) << "the two voices share one copy";
    // The voices add up: the second sample is 0.125 * (1 + 0.5) = 0.1875.
    EXPECT_THAT(Hear(4), ElementsAre(0, 0.1875f, 0.375f, 0.75f));
    engine.Step(0ms);
    EXPECT_FALSE(clip->IsInMemory()) << "let go once it has been heard";

    source.PlayOneShot(clip);
    EXPECT_THAT(Hear(4), ElementsAre(0, 0.125f, 0.25f, 0.5f)) << "read again";
}

TEST_F(Sound, ALongClipIsReadAFewSecondsAtATimeAndLoopsWithoutAGap) {
    constexpr std::size_t Second = Mixer::SampleRate;
    constexpr std::size_t Length = 10 * Second + 123;
    // Neighbours differ, so a sample lost or repeated where two parts or the ends of the loop meet
    // shows up.
    const auto level = [](std::size_t index) { return static_cast<std::int16_t>(index * 7 % 20'000) - 10'000; };
    std::vector<std::int16_t> samples(Length);
    for (std::size_t index = 0; index < Length; ++index) {
        samples[index] = level(index);
    }
    Assets::Provide("Audio/Long", AssetKind::Sound, Wave(samples));
    const Asset<AudioClip> clip = Assets::Load<AudioClip>("Audio/Long");
    ASSERT_TRUE(clip->Streams());

    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    // A frame of 20 ms at a time, round the loop and on, and no more than five seconds held at any time: the opening
    // and two parts.
    constexpr std::size_t Frame = Second / 50;
    std::size_t heard = 0;
    std::size_t mostHeld = 0;
    for (; heard < Length + 3 * Second; heard += Frame) {
        const std::vector<float> output = Hear(Frame);
        for (std::size_t index = 0; index < Frame; ++index) {
            ASSERT_EQ(output[index], level((heard + index) % Length) / 32768.0f) << "sample " << heard + index;
        }
        engine.Step(0ms);
        mostHeld = std::max(mostHeld, Service<Mixer>().SamplesHeld());
    }
    EXPECT_LE(mostHeld, 5 * Second);
    EXPECT_FALSE(clip->IsInMemory()) << "never read whole";

    source.Stop();
    engine.Step(0ms);
    EXPECT_EQ(Service<Mixer>().SamplesHeld(), 0u);
}

TEST_F(Sound, ASpatialSourceFarFromTheCameraIsSilent) {
    Node::Create("camera").AddComponent<Camera>();
    source.SetSpatialBlend(1);
    source.PlayOneShot(ramp);
    source.GetNode().SetPosition({40, 0});
    source.PlayOneShot(ramp);
    // Only the shot started beside the camera is heard, at the level it had then; a second audible
    // one would make this 0.25.
    EXPECT_THAT(Hear(2), ElementsAre(0, 0.125f));
}

} // namespace
} // namespace solvarin
