/*
 * Checks WAV decoding, playback timing and mixing without needing a sound file for the first two
 * tests, since Wav builds the bytes in memory. A source's position follows world time, while Mix
 * fills a buffer on request, so the two can be tested apart. The last test loads the game's own
 * clips by name.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {
// Builds a mono 16-bit PCM file in memory. Numbers are copied in the host's byte order, so this
// relies on a little-endian machine, as RIFF requires.
std::string Wav(const std::vector<int16_t>& samples, int rate)
{
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    std::string data(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
    // Format 1 is PCM, then one channel, the rate, bytes per second, bytes per frame and bits per
    // sample. With 2-byte mono frames, bytes per second is rate * 2.
    std::string fmt = u16(1) + u16(1) + u32(static_cast<uint32_t>(rate)) +
                      u32(static_cast<uint32_t>(rate * 2)) + u16(2) + u16(16);
    std::string body = "WAVEfmt " + u32(16) + fmt + "data" + u32(static_cast<uint32_t>(data.size())) + data;
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}
} // namespace

TEST(AudioClip, ReadsPcmAndRejectsOtherFiles)
{
    auto clip = engine::AudioClip::FromWav(Wav({0, 16384, -32768, 32767}, 8000));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frames(), 4u);
    // 4 frames / 8000 per second = 0.0005 s. Samples are scaled by 1/32768, so 16384 becomes 0.5
    // and -32768 exactly -1.
    EXPECT_FLOAT_EQ(clip->Length(), 0.0005f);
    EXPECT_FLOAT_EQ(clip->samples[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->samples[2], -1.0f);
    std::string why;
    EXPECT_EQ(engine::AudioClip::FromWav("RIFF....WAVEjunk", &why), nullptr);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(engine::AudioClip::FromWav(""), nullptr);
}

TEST(AudioSource, PlaysForTheClipLengthOnGameTimeAndMixes)
{
    engine::World world;
    world.GetResources().AddText("Audio/Beep", Wav(std::vector<int16_t>(4000, 8192), 8000)); // 0.5 s
    auto* node = engine::GameObject::Create("Beep");
    auto* source = node->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioMixer::Current().LoadClip("Audio/Beep");
    ASSERT_NE(source->clip, nullptr);
    source->volume = 0.5f;
    source->Play();
    std::vector<float> out(8, 1.0f);
    // 8192 / 32768 = 0.25, times volume 0.5, is 0.125 in both channels of the four frames. The
    // buffer starts at 1, so this also shows that Mix overwrites what was there.
    engine::AudioMixer::Current().Mix(out.data(), 4, 2, 8000);
    EXPECT_FLOAT_EQ(out[0], 0.125f);
    EXPECT_FLOAT_EQ(out[7], 0.125f);
    world.Advance(0.4);
    EXPECT_TRUE(source->IsPlaying());
    source->Pause();
    // The pause holds the position at 0.4 s of 0.5 s, however long it lasts; after UnPause another
    // 0.2 s passes the end.
    world.Advance(1.0);
    EXPECT_TRUE(source->IsPaused());
    source->UnPause();
    world.Advance(0.2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(engine::AudioMixer::Current().PlayingCount(), 0u);
    source->loop = true;
    source->Play();
    // Four clip lengths, which a source without loop would not survive.
    world.Advance(2.0);
    EXPECT_TRUE(source->IsPlaying());
}

TEST(AudioClip, GameClipsExist)
{
    engine::World world;
    for (const char* name :
         {"ClickSound", "danqi", "ChangeCar", "MergeCar", "ScoreGold", "OpenBox", "AddPark", "UfoAppear",
          "boom", "GetReward", "BuyCar", "LeverUp", "AddGold", "AddDiamond", "BGSound", "BGSpeedUp"})
    {
        auto clip = engine::AudioClip::Load(world.GetResources(), std::string("Audio/") + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->Length(), 0.04f) << name;
        EXPECT_LT(clip->Length(), 5.0f) << name;
    }
}
