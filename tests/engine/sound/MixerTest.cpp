#include "engine/Engine.hpp"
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

    Engine engine;
    AudioSource& source = Node::Create("speaker").AddComponent<AudioSource>();
    Asset<AudioClip> ramp = Clip({0, 4096, 8192, 16384});
};

TEST_F(Sound, VolumePitchAndLoopShapeTheOutput) {
    source.SetVolume(0.5f);
    source.SetPitch(0.5f);
    source.PlayOneShot(ramp, 0.5f);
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
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Service<Mixer>().OpenDevice();
    source.SetClip(ramp);
    source.Play();
    for (int waited = 0; source.IsPlaying() && waited < 10'000; ++waited) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, ASpatialSourceFarFromTheCameraIsSilent) {
    Node::Create("camera").AddComponent<Camera>();
    source.SetSpatialBlend(1);
    source.PlayOneShot(ramp);
    source.GetNode().SetPosition({40, 0});
    source.PlayOneShot(ramp);
    EXPECT_THAT(Hear(2), ElementsAre(0, 0.125f));
}

} // namespace
} // namespace solvarin
