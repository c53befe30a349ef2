#include "backend/sdl/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

// The device's fill runs without a sound card: what it hands SDL is what the mixer makes, kept
// within full scale, and silence when no world is attached.
TEST(AudioDeviceTests, FillsFromTheWorldsMixerClippedToFullScale)
{
    engine::World world;
    engine::World::Scope scope(world);
    auto clip = std::make_shared<engine::AudioClip>();
    clip->sampleRate = 48000;
    clip->channels = 2;
    clip->samples.assign(48000 * 2, 0.8f);
    for (int i = 0; i < 2; ++i)
    {
        auto* source = engine::GameObject::Create("Source")->AddComponent<engine::AudioSource>();
        source->clip = clip;
        source->Play();
    }
    backend::AudioDevice device;
    std::vector<float> out(256 * 2, 5.0f);
    device.Fill(out.data(), 256);
    for (float v : out)
    {
        ASSERT_EQ(v, 0.0f) << "no mixer: silence, not what the buffer held";
    }
    device.SetMixer(&world.Get<engine::AudioMixer>());
    device.Fill(out.data(), 256);
    // Two sources at 0.8 sum to 1.6, which must come out at full scale, not beyond.
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[511], 1.0f);
    world.Get<engine::AudioMixer>().masterVolume = 0.25f;
    device.Fill(out.data(), 256);
    EXPECT_NEAR(out[10], 0.4f, 1e-4f);
}
