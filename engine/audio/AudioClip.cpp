/*
 * Turns WAV bytes into interleaved float samples and loads clips by resource path. Load reads the
 * file under the resource root, or asks Resources for the bytes when that file does not open, and
 * hands them to FromWav. FromWav walks the RIFF chunks, checks the sample format and converts the
 * data chunk sample by sample. A failure comes back as nullptr with a reason, which Load puts into
 * a log warning. Only Load fills in the clip's name.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Assembles a little-endian value, the byte order of RIFF. Going through unsigned char keeps bytes
// of 0x80 and above from sign-extending over the higher bits. There is no bounds check here, so
// the caller must know that at + 3 is inside the string.
uint32_t U32(const std::string& b, size_t at)
{
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1])
                                                                         << 8);
}

std::shared_ptr<AudioClip> Fail(std::string* error, const char* why)
{
    if (error)
    {
        *error = why;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& b, std::string* error)
{
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
    {
        return Fail(error, "not a RIFF/WAVE file");
    }
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    size_t dataAt = 0;
    size_t dataSize = 0;
    for (size_t at = 12; at + 8 <= b.size();)
    {
        uint32_t size = U32(b, at + 4);
        size_t body = at + 8;
        // The loop condition guarantees that body is at most b.size(), so this subtraction cannot
        // wrap around.
        if (size > b.size() - body)
        {
            // A truncated last chunk: take what is there.
            size = static_cast<uint32_t>(b.size() - body);
        }
        // The bit depth is the last field read, at bytes 14 and 15 of the body, hence the minimum
        // of 16.
        if (b.compare(at, 4, "fmt ") == 0 && size >= 16)
        {
            format = U16(b, body);
            channels = U16(b, body + 2);
            rate = static_cast<int>(U32(b, body + 4));
            bits = U16(b, body + 14);
            if (format == 0xFFFE && size >= 26)
            {
                format = U16(b, body + 24); // extensible: the sub-format's first two bytes
            }
        }
        else if (b.compare(at, 4, "data") == 0)
        {
            dataAt = body;
            dataSize = size;
        }
        // Chunks are padded to an even length, so a 5-byte body moves the cursor on by 6. Without
        // the extra byte each later chunk header would be read one byte off.
        at = body + size + (size & 1u);
    }
    // Zero can stand for "no data chunk seen", because a chunk body starts at byte 20 at the
    // earliest.
    if (channels <= 0 || rate <= 0 || dataAt == 0)
    {
        return Fail(error, "missing fmt or data chunk");
    }
    bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24);
    bool flt = format == 3 && bits == 32;
    if (!pcm && !flt)
    {
        return Fail(error, "unsupported sample format");
    }
    auto clip = std::make_shared<AudioClip>();
    clip->channels = channels;
    clip->sampleRate = rate;
    size_t width = static_cast<size_t>(bits / 8);
    // The division drops an incomplete last sample, which keeps the reads below inside the chunk:
    // 5 bytes of 16-bit data give 2 samples.
    size_t count = dataSize / width;
    clip->samples.resize(count);
    for (size_t i = 0; i < count; ++i)
    {
        size_t p = dataAt + i * width;
        float v = 0.0f;
        if (flt)
        {
            uint32_t raw = U32(b, p);
            std::memcpy(&v, &raw, sizeof v);
        }
        else if (bits == 8)
        {
            // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1.0 and 255 becomes
            // about 0.992.
            v = (static_cast<float>(static_cast<unsigned char>(b[p])) - 128.0f) / 128.0f;
        }
        else if (bits == 16)
        {
            v = static_cast<float>(static_cast<int16_t>(U16(b, p))) / 32768.0f;
        }
        else
        {
            // The three bytes go into the top of the word so that the sample's sign bit lands in
            // bit 31. Dividing by 2^31 then undoes the shift as well: bytes 00 00 40 make
            // 0x40000000, which is 0.5.
            int32_t s =
                static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned char>(b[p])) << 8 |
                                     static_cast<uint32_t>(static_cast<unsigned char>(b[p + 1])) << 16 |
                                     static_cast<uint32_t>(static_cast<unsigned char>(b[p + 2])) << 24);
            v = static_cast<float>(s) / 2147483648.0f;
        }
        clip->samples[i] = v;
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(Resources& resources, const std::string& path)
{
    std::optional<std::string> bytes;
    // A path containing ".." is looked up neither on disk nor in memory, so it ends in the same
    // warning as a missing clip.
    if (path.find("..") == std::string::npos)
    {
        std::ifstream in(std::filesystem::path(resources.Root()) / (path + ".wav"), std::ios::binary);
        if (in)
        {
            std::ostringstream ss;
            ss << in.rdbuf();
            bytes = ss.str();
        }
        else
        {
            bytes = resources.LoadBytes(path); // generated or test clips answered from memory
        }
    }
    if (!bytes)
    {
        Log::Warningf("AUDIO: clip {} not found", path);
        return nullptr;
    }
    std::string why;
    auto clip = FromWav(*bytes, &why);
    if (!clip)
    {
        Log::Warningf("AUDIO: clip {} cannot be read: {}", path, why);
        return nullptr;
    }
    auto slash = path.rfind('/');
    clip->name = slash == std::string::npos ? path : path.substr(slash + 1);
    return clip;
}

} // namespace engine
