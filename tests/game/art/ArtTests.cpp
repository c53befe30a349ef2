/*
 * Checks the game's drawn art from outside: vehicle meshes, painted sprites, board badges and the
 * sign, and the components that put them on game objects. The mesh and sprite checks ask the art
 * classes directly and compare vertex counts, bounds, colours or pixels. The component checks
 * build a small object tree while a World::Scope is open, set an art name, tint, layer or text,
 * and as a rule read the result after world.Step(0.0f), a frame in which no time passes. The 2.6
 * by 3 slot comes back in several limits as half extents of 1.3 and 1.5 around its centre.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ArtLibrary.h"
#include "game/art/ArtModel.h"
#include "game/art/BoardArt.h"
#include "game/art/HudTextLabel.h"
#include "game/art/SpriteArt.h"
#include "game/art/VehicleArt.h"
#include "game/board/BoardLayers.h"
#include "game/board/HudText.h"
#include "game/board/ModelLook.h"

#include <gtest/gtest.h>
#include <set>

using engine::render::SpriteLibrary;

namespace {

// Colours of a mesh, rounded, so that two models can be told apart by their paint.
std::set<std::tuple<int, int, int>> Palette(const engine::render::Mesh& mesh)
{
    std::set<std::tuple<int, int, int>> out;
    for (const auto& v : mesh.vertices)
    {
        // The int cast cuts each channel down to a step of 1/20: 0.52 and 0.54 both give 10, while
        // 0.56 gives 11. Tiny shade differences therefore mostly vanish. Alpha is left out, and
        // the set drops repeats, so neither vertex order nor how often a colour is used matters.
        out.insert({int(v.color.r * 20), int(v.color.g * 20), int(v.color.b * 20)});
    }
    return out;
}

} // namespace

TEST(VehicleArtTests, EveryLevelLooksItsOwnAndHigherLevelsLookGrander)
{
    // A look is the vertex count together with the palette. Two levels may share one of the two,
    // but not both.
    std::set<std::pair<size_t, std::set<std::tuple<int, int, int>>>> seen;
    float previousSize = 0.0f;
    for (int level = 1; level <= 40; ++level)
    {
        auto mesh = VehicleArt::Build(level);
        ASSERT_FALSE(mesh->IsEmpty()) << "level " << level;
        // insert reports false in second when an equal pair is already there, so each level is
        // compared with all the lower ones, not just the one before it.
        EXPECT_TRUE(seen.insert({mesh->vertices.size(), Palette(*mesh)}).second)
            << "level " << level << " repeats a look";
        float size = VehicleArt::LookOf(level).scale;
        // Strictly greater, so equal scales on neighbouring levels fail. Starting from 0 also
        // forces level 1 to have a positive scale.
        EXPECT_GT(size, previousSize) << "level " << level;
        previousSize = size;
        EXPECT_GE(mesh->GetBounds().min.y, -1e-3f) << "level " << level << " sinks below the ground";
    }
    // Only levels 3 and 30 are pinned; the level at which the gold trim starts can move between
    // them without touching this test.
    EXPECT_FALSE(VehicleArt::LookOf(3).goldTrim);
    EXPECT_TRUE(VehicleArt::LookOf(30).goldTrim);
    // Out-of-range levels still get a model rather than nothing.
    EXPECT_FALSE(VehicleArt::Build(0)->IsEmpty());
    EXPECT_FALSE(VehicleArt::Build(500)->IsEmpty());
}

TEST(ArtModelTests, PadGetsSlidingLeavesAndMeshesAreShared)
{
    // The scope has to be open before the first Create, which is given no world of its own.
    engine::World world;
    engine::World::Scope scope(world);
    auto* pad = engine::GameObject::Create("Park");
    auto* model = pad->AddComponent<ArtModel>();
    model->SetArt("ParkPad");
    world.Step(0.0f);
    auto* left = pad->FindChild(ArtModel::LeftLeafName);
    auto* right = pad->FindChild(ArtModel::RightLeafName);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The side is read from the leaf mesh's own bounds, not from the child's transform: the
    // geometry itself must lie left or right of x = 0.
    EXPECT_LT(left->GetComponent<engine::render::MeshRenderer>()->mesh->GetBounds().Center().x, 0.0f);
    EXPECT_GT(right->GetComponent<engine::render::MeshRenderer>()->mesh->GetBounds().Center().x, 0.0f);
    // Changing the art again does not stack a second pair of leaves.
    model->SetArt("ParkPad");
    // No step runs between the second SetArt and this count, so the number of children must
    // already be right when the call returns.
    EXPECT_EQ(pad->ChildCount(), 2u);

    auto* a = engine::GameObject::Create("A");
    a->AddComponent<ArtModel>()->SetArt("Hero/7");
    auto* b = engine::GameObject::Create("B");
    b->AddComponent<ArtModel>()->SetArt("Hero/7");
    world.Step(0.0f);
    // Compares the mesh handles, not the geometry: two models with the same art name must hold one
    // and the same mesh.
    EXPECT_EQ(a->GetComponent<engine::render::MeshRenderer>()->mesh,
              b->GetComponent<engine::render::MeshRenderer>()->mesh);
}

TEST(ArtModelTests, UnknownArtShowsNothingAndSaysSo)
{
    engine::World world;
    engine::World::Scope scope(world);
    // The capture must exist before the first lookup, or the warnings counted below would be
    // missed.
    engine::LogCapture log;
    // A level that is no number, level zero, an empty level and an unknown name. Hero/0 is refused
    // here although VehicleArt::Build(0) returns a mesh, so the range check belongs to the
    // library's name lookup and not to the builder.
    for (const char* name : {"Hero/x", "Hero/0", "Hero/", "Teapot"})
    {
        EXPECT_EQ(ArtLibrary::Instance().Get(name), nullptr) << name;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4);
    EXPECT_EQ(ArtLibrary::Instance().Get("Teapot"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4) << "a missing name is reported once";
}

TEST(SpriteArtTests, EverySpriteTheGameNamesIsPainted)
{
    // The strings are exact keys, including the space inside "Rank _08". The list is kept by hand:
    // a sprite that the game starts to use is covered only once its path is added here.
    const char* paths[] = {
        "Images/AchievementIcon/AcIcon_02",
        "Images/AchievementIcon/AcIcon_20",
        "Images/Activity_main/Activity_32",
        "Images/Button/BlueBtn",
        "Images/Button/Button31",
        "Images/Button/Button_12",
        "Images/Button/Button_13",
        "Images/Button/Button_14",
        "Images/Button/LockButton",
        "Images/Common/diamonds",
        "Images/Common/diamonds_02",
        "Images/Common/gold_03",
        "Images/Common/gold_15",
        "Images/Common/gold_24",
        "Images/Common/gold_27",
        "Images/Common_Icon/Main_EnterIcon_SpeedUp",
        "Images/Equipment_main/Equip_Card_01",
        "Images/Equipment_main/Equip_run_01",
        "Images/Hero_main/Hero1_07",
        "Images/LevelUp_main/LevelUp_Icon_Gold",
        "Images/LevelUp_main/LevelUp_Icon_Park_01",
        "Images/LevelUp_main/LevelUp_Icon_Runway",
        "Images/LevelUp_main/LevelUp_Icon_diamonds_01",
        "Images/LevelUp_main/LevelUp_Icon_diamonds_02",
        "Images/Mall_main/Mall_03",
        "Images/Rank_main/Rank _08",
        "Images/Rank_main/Rank_Main_Rank1",
        "Images/Rank_main/Rank_Main_Rank3",
        "Images/Setting_main/UsePicEg",
        "Images/SpecialReward_main/SpecialReward_5Multiple",
        "Images/SpecialReward_main/SpecialReward_Box",
        "Images/SpecialReward_main/SpeedUp_06",
        "Images/SpeedUp/SpeedUp_Speed_02",
        "Images/RewardItems/Reward_GainTime_Less",
        "Images/RewardItems/Reward_GainTime_More",
        "Images/RewardItems/Reward_Box",
        "Images/RewardItems/Reward_SpeedUp",
        "Images/RewardItems/Reward_OnlineRevenue",
        "Images/RewardItems/Reward_Diamonds",
        "Images/RewardItems/Reward_Coins",
        "Images/RewardItems/Reward_Currency",
    };
    for (const char* p : paths)
    {
        auto size = SpriteLibrary::Size(p);
        EXPECT_GT(size.x, 0) << p;
        EXPECT_GT(size.y, 0) << p;
    }
    // One path outside Images and one in an unknown folder inside it: Has must not answer yes just
    // because a path looks like an image.
    EXPECT_FALSE(SpriteLibrary::Has("Prefab/View/Nothing"));
    EXPECT_FALSE(SpriteLibrary::Has("Images/Nowhere/at_all"));
}

TEST(SpriteArtTests, EachReadsAsWhatItIs)
{
    // One row ties a path to the kind it must classify as and to a single pixel that must pass a
    // colour test.
    struct Case
    {
        const char* path;
        SpriteArt::Kind kind;
        // Colour test on the centre of the picture's main shape.
        std::function<bool(glm::vec4)> looks;
        // Pixel coordinates in the painted image, handed straight to At, so they must be chosen
        // again if a picture's size or layout changes.
        glm::ivec2 at;
    };
    // The three tests exclude one another, so a row cannot pass with the wrong one. Grey wants red
    // and blue within 0.15, whereas golden puts them more than 0.3 apart and blue more than 0.2.
    // Green is not looked at for grey or blue. The alpha limit makes a transparent pixel fail all
    // three.
    auto golden = [](glm::vec4 c) { return c.r > 0.8f && c.g > 0.5f && c.b < 0.5f && c.a > 0.9f; };
    auto blue = [](glm::vec4 c) { return c.b > 0.7f && c.r < 0.5f && c.a > 0.9f; };
    auto grey = [](glm::vec4 c) { return std::abs(c.r - c.b) < 0.15f && c.a > 0.9f; };
    // The bright and the dim diamond are sampled at the same point, {50, 80}, so the same spot
    // must turn from blue to grey.
    std::vector<Case> cases = {
        {"Images/Common/gold_24", SpriteArt::Kind::Coin, golden, {64, 112}},
        {"Images/Common/diamonds", SpriteArt::Kind::Diamond, blue, {50, 80}},
        {"Images/LevelUp_main/LevelUp_Icon_diamonds_02", SpriteArt::Kind::DiamondDim, grey, {50, 80}},
        {"Images/Activity_main/Activity_32", SpriteArt::Kind::Padlock, golden, {40, 90}},
        {"Images/Button/LockButton", SpriteArt::Kind::Padlock, golden, {40, 90}},
        {"Images/Button/BlueBtn", SpriteArt::Kind::Button, blue, {120, 60}},
        {"Images/Button/Button_13", SpriteArt::Kind::Button, grey, {120, 60}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(SpriteArt::Classify(c.path), c.kind) << c.path;
        auto img = SpriteLibrary::Paint(c.path);
        // ASSERT rather than EXPECT because the image is dereferenced next; a missing picture ends
        // the whole test.
        ASSERT_TRUE(img) << c.path;
        glm::vec4 px = img->At(c.at.x, c.at.y);
        EXPECT_TRUE(c.looks(px)) << c.path << " at " << c.at.x << "," << c.at.y << " is " << px.r << " "
                                 << px.g << " " << px.b << " " << px.a;
        EXPECT_EQ(img->At(0, 0).a, 0.0f) << c.path << ": corners stay transparent";
    }
    // Neighbouring vehicle levels get different pictures.
    EXPECT_NE(SpriteLibrary::Paint("Images/Hero_main/Hero1_07")->Pixels(),
              SpriteLibrary::Paint("Images/Hero_main/Hero1_08")->Pixels());
}

// Every avatar is a picture of its own, and the old silhouettes show the first one.
TEST(SpriteArtTests, TheAvatarsDifferAndReplaceTheSilhouettes)
{
    // Holds whole pixel buffers. Equal pictures collapse into one entry, so a final size of 8
    // proves that all eight differ from one another.
    std::set<std::vector<uint8_t>> seen;
    for (int k = 0; k < 8; ++k)
    {
        std::string path = "Images/Avatar/Avatar_" + std::to_string(k);
        EXPECT_EQ(SpriteArt::Classify(path), SpriteArt::Kind::Avatar) << path;
        auto img = SpriteLibrary::Paint(path);
        ASSERT_TRUE(img) << path;
        EXPECT_EQ(img->At(0, 0).a, 0.0f) << path << ": round, corners transparent";
        EXPECT_GT(img->At(64, 64).a, 0.9f) << path;
        seen.insert(img->Pixels());
    }
    EXPECT_EQ(seen.size(), 8u);
    for (const char* old :
         {"Images/Setting_main/UsePicEg", "Images/Rank_main/Rank _08", "Images/Guide/Guide_Coach"})
    {
        // Byte for byte the same picture as Avatar_0, so repainting that avatar is fine as long as
        // these paths follow it.
        EXPECT_EQ(SpriteLibrary::Paint(old)->Pixels(),
                  SpriteLibrary::Paint("Images/Avatar/Avatar_0")->Pixels())
            << old;
    }
}

// The main page's feature buttons each get a picture of their own, not a generic one.
TEST(SpriteArtTests, FeatureButtonsShowWhatTheyOpen)
{
    // The paths differ only in this last part, so Classify has to tell them apart by it. No kind
    // occurs twice in the table, which keeps any two buttons from sharing one.
    const std::pair<const char*, SpriteArt::Kind> icons[] = {
        {"Shop", SpriteArt::Kind::ShopBag},      {"Task", SpriteArt::Kind::Checklist},
        {"Turntable", SpriteArt::Kind::Wheel},   {"Rank", SpriteArt::Kind::Medal},
        {"Gain", SpriteArt::Kind::Multiplier},   {"Time", SpriteArt::Kind::Clock},
        {"Mail", SpriteArt::Kind::Envelope},     {"Coin", SpriteArt::Kind::Coin},
        {"Currency", SpriteArt::Kind::Banknote}, {"SpeedUp", SpriteArt::Kind::Speed},
    };
    for (const auto& [name, kind] : icons)
    {
        std::string path = std::string("Images/Common_Icon/Main_EnterIcon_") + name;
        EXPECT_EQ(SpriteArt::Classify(path), kind) << path;
        auto img = SpriteLibrary::Paint(path);
        ASSERT_TRUE(img) << path;
        EXPECT_GT(img->At(64, 64).a, 0.9f) << path << ": something is drawn in the middle";
    }
}

// The board greys a vehicle out through its looks; the drawn pieces follow, and come back.
TEST(ArtModelTests, PiecesTakeTheTintOfTheModelsLooks)
{
    engine::World world;
    engine::World::Scope scope(world);
    auto* vehicle = engine::GameObject::Create("3");
    // The look sits on Body while the drawn piece sits on its sibling Art. The tint is set through
    // the vehicle above both, so it has to find its way across to Art's renderer.
    auto* body = engine::GameObject::Create("Body", vehicle);
    body->AddComponent<ModelLook>();
    auto* art = engine::GameObject::Create("Art", vehicle);
    art->GetTransform().SetLocalScale(glm::vec3(0.7f)); // as the vehicle templates have it
    art->AddComponent<ArtModel>()->SetArt("Hero/3");
    world.Step(0.0f);
    auto* renderer = art->GetComponent<engine::render::MeshRenderer>();
    ASSERT_TRUE(renderer);
    const glm::vec4 grey{0.26666668f, 0.26666668f, 0.26666668f, 1.0f};
    ModelLook::SetColor(vehicle, grey);
    world.Step(0.0f);
    // An exact comparison of floats: the tint must arrive unchanged, not blended or rounded.
    EXPECT_EQ(renderer->material.color, grey);
    ModelLook::SetColor(vehicle, glm::vec4(1.0f));
    world.Step(0.0f);
    EXPECT_EQ(renderer->material.color, glm::vec4(1.0f));

    // Out on the track (the model layer) the piece is drawn at racing length; back on the apron it
    // fits its slot again.
    vehicle->SetLayerRecursively(BoardLayers::Model);
    world.Step(0.0f);
    // The mesh's size before scaling; times the local scale it gives the drawn length. A mesh 4
    // long at scale 0.5 is drawn 2 long. The same value serves the parked check below, so the mesh
    // must stay the same when the layer changes.
    glm::vec3 size = renderer->mesh->GetBounds().Size();
    EXPECT_NEAR(art->GetTransform().LocalScale().z * size.z, ArtModel::RacingLength, 1e-3f);
    vehicle->SetLayerRecursively(BoardLayers::Hero);
    world.Step(0.0f);
    // Racing asks for an exact length, parking only for an upper limit, because a wide piece may
    // be held back by ParkedWidth and end up shorter.
    EXPECT_LE(art->GetTransform().LocalScale().z * size.z, ArtModel::ParkedLength + 1e-4f);
}

// Parked, every level fits the same box of its slot, centred on the vehicle's point and standing on
// it, with its level on a plate beside it; racing, the plate is hidden and the piece is one length.
TEST(ArtModelTests, EveryLevelFitsItsSlotAndShowsItsLevel)
{
    engine::World world;
    engine::World::Scope scope(world);
    // Includes 50 and 120, beyond the forty levels whose looks are compared above.
    for (int level : {1, 5, 6, 17, 30, 50, 120})
    {
        SCOPED_TRACE(level);
        auto* vehicle = engine::GameObject::Create(std::to_string(level));
        engine::GameObject::Create("Body", vehicle)->AddComponent<ModelLook>();
        auto* art = engine::GameObject::Create("Art", vehicle);
        art->AddComponent<ArtModel>()->SetArt("Hero/" + std::to_string(level));
        world.Step(0.0f);
        const auto& bounds = art->GetComponent<engine::render::MeshRenderer>()->mesh->GetBounds();
        glm::vec3 scale = art->GetTransform().LocalScale();
        // Brings the mesh's box into the vehicle's space by scale and offset alone, which holds
        // while Art is not rotated and its scale is positive.
        glm::vec3 lo = art->GetTransform().LocalPosition() + bounds.min * scale;
        glm::vec3 hi = art->GetTransform().LocalPosition() + bounds.max * scale;
        EXPECT_LE(hi.x - lo.x, ArtModel::ParkedWidth + 1e-4f);
        EXPECT_LE(hi.z - lo.z, ArtModel::ParkedLength + 1e-4f);
        // The sum of both edges is twice the centre, so zero means centred: edges at -1 and 1 give
        // 0, edges at -0.8 and 1.2 give 0.4 and fail.
        EXPECT_NEAR(lo.x + hi.x, 0.0f, 1e-4f) << "centred across";
        EXPECT_NEAR(lo.z + hi.z, 0.0f, 1e-4f) << "centred along";
        EXPECT_NEAR(lo.y, 0.0f, 1e-4f) << "standing on the slot";
        // Well inside the 2.6 by 3 slot: never wider than a slot.
        EXPECT_LT(hi.x - lo.x, 2.6f);
        engine::GameObject* badge = vehicle->FindChild(ArtModel::BadgeName);
        ASSERT_TRUE(badge);
        EXPECT_TRUE(badge->ActiveSelf());
        auto* plate = badge->GetComponent<engine::render::MeshRenderer>();
        ASSERT_TRUE(plate && plate->mesh);
        // The same handle that the library gives out, so the plate shows this very level and
        // shares its mesh.
        EXPECT_EQ(plate->mesh, ArtLibrary::Instance().Get("Badge/" + std::to_string(level)));
        // The plate stays inside the slot's corner.
        glm::vec3 at = badge->GetTransform().LocalPosition();
        // Centre offset plus half the plate's size gives its outer edge: a plate 0.6 wide centred
        // at 0.9 reaches 1.2, inside 1.3. This counts on the plate's mesh being centred on its own
        // origin.
        EXPECT_LE(std::abs(at.x) + plate->mesh->GetBounds().Size().x * 0.5f, 1.3f);
        EXPECT_LE(std::abs(at.z) + plate->mesh->GetBounds().Size().z * 0.5f, 1.5f);
        vehicle->SetLayerRecursively(BoardLayers::Model);
        world.Step(0.0f);
        EXPECT_FALSE(badge->ActiveSelf()) << "no plate out on the track";
        // All levels share one world, so each pass clears its vehicle away before the next is
        // made.
        engine::GameObject::Destroy(vehicle);
        world.Step(0.0f);
    }
}

// The badges of neighbouring levels never share a colour, and each plate carries digits of its own,
// so two vehicles that merge are the ones that look alike.
TEST(BoardArtTests, LevelBadgesDifferFromTheirNeighboursAndTheRacingMarkStaysInItsSlot)
{
    for (int level = 1; level < 60; ++level)
    {
        // Only direct neighbours are compared, up to 59 with 60; levels further apart may share a
        // colour.
        EXPECT_NE(BoardArt::BadgeColor(level), BoardArt::BadgeColor(level + 1)) << level;
        EXPECT_NE(BoardArt::LevelBadge(level)->vertices.size(), 0u);
    }
    EXPECT_NE(BoardArt::LevelBadge(1)->vertices.size(), BoardArt::LevelBadge(8)->vertices.size())
        << "the digits differ";
    // Keeps the mesh in a variable of its own, because the reference taken on the next line may
    // point into it and must not outlive it.
    const auto signMesh = BoardArt::Sign();
    const auto& sign = signMesh->GetBounds();
    EXPECT_GE(sign.min.x, -1.3f);
    EXPECT_LE(sign.max.x, 1.3f);
    EXPECT_GE(sign.min.z, -1.5f);
    EXPECT_LE(sign.max.z, 1.5f);
}

// The track counter: the board puts its object at a screen point (pixels, y up) and writes the
// count; the label shows it there on the canvas it lives in, and takes no touches.
TEST(HudTextLabelTests, ShowsTheCountAtTheScreenPointTheBoardGave)
{
    engine::World world;
    engine::World::Scope scope(world);
    world.SetScreenSize(360, 640); // half a pixel per canvas unit
    auto* canvas = engine::GameObject::Create("UIBackgrounds");
    engine::ui::RectTransform::Of(canvas);
    canvas->AddComponent<engine::ui::Canvas>();
    auto* node = engine::GameObject::Create("HudText", canvas);
    // The test adds the text holder and the label but no Image or Text; both are expected on the
    // node after the first step.
    auto* label = node->AddComponent<HudText>();
    node->AddComponent<HudTextLabel>();
    world.Step(0.0f);
    EXPECT_FALSE(node->GetComponent<engine::ui::Image>()->Enabled()) << "no tag before the first count";
    label->text = "2/5";
    node->GetTransform().SetLocalPosition({100, 500, 0});
    world.Step(0.0f);
    auto* text = node->GetComponent<engine::ui::Text>();
    EXPECT_EQ(text->text(), "2/5");
    EXPECT_FALSE(text->raycastTarget);
    EXPECT_TRUE(node->GetComponent<engine::ui::Image>()->Enabled());
    // At half a pixel per unit the screen point doubles: 100 / 0.5 = 200 and 500 / 0.5 = 1000.
    // Height is not flipped, since both sides count y upwards.
    EXPECT_EQ(engine::ui::RectTransform::Of(node)->anchoredPosition, glm::vec2(200, 1000));
}
