// Draws through the real window and GL context and looks at the pixels. Under X (or Xvfb) the
// window is a hidden X window; with no X display, SDL's offscreen EGL driver stands in. Without
// either the tests skip and say why.
#include "WindowFixture.h"
#include "app/console/BotPlayer.h"
#include "app/console/GameRun.h"
#include "backend/sdl/DesktopApp.h"
#include "backend/sdl/Screenshot.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/BoardScene.h" // tests/engine/render
#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ArtModel.h"
#include "game/board/BoardModel.h"
#include "game/board/ParkItem.h"
#include "game/board/ParkLotsCommand.h"
#include "game/modules/mainpage/MainPageLayout.h"
#include "game/player/PlayerInfoModel.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <set>

namespace {

// Distinct colours in a region, rounded to 5 bits a channel.
size_t ColourCount(const engine::render::Image& img, glm::ivec2 min, glm::ivec2 max)
{
    std::set<int> colours;
    // The max corner is exclusive, as in Mean, so {0, 0} to {width, height} covers the whole
    // capture and never reads a pixel past its edge.
    for (int y = min.y; y < max.y; ++y)
    {
        for (int x = min.x; x < max.x; ++x)
        {
            glm::vec4 c = img.At(x, y);
            // Packs one pixel into a 15-bit key: red in bits 10 to 14, green in 5 to 9, blue in 0
            // to 4. The casts drop the fraction, so (1, 0.5, 0) gives 31, 15 and 0, and the key 31
            // * 1024 + 15 * 32 = 32224. This needs channels within 0 to 1; a larger value would
            // spill into its neighbour's bits.
            colours.insert(int(c.r * 31) << 10 | int(c.g * 31) << 5 | int(c.b * 31));
        }
    }
    return colours.size();
}

// Adds nothing to the fixture but the suite name that TEST_F needs. GoogleTest makes a new object
// for each test, so each one gets its own window and DesktopApp from SetUp, and no pointer or
// renderer state carries over.
class WindowTests : public WindowFixture
{
};

} // namespace

TEST_F(WindowTests, BoardDrawsAsAScene)
{
    engine::World world;
    engine::World::Scope scope(world);
    testing_board::Build(world);
    // Plays a fifth of a second before the capture, so that the merge effect has particles in the
    // air when the frame is drawn. The particle count is read after Draw because it describes the
    // frame just rendered.
    world.Advance(0.2);
    auto shot = Draw(world);
    // An assertion that stops the test, since the regions below are cut from the fixture's width
    // and height and would not fit a capture of another size.
    ASSERT_EQ(shot.Width(), width);
    EXPECT_GT(app->Renderer().Stats().particles, 0u) << "the merge effect shows no particles";
    // Not a blank or single-colour frame: track, pads, vehicles and grass all show.
    EXPECT_GT(ColourCount(shot, {0, 0}, {width, height}), 40u);
    // Sky at the top edge, the board (grass and tarmac) lower down.
    glm::vec3 top = Mean(shot, {0, 0}, {width, 8});
    // The middle third of the rows: for a height of 800 that is rows 266 to 532. The comparison
    // with the sky takes the length of the colour difference, so it does not matter which of the
    // two is brighter.
    glm::vec3 board = Mean(shot, {0, height / 3}, {width, height * 2 / 3});
    EXPECT_GT(glm::length(top - board), 0.1f) << "the board region looks like the sky";
    EXPECT_GT(backend::Screenshot::WritePng(shot, ::testing::TempDir() + "board.png"), 0);
}

TEST_F(WindowTests, HudQuadsDrawOverTheSceneWithSpritesAndClipping)
{
    engine::World world;
    engine::World::Scope scope(world);
    testing_board::Build(world);
    // The source is called while the frame is drawn and appends to the list it is given. Its
    // coordinates are pixels with y running down from the top, the same as the rows of the
    // capture, so the checks below can use the numbers of the quads directly.
    world.Get<engine::render::QuadSources>().AddSource(
        [](engine::World&, int w, int, std::vector<engine::render::QuadDraw>& out) {
            // A dark top bar, a coin icon on it, and a white bar clipped to its left half.
            auto quad = [](glm::vec2 min, glm::vec2 max, glm::vec4 color, std::string texture = {}) {
                engine::render::QuadDraw q;
                // The corners go round the edge rather than row by row: for the top bar that is
                // (0, 0), (w, 0), (w, 100), (0, 100). Swapping the last two would cross the quad
                // over itself.
                q.corners[0] = min;
                q.corners[1] = {max.x, min.y};
                q.corners[2] = max;
                q.corners[3] = {min.x, max.y};
                q.color = color;
                q.texture = std::move(texture);
                return q;
            };
            out.push_back(quad({0, 0}, {float(w), 100}, {0.05f, 0.05f, 0.1f, 1}));
            // Pushed after the bar it lies on; the order of the list is the order of drawing, and
            // the coin check below depends on it.
            out.push_back(quad({10, 10}, {90, 90}, {1, 1, 1, 1}, "Images/Common/gold_24"));
            auto clipped = quad({0, 120}, {float(w), 140}, {1, 1, 1, 1});
            // Cuts at half the width, x = 225 in a window 450 wide. The 1000 reaches far below the
            // quad's lower edge at 140, so the height is not cut and the right half alone
            // disappears.
            clipped.clip = {0, 0, float(w) / 2, 1000};
            out.push_back(clipped);
        });
    auto shot = Draw(world);
    // Sampled near the right end, well clear of the coin, which ends at x = 90. The bar's own
    // colour sums to 0.05 + 0.05 + 0.1 = 0.2, so the limit of 0.5 leaves room but still rules out
    // the bright scene behind it.
    glm::vec3 bar = Mean(shot, {width - 60, 20}, {width - 10, 80});
    EXPECT_LT(bar.r + bar.g + bar.b, 0.5f) << "the HUD bar is missing";
    glm::vec3 coin = Mean(shot, {40, 40}, {60, 60});
    EXPECT_GT(coin.r, 0.7f);
    EXPECT_LT(coin.b, 0.5f) << "the coin sprite is not golden";
    // Both clip samples lie within the white quad's rows, 120 to 140. At a width of 450 this one
    // covers x 20 to 39 and the next x 410 to 429, on either side of the cut at 225.
    EXPECT_GT(Mean(shot, {20, 125}, {40, 135}).g, 0.95f) << "inside the clip";
    EXPECT_LT(Mean(shot, {width - 40, 125}, {width - 20, 135}).g, 0.95f)
        << "outside the clip shows the scene";
    // The three quads differ in texture and in clip, so drawing them as a single batch would mean
    // one of those changes was ignored.
    EXPECT_GT(app->Renderer().Stats().quadBatches, 1u);
}

