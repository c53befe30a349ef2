/*
 * Turns art names into meshes. Get looks in the cache first and calls Make on a miss; Make parses
 * a level out of "Hero/" and "Badge/" names and matches the rest against fixed names, each tied to
 * one builder call.
 */
#include "game/art/ArtLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/art/BoardArt.h"
#include "game/art/VehicleArt.h"

#include <charconv>
#include <string_view>

ArtLibrary& ArtLibrary::Instance()
{
    // The instance belongs to the current world, so the cache does too.
    return engine::World::Current().Get<ArtLibrary>();
}

std::shared_ptr<const engine::render::Mesh> ArtLibrary::Get(const std::string& name)
{
    auto it = m_meshes.find(name);
    if (it != m_meshes.end())
    {
        return it->second;
    }
    std::shared_ptr<const engine::render::Mesh> mesh = Make(name);
    if (!mesh)
    {
        engine::Log::Warningf("ART: no model named {}", name);
    }
    // A null result is cached as well, so an unknown name is built and logged only once.
    m_meshes.emplace(name, mesh);
    return mesh;
}

std::shared_ptr<engine::render::Mesh> ArtLibrary::Make(const std::string& name) const
{
    for (std::string_view prefix : {std::string_view("Hero/"), std::string_view("Badge/")})
    {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (name.rfind(prefix, 0) != 0)
        {
            continue;
        }
        int level = 0;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        auto [end, ec] = std::from_chars(first, last, level);
        // The whole remainder must be a number of at least 1: "Hero/7" gives 7, while "Hero/",
        // "Hero/7x" and "Hero/0" give null.
        if (ec != std::errc() || end != last || level < 1)
        {
            return nullptr;
        }
        return prefix == "Hero/" ? VehicleArt::Build(level) : BoardArt::LevelBadge(level);
    }
    if (name == "ParkPad")
        return BoardArt::ParkPad();
    if (name == "DoorLeft")
        return BoardArt::DoorLeaf(true);
    if (name == "DoorRight")
        return BoardArt::DoorLeaf(false);
    if (name == "Sign")
        return BoardArt::Sign();
    // This is the default lap; ArtModel replaces it with a ribbon along its own spline when it
    // finds one.
    if (name == "Track")
        return BoardArt::Track(BoardArt::DefaultTrackPath());
    if (name == "Ground")
        return BoardArt::Ground(400.0f);
    if (name == "Apron")
        return BoardArt::Apron({16.5f, 18.0f});
    if (name == "Billboard")
        return BoardArt::Billboard();
    if (name == "Box")
        return BoardArt::DropBox();
    if (name == "Drone")
        return BoardArt::Drone();
    if (name == "Driver")
        return BoardArt::StandingDriver();
    if (name == "Coin")
        return BoardArt::Coin();
    if (name == "Diamond")
        return BoardArt::Diamond();
    if (name == "Smoke")
        return BoardArt::SmokePuff();
    if (name == "Spark")
        return BoardArt::Spark({1.0f, 0.85f, 0.3f, 1});
    if (name == "Halo")
        return BoardArt::Halo({0.3f, 0.9f, 1.0f, 0.8f});
    return nullptr;
}
