/*
 * Makes the two art components creatable by type name and hands sprite names under "Images/" to
 * SpriteArt::Paint.
 */
#include "game/art/ArtTypes.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/art/ArtModel.h"
#include "game/art/HudTextLabel.h"
#include "game/art/SpriteArt.h"

void RegisterArtTypes()
{
    engine::ComponentRegistry::Register<HudTextLabel>("HudTextLabel");
    engine::ComponentRegistry::Register<ArtModel>("ArtModel");
    engine::render::SpriteLibrary::Register("Images/", SpriteArt::Paint);
}