TEST_F(WindowTests, GreyedVehicleDrawsDarkerThanANormalOne)
{
    engine::World world;
    engine::World::Scope scope(world);
    // This world has no camera object, so the test supplies the view itself. The black background
    // adds nothing to a mean over the whole frame, which leaves the vehicle as the source of the
    // brightness compared below.
    world.Get<engine::render::RenderViews>().AddSource([](engine::World&, int w, int h,
                                                          std::vector<engine::render::RenderView>& out) {
        // The casts come before the division: as whole numbers 450 / 800 would be 0 and the view
        // would have no width.
        auto v = engine::render::RenderView::Perspective({0, 4, 9}, {0, 0.8f, 0}, 40.0f, float(w) / float(h));
        v.background = {0, 0, 0, 1};
        out.push_back(v);
    });
    auto* car = testing_board::Piece("Hero/3", {0, 0, 0});
    world.Step(0.0f);
    glm::vec3 normal = Mean(Draw(world), {0, 0}, {width, height});
    // The colour the game sets on every material of a vehicle out on the track.
    car->GetComponent<engine::render::MeshRenderer>()->material.color = {0.26666668f, 0.26666668f,
                                                                         0.26666668f, 1};
    // Same world, same view and no step in between, so the material colour is the one thing that
    // changed between the two pictures.
    glm::vec3 greyed = Mean(Draw(world), {0, 0}, {width, height});
    EXPECT_GT(normal.r + normal.g + normal.b, 0.05f) << "the vehicle does not show";
    // The tint is a little over a quarter, so half the normal brightness is a loose limit that
    // leaves room for light the tint does not scale. If the normal frame sums to 0.12, the greyed
    // one must stay under 0.06.
    EXPECT_LT(greyed.r + greyed.g + greyed.b, (normal.r + normal.g + normal.b) * 0.5f);
}

TEST_F(WindowTests, SceneCameraDrawsWhatItsScreenMappingPointsAt)
{
    engine::World world;
    engine::World::Scope scope(world);
    auto* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition({0, 10, -20});
    eye->GetTransform().LookAt({0, 0, 0});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetFieldOfView(40.0f);
    // A red box ahead and a gold coin on the camera's right.
    auto* red = testing_board::Piece("Box", {0, 0, 0});
    red->GetComponent<ArtModel>()->material.color = {1, 0.2f, 0.2f, 1};
    auto* right = testing_board::Piece("Coin", {0, 0, 0});
    // Placed along the camera's own right vector instead of a world axis, so the coin belongs in
    // the right half of the picture whichever way the camera is turned. The last check of this
    // test relies on that.
    right->GetTransform().SetPosition(eye->GetTransform().Right() * 3.0f);
    right->GetTransform().SetLocalScale(glm::vec3(2.0f));
    world.Step(0.0f);
    auto shot = Draw(world);

    for (auto* target : {red, right})
    {
        // Aims at the middle of the mesh, as a piece's origin need not lie inside its shape.
        // TransformPoint then applies the position and scale, which matters for the coin drawn at
        // twice its size.
        glm::vec3 centre = target->GetComponent<engine::render::MeshRenderer>()->mesh->GetBounds().Center();
        glm::vec3 point = target->GetTransform().TransformPoint(centre);
        glm::vec3 screen = camera->WorldToScreenPoint(point);
        // Screen y runs up, image rows down.
        glm::vec4 px = shot.At(int(screen.x), height - 1 - int(screen.y));
        EXPECT_GT(px.r, 0.5f) << target->Name() << " is not drawn where the camera maps it (" << screen.x
                              << ", " << screen.y << ")";
        EXPECT_LT(px.b, 0.5f) << target->Name();
    }
    // The loop above would still pass if the drawing and the mapping were both mirrored, since
    // they would agree with each other. This check ties the mapping to the real right-hand side.
    EXPECT_GT(camera->WorldToScreenPoint(right->GetTransform().Position()).x, width * 0.5f);
}

