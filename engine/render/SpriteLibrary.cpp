/*
 * Finds the painter whose registered prefix fits a path best and runs it. Paint and Has run the
 * painter on every call, while Size remembers its result until the next Register. One mutex guards
 * both maps and is released before a painter runs.
 */
#include "engine/render/SpriteLibrary.h"

#include <map>
#include <mutex>

namespace engine::render {

namespace {
// Painters are fixed at start-up by static registration, like component types: no game state.
struct Registry
{
    std::mutex mutex;
    std::map<std::string, SpriteLibrary::Painter> painters;
    // Layout asks sizes often; painting to learn one is not cheap.
    std::map<std::string, glm::ivec2> sizes;
};
Registry& GetRegistry()
{
    // Built on first use, so static initialisers in other source files can register in whatever
    // order they run.
    static Registry registry;
    return registry;
}

SpriteLibrary::Painter Find(const std::string& path)
{
    auto& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    const SpriteLibrary::Painter* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [prefix, painter] : r.painters)
    {
        if (path.compare(0, prefix.size(), prefix) == 0 && (best == nullptr || prefix.size() > bestLength))
        {
            best = &painter;
            bestLength = prefix.size();
        }
    }
    // Returns a copy, as the pointer into the map is protected only while the lock is held.
    return best ? *best : SpriteLibrary::Painter{};
}
} // namespace

bool SpriteLibrary::Register(const std::string& prefix, Painter painter)
{
    auto& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    r.painters[prefix] = std::move(painter);
    // A new prefix can take over paths already measured, including those stored as (0, 0).
    r.sizes.clear();
    return true;
}

std::optional<Image> SpriteLibrary::Paint(const std::string& path)
{
    auto painter = Find(path);
    if (!painter)
    {
        return std::nullopt;
    }
    auto image = painter(path);
    if (image && !image->IsValid())
    {
        return std::nullopt;
    }
    return image;
}

bool SpriteLibrary::Has(const std::string& path)
{
    return Paint(path).has_value();
}

glm::ivec2 SpriteLibrary::Size(const std::string& path)
{
    auto& r = GetRegistry();
    {
        // The lock must end before Paint, because Find takes the same non-recursive mutex.
        std::lock_guard lock(r.mutex);
        if (auto it = r.sizes.find(path); it != r.sizes.end())
        {
            return it->second;
        }
    }
    auto image = Paint(path);
    glm::ivec2 size = image ? glm::ivec2(image->Width(), image->Height()) : glm::ivec2(0);
    std::lock_guard lock(r.mutex);
    r.sizes[path] = size;
    return size;
}

} // namespace engine::render
