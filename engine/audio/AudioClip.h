#pragma once
// A sound loaded from a WAV resource (PCM 8/16/24-bit or 32-bit float, any channel count), kept as
// interleaved floats. Clips are addressed by resource path ("Audio/ClickSound" -> Audio/ClickSound.wav).
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Resources;

class AudioClip
{
  public:
    std::string name;
    int sampleRate = 22050;
    int channels = 1;
    std::vector<float> samples; // interleaved

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    // Seconds of sound.
    float Length() const
    {
        return sampleRate > 0 ? static_cast<float>(Frames()) / static_cast<float>(sampleRate) : 0.f;
    }

    // Parses WAV bytes; nullptr (and the reason in error) when they are not a WAV this reads.
    static std::shared_ptr<AudioClip> FromWav(const std::string& bytes, std::string* error = nullptr);
    // Loads "path.wav" under the resources; nullptr and a log line when missing or unreadable.
    static std::shared_ptr<AudioClip> Load(Resources& resources, const std::string& path);
};

} // namespace engine