TEST_F(WindowTests, MouseAndTouchBecomePointerEventsInScreenPixels)
{
    engine::World world;
    engine::World::Scope scope(world);
    int ww = 0, wh = 0;
    app->GetWindow().Size(ww, wh);
    // SDL reports the mouse in window units, while the game's pointer is in drawable pixels. On a
    // high-density display a window 450 wide may have 900 pixels; the ratio is then 2 and a press
    // at x = 10 must arrive at 20.
    float ratio = float(width) / float(ww);

    // Zeroed so that the fields not set here hold known values, among them the mouse id, which
    // must not be that of a touch.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    app->HandlePointer(e, world);
    // A mouse copy of a touch is ignored: the finger events carry it.
    SDL_Event copy = e;
    copy.type = SDL_MOUSEMOTION;
    copy.motion.which = SDL_TOUCH_MOUSEID;
    copy.motion.x = 300;
    copy.motion.y = 300;
    // Were this event obeyed, the pointer would move to (300, 300) and the two position checks
    // below would fail.
    app->HandlePointer(copy, world);
    world.Step(1.0f / 60.0f);
    auto& input = world.Get<engine::Input>();
    EXPECT_TRUE(input.IsPointerDown());
    EXPECT_FLOAT_EQ(input.PointerPosition().x, 10 * ratio);
    // SDL counts y down from the top and the pointer counts it up from the bottom, so 20 from the
    // top of an 800 pixel window is 780 when the ratio is 1.
    EXPECT_FLOAT_EQ(input.PointerPosition().y, height - 20 * ratio);

    e.type = SDL_MOUSEBUTTONUP;
    app->HandlePointer(e, world);
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(input.IsPointerDown());

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // Finger positions are fractions of the window, not pixels. A y of 0.25 from the top is 0.75
    // from the bottom, or 600 in a window 800 pixels high.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    app->HandlePointer(finger, world);
    SDL_Event second = finger;
    second.tfinger.fingerId = 8; // a second finger does not take the pointer over
    second.tfinger.x = 0.9f;
    // If the pointer followed this finger, its x would be 0.9 of the width and the check for half
    // the width would fail.
    app->HandlePointer(second, world);
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(input.IsPointerDown());
    EXPECT_FLOAT_EQ(input.PointerPosition().x, width * 0.5f);
    EXPECT_FLOAT_EQ(input.PointerPosition().y, height * 0.75f);
    // Lifts the finger that owns the pointer while the second is still down. The press must end
    // here and not pass to the finger that stays.
    finger.type = SDL_FINGERUP;
    app->HandlePointer(finger, world);
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(input.IsPointerDown());
}

TEST_F(WindowTests, CanvasDrawsImagesAndTextOverTheBoard)
{
    engine::World world;
    engine::World::Scope scope(world);
    testing_board::Build(world);
    auto* canvas = engine::GameObject::Create("Canvas");
    engine::ui::RectTransform::Of(canvas)->sizeDelta = {720, 1280};
    canvas->AddComponent<engine::ui::Canvas>();
    auto node = [&](const char* name, engine::GameObject* parent, glm::vec2 centre, glm::vec2 size) {
        auto* n = engine::GameObject::Create(name, parent);
        auto* r = engine::ui::RectTransform::Of(n);
        // Both anchors sit on the parent's lower left corner, so the position counts from there
        // and sizeDelta is the plain size. The bar, centred at y = 1220 and 120 high, spans 1160
        // to 1280, the top strip of a canvas 1280 units high.
        r->anchorMin = r->anchorMax = {0, 0};
        r->anchoredPosition = centre;
        r->sizeDelta = size;
        return n;
    };
    auto* bar = node("CoinBar", canvas, {360, 1220}, {720, 120});
    bar->AddComponent<engine::ui::Image>()->color = {0.1f, 0.1f, 0.2f, 1};
    node("Coin", bar, {60, 60}, {90, 90})->AddComponent<engine::ui::Image>()->sprite =
        "Images/Common/gold_24";
    auto* label = node("Gold", bar, {380, 60}, {500, 100})->AddComponent<engine::ui::Text>();
    label->fontSize = 56;
    label->alignment = engine::ui::TextAnchor::MiddleLeft;
    // The text mixes Chinese characters with Latin digits and letters, so the drawing has to find
    // glyphs for both.
    label->SetText("金币 12.5K");
    auto* buy = node("Buy", canvas, {360, 120}, {300, 120})->AddComponent<engine::ui::Image>();
    buy->sprite = "Images/Button/BlueBtn";
    world.Step(0.0f);
    auto shot = Draw(world);
    ASSERT_TRUE(backend::Screenshot::WritePng(shot, ::testing::TempDir() + "hud.png"));

    // The HUD strip is dark with light text in it; the board below is neither.
    float px = float(width) / 720.0f;
    // Canvas units turned into pixels: at a width of 450 px is 0.625, and the region is x 87 to
    // 386, y 12 to 61. No flip is needed, since the bar touches the top and its strip is measured
    // from there.
    glm::ivec2 textMin(int(140 * px), int(20 * px)), textMax(int(620 * px), int(100 * px));
    size_t bright = 0;
    for (int y = textMin.y; y < textMax.y; ++y)
    {
        for (int x = textMin.x; x < textMax.x; ++x)
        {
            glm::vec4 c = shot.At(x, y);
            // A sum above 2.4 means 0.8 a channel on average. The bar's own colour sums to 0.4, so
            // what is counted is the light text and not its background.
            bright += (c.r + c.g + c.b > 2.4f) ? 1 : 0;
        }
    }
    EXPECT_GT(bright, 50u) << "no text drawn on the HUD";
    // Right of the label, whose box ends at x = 380 + 250 = 630, so the sample holds the bare bar
    // without text.
    glm::vec3 hud = Mean(shot, {int(650 * px), int(10 * px)}, {int(710 * px), int(50 * px)});
    EXPECT_LT(hud.r + hud.g + hud.b, 0.6f);
    glm::vec3 button =
        Mean(shot, {int(300 * px), height - int(150 * px)}, {int(420 * px), height - int(110 * px)});
    EXPECT_GT(button.b, button.r + 0.2f) << "the blue buy button is missing";
}

// A view with a model in its panel, a caption over the model, and a badge turned on its corner.
TEST_F(WindowTests, ViewModelShowsBetweenItsPanelAndCaptionAndATurnedBadgeTurns)
{
    engine::World world;
    engine::World::Scope scope(world);
    auto* canvas = engine::GameObject::Create("Canvas");
    engine::ui::RectTransform::Of(canvas);
    canvas->AddComponent<engine::ui::Canvas>();
    auto node = [&](const char* name, engine::GameObject* parent, glm::vec2 centre, glm::vec2 size) {
        auto* n = engine::GameObject::Create(name, parent);
        auto* r = engine::ui::RectTransform::Of(n);
        r->anchorMin = r->anchorMax = {0, 0};
        r->anchoredPosition = centre;
        r->sizeDelta = size;
        return n;
    };
    auto* view = node("View", canvas, {360, 640}, {720, 1280});
    node("Panel", view, {360, 640}, {600, 600})->AddComponent<engine::ui::Image>()->color = {0.1f, 0.2f, 0.9f,
                                                                                             1};
    auto* model = engine::GameObject::Create("Model", view);
    engine::render::MeshBuilder b;
    b.Box({0, 0, 0}, {300, 300, 300}, {1, 0.1f, 0.1f, 1});
    auto* renderer = model->AddComponent<engine::render::MeshRenderer>(b.Build());
    // Without lighting the box keeps its plain red, so the colour limits below do not depend on
    // the angle of a face or on a light.
    renderer->material.lit = false;
    node("Caption", view, {360, 640}, {400, 60})->AddComponent<engine::ui::Image>()->color = {1, 1, 1, 1};
    engine::GameObject::Create("UIInfoCamera", view)->AddComponent<engine::Camera>();
    // A long thin badge turned by 90 degrees stands upright.
    auto* badge = node("Badge", canvas, {100, 640}, {400, 20});
    badge->AddComponent<engine::ui::Image>()->color = {0.1f, 0.9f, 0.1f, 1};
    // Unturned, the badge would span x -100 to 300 and y 630 to 650. Turned about its centre it
    // spans x 90 to 110 and y 440 to 840, and the two badge checks each take a point that lies in
    // one of these areas but not the other.
    badge->GetTransform().SetLocalEulerAngles({0, 0, 90});
    world.Step(0.0f);
    auto shot = Draw(world);
    ASSERT_TRUE(backend::Screenshot::WritePng(shot, ::testing::TempDir() + "view_model.png"));
    EXPECT_EQ(app->Renderer().Stats().uiModels, 1u);

    float px = float(width) / 720.0f;
    // Takes canvas units from the lower left and flips them into image rows. At 450 by 800 the
    // point (360, 760) becomes column 225 and row 799 - 475 = 324.
    auto at = [&](float cx, float cy) { return glm::vec3(shot.At(int(cx * px), height - 1 - int(cy * px))); };
    // Each point shows a single layer: 760 is above the caption, which ends at 670, but still on
    // the model; 900 is above the model and inside the panel, which ends at 940; (100, 800) is on
    // the badge when it stands upright.
    glm::vec3 cube = at(360, 760), caption = at(360, 640), panel = at(360, 900), badgeTop = at(100, 800);
    EXPECT_GT(cube.r, 0.8f) << "the model is not drawn over its panel";
    EXPECT_LT(cube.b, 0.3f);
    EXPECT_GT(caption.r + caption.g + caption.b, 2.8f) << "the caption is not drawn over the model";
    EXPECT_GT(panel.b, 0.8f) << "the panel around the model";
    EXPECT_GT(badgeTop.g, 0.8f) << "the turned badge does not stand upright";
    // This point lies on the panel, whose green is 0.2, so a low green means the panel shows here
    // and not the badge's 0.9.
    EXPECT_LT(at(140, 640).g, 0.5f) << "the badge's unturned place is empty";
}

TEST_F(WindowTests, UiTakesThePointerFirstAndKeyboardTextGoesToTheFocusedField)
{
    engine::World world;
    engine::World::Scope scope(world);
    // No frame is drawn in this test, so the screen size is given by hand. The canvas needs it
    // before the step that lays out the field, or the click would be tested against the wrong
    // rectangle.
    world.SetScreenSize(width, height);
    auto* canvas = engine::GameObject::Create("Canvas");
    engine::ui::RectTransform::Of(canvas)->sizeDelta = {720, 1280};
    canvas->AddComponent<engine::ui::Canvas>();
    // A field over the top half of the canvas.
    auto* node = engine::GameObject::Create("Name", canvas);
    auto* rect = engine::ui::RectTransform::Of(node);
    // Anchors spread from half height to the top with a zero sizeDelta stretch the field over the
    // upper half of its parent: y 640 to 1280 on a canvas 1280 high.
    rect->anchorMin = {0, 0.5f};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    node->AddComponent<engine::ui::Image>();
    auto* field = node->AddComponent<engine::ui::InputField>();
    world.Step(0.0f);
    int ww = 0, wh = 0;
    app->GetWindow().Size(ww, wh);

    backend::DesktopHost host;
    host.world = [&]() -> engine::World& { return world; };
    bool closed = false;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = ww / 2;
    // A quarter of the way down in SDL's window units, which falls in the upper half where the
    // field is.
    e.button.y = wh / 4;
    app->HandleEvent(e, host, closed);
    // The press and the release both arrive before the next step, as a quick click can within one
    // frame, and must still count as a click.
    e.type = SDL_MOUSEBUTTONUP;
    app->HandleEvent(e, host, closed);
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(field->IsFocused()) << "a click on the field selects it";

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL's text event holds a fixed array, so the copy is bounded by its size and ends in a null.
    // The two characters take three bytes each in UTF-8.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "车手");
    app->HandleEvent(text, host, closed);
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.sym = SDLK_BACKSPACE;
    app->HandleEvent(back, host, closed);
    // Backspace must remove a whole character. Taking off one byte would leave five, which is no
    // longer valid UTF-8.
    EXPECT_EQ(field->text(), "车");
    EXPECT_FALSE(closed);

    // A press on the field is the UI's; one on the empty lower half reaches the board.
    auto& input = world.Get<engine::Input>();
    e.type = SDL_MOUSEBUTTONDOWN;
    app->HandleEvent(e, host, closed);
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(input.IsPointerClaimedByUI());
    // The first press is released, with a step of its own, before the second begins, so the UI's
    // claim on it cannot be carried into the press on the lower half.
    e.type = SDL_MOUSEBUTTONUP;
    app->HandleEvent(e, host, closed);
    world.Step(1.0f / 60.0f);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.y = wh * 3 / 4;
    app->HandleEvent(e, host, closed);
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(input.IsPointerDown());
    EXPECT_FALSE(input.IsPointerClaimedByUI());
}

// Escape is the back key: one press closes the topmost window through the game's handler; a key
// held down does not close the windows under it too.
TEST_F(WindowTests, EscapePressesTheBackKeyOncePerPress)
{
    engine::World world;
    int backs = 0;
    backend::DesktopHost host;
    host.world = [&]() -> engine::World& { return world; };
    host.onBack = [&] { ++backs; };
    bool closed = false;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    app->HandleEvent(e, host, closed);
    // SDL marks the events a held key produces with a nonzero repeat. The rest of the event is the
    // same as the first press, so this flag alone decides that the second one is not counted.
    e.key.repeat = 1;
    app->HandleEvent(e, host, closed);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(closed) << "Escape never quits the game";
}

// The player who asked for it: the game pauses while minimised (tests/backend/DesktopShellTests.cpp
// has the game playing on there by default).
TEST_F(WindowTests, LoopPausesWhileMinimisedWhenAskedAndQuitsWithTheGameWhenClosed)
{
    engine::World world;
    std::vector<std::string> calls;
    int frames = 0;
    backend::DesktopHost host;
    host.world = [&]() -> engine::World& { return world; };
    host.setPaused = [&](bool paused) {
        calls.push_back(paused ? "pause" : "resume");
        engine::World::Scope scope(world);
        world.SetPaused(paused);
    };
    host.quit = [&] {
        calls.push_back("quit");
        engine::World::Scope scope(world);
        world.Quit();
    };
    host.hasQuit = [&] { return world.HasQuit(); };
    host.pauseInBackground = [] { return true; };
    // SDL_PushEvent copies the event into SDL's queue, so the local may go out of scope. The loop
    // then meets it as it would one from the window system.
    auto push = [](Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    };
    // Below any time the world can have, so the comparison at frame 6 cannot pass by chance if the
    // sample at frame 4 was not taken.
    double playedWhilePaused = -1;
    // Drives the test from inside the loop: minimise at frame 2, note the time at 4, compare and
    // restore at 6, close at 8. The two frames between steps give the loop time to take each event
    // from the queue and act on it.
    host.beforeFrame = [&] {
        ++frames;
        if (frames == 2)
        {
            push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
        }
        else if (frames == 4)
        {
            playedWhilePaused = world.GetTime().time;
        }
        else if (frames == 6)
        {
            // Exact equality is meant: a paused world adds nothing to its time, so not even a
            // small difference is allowed.
            EXPECT_EQ(world.GetTime().time, playedWhilePaused) << "game time ran on while minimised";
            push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
        }
        else if (frames == 8)
        {
            push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE);
        }
    };
    // Returns once the close event has led to host.quit and the world reports that it has quit.
    // The callbacks hold references to the locals above, which live until after this call.
    EXPECT_EQ(app->Run(host), 0);
    // Compares the whole list, so a pause or quit sent twice fails as well as one in the wrong
    // order.
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume", "quit"}));
    // The time must also have moved on after the restore; otherwise a game that stayed paused
    // until it was closed would pass.
    EXPECT_GT(world.GetTime().time, playedWhilePaused);
}

// The game's own scene: both cameras keep their part of the board in the picture whatever the
// window's shape, the apron (up to its largest, four by four) below the whole lap, neither
// covering the other; at the default window the outer slots and the track show in the pixels.
TEST_F(WindowTests, GameKeepsTheWholeApronAndTrackInThePictureAtAnyWindowShape)
{
    lapmerge::GameRun run({});
    engine::World& world = run.World();
    engine::World::Scope scope(world);
    run.Advance(3.0);
    ASSERT_EQ(lapmerge::BotPlayer::Buy(1), "");
    ASSERT_EQ(lapmerge::BotPlayer::Buy(1), "");
    run.Advance(1.0);
    auto* apronCamera = engine::Camera::Main();
    auto* roadGo = engine::GameObject::Find("RoadCamera");
    ASSERT_TRUE(apronCamera && roadGo);
    auto* roadCamera = roadGo->GetComponent<engine::Camera>();
    auto* apron = ParkLotsCommand::Root();
    auto* track = engine::GameObject::Find("Road");
    ASSERT_TRUE(apron && track && roadCamera);
    auto* path = track->GetComponentInChildren<engine::SplinePath>(true);
    ASSERT_TRUE(path);
    std::vector<glm::vec3> slots;
    // Asks for the largest apron, whatever the player has at this point, so the cameras are held
    // to leaving room for it from the start. The pixel checks further down use the slots of the
    // first level instead.
    ASSERT_TRUE(ParkLotsCommand::SlotPositions(1000, slots));
    ASSERT_EQ(slots.size(), 16u);

    struct Shape
    {
        int w, h;
    };
    // The wide shape last: the picture after it must be framed anew for the portrait window.
    for (Shape shape :
         {Shape{450, 800}, Shape{300, 1000}, Shape{700, 700}, Shape{1080, 2400}, Shape{800, 450}})
    {
        // The new size takes effect on the cameras in the step that follows, so every mapping
        // below has to come after both calls.
        world.SetScreenSize(shape.w, shape.h);
        world.Step(1.0f / 60.0f);
        SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
        auto inside = [&](const engine::Camera& cam, glm::vec3 p) {
            glm::vec3 s = cam.WorldToScreenPoint(p);
            return s.x >= 0 && s.x <= shape.w && s.y >= 0 && s.y <= shape.h;
        };
        // Each extreme starts at the far end of its range so that real points can only pull it in:
        // the apron's top begins at 0 and rises, the track's bottom begins at the full height and
        // falls.
        float apronTop = 0, trackBottom = float(shape.h), apronLeft = float(shape.w), trackRight = 0;
        // A slot's pad spans 2.6 by 3 units about its position.
        for (const glm::vec3& local : slots)
        {
            for (glm::vec3 corner : {glm::vec3(-1.3f, 0, -1.5f), glm::vec3(1.3f, 0, 1.5f)})
            {
                glm::vec3 p = apron->GetTransform().TransformPoint(local + corner);
                EXPECT_TRUE(inside(*apronCamera, p)) << "slot corner " << p.x << "," << p.z;
                apronTop = std::max(apronTop, apronCamera->WorldToScreenPoint(p).y);
                apronLeft = std::min(apronLeft, apronCamera->WorldToScreenPoint(p).x);
            }
        }
        for (int i = 0; i < 64; ++i)
        {
            // Stops at 63/64 of the length, since on a closed lap the full length is the starting
            // point again.
            glm::vec3 p = path->GetTransform().TransformPoint(path->LocalPointAt(path->Length() * i / 64.0f));
            // The kerbs run beside the tarmac, 0.6 wide, either side of the centre line.
            const float kerb = ArtModel::TrackWidth * 0.5f + 0.6f;
            // Steps along the world axes so that no track direction is needed. On a straight that
            // follows one axis, two of the four points are the kerbs and the other two lie further
            // along the track.
            for (glm::vec3 side : {glm::vec3(kerb, 0, 0), glm::vec3(-kerb, 0, 0), glm::vec3(0, 0, kerb),
                                   glm::vec3(0, 0, -kerb)})
            {
                EXPECT_TRUE(inside(*roadCamera, p + side)) << "track point " << i;
                trackBottom = std::min(trackBottom, roadCamera->WorldToScreenPoint(p + side).y);
                trackRight = std::max(trackRight, roadCamera->WorldToScreenPoint(p + side).x);
            }
        }
        // Below the lap, or beside it in a wide window.
        EXPECT_TRUE(apronTop < trackBottom || apronLeft > trackRight) << "the apron covers the track";
    }

    // In the default window's pixels: the tarmac of the lap and the pads of the outer slots. No
    // frame is played first: a paused game is framed for the window it is drawn into too.
    auto shot = Draw(world);
    ASSERT_TRUE(backend::Screenshot::WritePng(shot, ::testing::TempDir() + "framing.png"));
    // The lowest four rows serve as the reference for bare grass. A pad or tarmac counts as drawn
    // when its colour lies more than 0.15 away from this one.
    glm::vec3 grass = Mean(shot, {0, height - 4}, {width, height});
    // Must be used after Draw: the loop ended with the cameras framed for 800 by 450, and drawing
    // frames them again for the real window, which is what the captured pixels show.
    auto pixel = [&](const engine::Camera& cam, glm::vec3 p) {
        glm::vec3 s = cam.WorldToScreenPoint(p);
        return glm::vec3(shot.At(int(s.x), height - 1 - int(s.y)));
    };
    std::vector<glm::vec3> current;
    ASSERT_TRUE(ParkLotsCommand::SlotPositions(1, current));
    for (size_t i : {size_t(0), size_t(3), size_t(4)})
    {
        // Off the middle of the pad, where a vehicle may stand.
        glm::vec3 p = apron->GetTransform().TransformPoint(current[i] + glm::vec3(-1.0f, 0.1f, -1.2f));
        EXPECT_GT(glm::length(pixel(*apronCamera, p) - grass), 0.15f) << "slot " << i + 1 << " is not drawn";
    }
    for (int i = 0; i < 16; ++i)
    {
        glm::vec3 p = path->GetTransform().TransformPoint(path->LocalPointAt(path->Length() * i / 16.0f));
        glm::vec3 s = roadCamera->WorldToScreenPoint(p);
        EXPECT_TRUE(s.x >= 0 && s.x <= width && s.y >= 0 && s.y <= height) << "track point " << i;
    }
    glm::vec3 side = path->GetTransform().TransformPoint(path->LocalPointAt(path->Length() * 0.25f));
    EXPECT_GT(glm::length(pixel(*roadCamera, side) - grass), 0.15f) << "the track is not drawn";
    run.Quit();
}

// The main page at five window shapes, from tall portrait to wide landscape, with every feature
// button unlocked and a vehicle out racing: no two interface rectangles overlap, none covers the
// lap or a slot, the lap and the slots stay apart, and everything stays on the screen.
TEST_F(WindowTests, MainPageLaysOutWithoutOverlapsAtEveryWindowShape)
{
    lapmerge::GameRun run({});
    {
        engine::World::Scope scope(run.World());
        run.Advance(3.0);
        auto& player = Com::Orvane::Scripts::Module::Player::PlayerInfoModel::Instance();
        // Both values are raised before the restart, so that the page built afterwards starts with
        // its features unlocked. The count of feature buttons below confirms that this took
        // effect.
        player.SetRoleUnlockHero(40);
        player.SetRoleLevel(40);
        run.Restart();
    }
    // Fetched again after the restart, with the earlier Scope already closed, so nothing from here
    // on uses a reference taken before it.
    engine::World& world = run.World();
    engine::World::Scope scope(world);
    run.Advance(3.0);
    ASSERT_EQ(lapmerge::BotPlayer::Buy(1), "");
    ASSERT_EQ(lapmerge::BotPlayer::Buy(1), "");
    run.Advance(1.0);

    auto* page = engine::GameObject::Find("MainPageView");
    auto* apronCamera = engine::Camera::Main();
    auto* roadGo = engine::GameObject::Find("RoadCamera");
    // Looks for the road before reaching into it, so a scene without one fails at the assertion
    // below instead of crashing here.
    auto* path = engine::GameObject::Find("Road")
                     ? engine::GameObject::Find("Road")->GetComponentInChildren<engine::SplinePath>(true)
                     : nullptr;
    ASSERT_TRUE(page && apronCamera && roadGo && path);
    auto* roadCamera = roadGo->GetComponent<engine::Camera>();
    auto* canvas = page->GetComponentInParent<engine::ui::Canvas>();
    ASSERT_TRUE(roadCamera && canvas);

    using Box = Com::Orvane::Scripts::Module::MainPage::MainPageLayout::Box;
    struct Named
    {
        std::string name;
        Box box;
    };
    struct Shape
    {
        int w, h;
    };
    for (Shape shape : {Shape{360, 840}, Shape{450, 800}, Shape{600, 800}, Shape{800, 600}, Shape{1280, 720}})
    {
        world.SetScreenSize(shape.w, shape.h);
        // Plays a moment after the resize, so the page and the cameras have settled on the new
        // shape before their positions are read.
        run.Advance(0.1);
        std::string size = std::to_string(shape.w) + "x" + std::to_string(shape.h);
        SCOPED_TRACE(size);
        float scale = canvas->ScaleFactor();
        // Board pieces in canvas units, from what their cameras show.
        auto projected = [&](const engine::Camera& cam, const std::vector<glm::vec3>& points) {
            // Starts inside out, so the first point sets both corners and later ones widen the
            // box. Dividing by the scale below turns pixels into canvas units: at a factor of 0.5,
            // pixel 180 is unit 360, directly comparable with the interface rectangles.
            Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
            for (const glm::vec3& p : points)
            {
                glm::vec2 s = glm::vec2(cam.WorldToScreenPoint(p)) / scale;
                box.min = glm::min(box.min, s);
                box.max = glm::max(box.max, s);
            }
            return box;
        };
        std::vector<glm::vec3> lap;
        // Reaches 0.6 further than the kerb allowance of the framing test above, so the lap is
        // given some spare room beside its edge.
        const float half = ArtModel::TrackWidth * 0.5f + 1.2f; // the kerbs
        for (int i = 0; i < 64; ++i)
        {
            glm::vec3 p = path->GetTransform().TransformPoint(path->LocalPointAt(path->Length() * i / 64.0f));
            for (glm::vec3 side : {glm::vec3(half, 0, 0), glm::vec3(-half, 0, 0), glm::vec3(0, 0, half),
                                   glm::vec3(0, 0, -half)})
            {
                lap.push_back(p + side);
            }
        }
        // One box round the whole lap, infield included. A button in the middle of the track
        // therefore counts as covering it, even where it hides no tarmac.
        Box track = projected(*roadCamera, lap);
        std::vector<Named> slots;
        for (auto& [id, slot] : BoardModel::Instance().parkDic)
        {
            // An id may be present without a slot object behind it; such an entry has no place on
            // the board to check.
            if (!slot)
            {
                continue;
            }
            auto& t = slot->GetTransform();
            slots.push_back(
                {"slot " + std::to_string(id), projected(*apronCamera, {t.TransformPoint({-1.3f, 0, -1.5f}),
                                                                        t.TransformPoint({1.3f, 0, 1.5f})})});
        }
        // With no slots the overlap loops below would pass without comparing anything, and the
        // landscape check would call front() on an empty list.
        ASSERT_FALSE(slots.empty());

        std::vector<Named> ui;
        auto add = [&](const std::string& name, engine::GameObject* go) {
            // Hidden nodes cover nothing and are left out. A node that is not found is skipped
            // too, so the names listed below have to match those on the page.
            if (go && go->ActiveInHierarchy())
            {
                auto r = engine::ui::RectTransform::Of(go)->WorldRect();
                ui.push_back({name, {r.min, r.max}});
            }
        };
        for (const char* name : {"TopBar", "m_BuyButton", "m_ShopButton", "m_Delete", "m_SpeedButton",
                                 "m_BigCoin", "m_MergeAllButton"})
        {
            add(name, page->FindChild(name));
        }
        size_t features = 0;
        for (const char* grid : {"m_TaskGrid", "m_ActionGrid"})
        {
            engine::GameObject* g = page->FindChild(grid);
            for (size_t i = 0; g && i < g->ChildCount(); ++i)
            {
                features += g->Child(i)->ActiveInHierarchy() ? 1 : 0;
                add(std::string(grid) + "/" + g->Child(i)->Name(), g->Child(i));
            }
        }
        // The overlap checks say little about an almost empty page. Requiring four buttons across
        // both grids ensures that the crowded layout is the one measured.
        EXPECT_GE(features, 4u) << "the unlocked feature buttons are shown";

        glm::vec2 screen = glm::vec2(shape.w, shape.h) / scale;
        auto onScreen = [&](const Box& b) {
            // Allows half a canvas unit at each edge, so that rounding in the scale does not fail
            // a rectangle that lies flush with the screen.
            return b.min.x >= -0.5f && b.min.y >= -0.5f && b.max.x <= screen.x + 0.5f &&
                   b.max.y <= screen.y + 0.5f;
        };
        EXPECT_TRUE(onScreen(track)) << "the lap leaves the screen";
        for (size_t i = 0; i < ui.size(); ++i)
        {
            EXPECT_TRUE(onScreen(ui[i].box)) << ui[i].name << " leaves the screen";
            // Starts after i, so each pair is compared once and no box with itself. A node and one
            // of its own children must not both be in the list, as they would overlap by design.
            for (size_t j = i + 1; j < ui.size(); ++j)
            {
                EXPECT_FALSE(ui[i].box.Overlaps(ui[j].box)) << ui[i].name << " covers " << ui[j].name;
            }
            EXPECT_FALSE(ui[i].box.Overlaps(track)) << ui[i].name << " covers the lap";
            for (const Named& s : slots)
            {
                EXPECT_FALSE(ui[i].box.Overlaps(s.box)) << ui[i].name << " covers " << s.name;
            }
        }
        for (const Named& s : slots)
        {
            EXPECT_TRUE(onScreen(s.box)) << s.name << " leaves the screen";
            EXPECT_FALSE(s.box.Overlaps(track)) << s.name << " lies on the lap";
        }
        if (shape.w > shape.h)
        {
            // Landscape: the columns stand beside the board, not over or under it.
            for (const Named& n : ui)
            {
                // rfind with position 0 tests for a prefix, which matches the names built above as
                // grid, slash and child. Of the five shapes, 800x600 and 1280x720 reach this
                // check.
                if (n.name.rfind("m_TaskGrid", 0) == 0)
                {
                    // The column must end left of whichever begins first, the lap or the first
                    // slot: with the lap at x = 300 and the slot at 260, its right edge may be at
                    // most 260.
                    EXPECT_LE(n.box.max.x, std::min(track.min.x, slots.front().box.min.x)) << n.name;
                }
            }
        }
    }
    run.Quit();
}
