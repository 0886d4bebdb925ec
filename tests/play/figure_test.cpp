// The player's figure in the screenshot: each kind of edit made in the menu changes the picture inside that
// edit's part of the figure and nowhere else outside the menu; the same state gives the same picture.
#include "figure.h"
#include "play.h"
#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace play {
namespace {

using vestora::test::Key;

constexpr int kWidth = 1280, kHeight = 720;

// The font caches the menu's text fills stay until the program ends; free them then, as the tool does.
class RendererRelease : public ::testing::Environment {
  public:
    void TearDown() override { releaseRenderer(); }
};
[[maybe_unused]] ::testing::Environment* const kRendererRelease =
    ::testing::AddGlobalTestEnvironment(new RendererRelease);
constexpr int kPickFrames = 20;

struct Shot {
    std::vector<std::uint32_t> pixels;
    std::vector<Box> menu; // the plug-in's boxes, in pixels
};

class FigureTest : public vestora::test::GameTest {
  protected:
    Shot shot() {
        Shot s;
        s.pixels = renderFrame(game->world, frame(), kWidth, kHeight);
        for (const sim::RectDraw& r : frame().rects)
            s.menu.push_back({(r.x - r.width / 2) * kWidth - 1, (r.y - r.height / 2) * kHeight - 1,
                              r.width * kWidth + 2, r.height * kHeight + 2});
        return s;
    }
    // The menu's "Pick Skin" list: the skin on line `line` of the first page; ends in the category list.
    void pickSkin(int line) {
        openMenu();
        press(Key::Right);
        press(Key::Select);
        for (int i = 0; i < line; ++i) press(Key::Down);
        press(Key::Select, kPickFrames);
    }
    // As the picture shows it: in a face editor the camera has come to the face.
    FigureLayout layout() { return figureLayoutSeen(game->world, kWidth, kHeight); }
};

bool inAny(const std::vector<Box>& boxes, double x, double y) {
    for (const Box& b : boxes)
        if (b.contains(x, y)) return true;
    return false;
}

struct EditCase {
    const char* name;
    int skinLine; // 0 Michael, 3 Freemode Female, 4 Freemode Male
    std::vector<Key> toEditor;
    std::function<Box(const FigureLayout&, const sim::World&)> region;
};

TEST_F(FigureTest, each_edit_changes_the_picture_in_its_own_part_only) {
    auto at = [](std::size_t i, auto member) {
        return [i, member](const FigureLayout& l, const sim::World&) { return (l.*member)[i]; };
    };
    const std::vector<EditCase> cases = {
        {"hair", 3, {Key::Down, Key::Down, Key::Select, Key::Right}, at(2, &FigureLayout::component)},
        {"eyebrow overlay",
         3,
         {Key::Down, Key::Down, Key::Select, Key::Right, Key::Left, Key::Down, Key::Right},
         at(2, &FigureLayout::overlay)},
        {"top",
         4,
         {Key::Down, Key::Down, Key::Down, Key::Select, Key::Right, Key::Left, Key::Down, Key::Down,
          Key::Down, Key::Down, Key::Right},
         at(11, &FigureLayout::component)},
        {"hat", 4, {Key::Down, Key::Down, Key::Down, Key::Select, Key::Right}, at(0, &FigureLayout::prop)},
        {"torso tattoo",
         0,
         {Key::Down, Key::Down, Key::Down, Key::Select, Key::Right},
         [](const FigureLayout& l, const sim::World& world) {
             const auto& [collection, overlay] = world.player().decorations.at(0);
             return l.tattooZone.at(static_cast<std::size_t>(world.zoneOf(collection, overlay)));
         }},
        {"held weapon",
         0,
         {Key::Down, Key::Down, Key::Down, Key::Down, Key::Select, Key::Right},
         [](const FigureLayout& l, const sim::World&) { return l.weapon; }},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        pickSkin(c.skinLine);
        for (const Key k : c.toEditor) press(k);
        const Shot before = shot();
        press(Key::Up);
        const Shot after = shot();
        ASSERT_EQ(after.pixels.size(), before.pixels.size());
        const Box region = c.region(layout(), game->world);
        ASSERT_FALSE(region.empty());
        const Box grown{region.x - 1, region.y - 1, region.w + 2, region.h + 2}; // anti-aliased edges
        int inside = 0, outside = 0;
        std::string first;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * kWidth + x);
                if (before.pixels[i] == after.pixels[i]) continue;
                const double px = x + 0.5, py = y + 0.5;
                if (inAny(before.menu, px, py) || inAny(after.menu, px, py)) continue;
                if (grown.contains(px, py)) {
                    ++inside;
                } else if (outside++ == 0) {
                    first = std::to_string(x) + "," + std::to_string(y);
                }
            }
        EXPECT_GT(inside, 10) << "the edit does not show";
        EXPECT_EQ(outside, 0) << "changed outside its part, first at " << first;
    }
}

// In a face editor the camera has come to the face: the head fills much of the picture, left of the menu;
// back in the category list the figure stands at its place again.
TEST_F(FigureTest, a_face_editor_draws_the_head_close_up) {
    pickSkin(3);
    const FigureLayout usual = layout();
    const Shot list = shot();
    press(Key::Select); // Base Face
    const FigureLayout close = layout();
    EXPECT_GT(close.face.h, 3 * usual.face.h);
    EXPECT_GT(close.face.h, 0.3 * kHeight) << "the head fills the picture";
    EXPECT_GT(close.face.x, 0);
    EXPECT_LT(close.face.x + close.face.w, 528) << "left of the category list";
    // The face's own colour (the skin) covers the middle of the face box now.
    const Shot editor = shot();
    const int cx = static_cast<int>(close.face.x + close.face.w / 2);
    const int cy = static_cast<int>(close.face.y + close.face.h * 0.6);
    EXPECT_NE(editor.pixels[static_cast<std::size_t>(cy * kWidth + cx)],
              list.pixels[static_cast<std::size_t>(cy * kWidth + cx)]);
    press(Key::Back);
    EXPECT_EQ(layout().face.h, usual.face.h);
    EXPECT_EQ(shot().pixels, list.pixels);
}

TEST(FigureCloseUpTest, the_terminal_shows_the_head_of_a_close_up) {
    TermPicture picture; // 80 x 24
    sim::World world;
    world.spawnPlayer(world.modelHash("mp_f_freemode_01"));
    const std::string usual = renderTerminal(world, picture);
    // A camera in front of the face, looking at it.
    sim::ScriptCamera camera;
    camera.handle = 1;
    camera.active = true;
    const sim::Ped& ped = world.player();
    const sim::Vec3 head = world.boneCoords(ped, 0x796E);
    const float h = ped.heading * 3.14159265f / 180;
    camera.coord = {head.x - 0.7f * std::sin(h), head.y + 0.7f * std::cos(h), head.z};
    camera.fov = 40;
    camera.aimed = true;
    camera.aimPed = world.playerPed;
    camera.aimBone = 0x796E;
    world.cameras[1] = camera;
    world.scriptCamsRendering = true;
    const std::string close = renderTerminal(world, picture);
    EXPECT_NE(close, usual);
    EXPECT_TRUE(figureView(world, kWidth, kHeight).closeUp);
    // A camera that looks nowhere (its ped is gone) shows no figure at all.
    world.cameras[1].aimPed = 0;
    EXPECT_TRUE(figureView(world, kWidth, kHeight).hidden);
    EXPECT_NE(renderTerminal(world, picture), close);
}

TEST_F(FigureTest, the_same_state_gives_the_same_picture) {
    auto edited = [this] {
        start();
        pickSkin(3);
        for (const Key k : {Key::Down, Key::Down, Key::Select, Key::Right, Key::Up, Key::Right, Key::Up})
            press(k);
        return renderFrame(game->world, frame(), kWidth, kHeight);
    };
    const std::vector<std::uint32_t> first = edited();
    EXPECT_EQ(renderFrame(game->world, frame(), kWidth, kHeight), first);
    EXPECT_EQ(edited(), first) << "a second game in the same state";
}

// A save damaged or edited by hand holds any 32-bit value. The figure draws the fuzz corpus's extreme entries
// once loaded, and a ped holding the extreme value everywhere; the sanitizer build checks every sum.
TEST_F(FigureTest, extreme_values_from_a_save_draw) {
    struct Case {
        const char* entry;
        int value; // the entry's token at every position
    };
    const Case cases[] = {{"extreme_freemode_max", INT_MAX},
                          {"extreme_freemode_min", INT_MIN},
                          {"extreme_freemode_minus1", -1},
                          {"extreme_protagonist_max", INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        std::ifstream in(std::string(VESTORA_CORPUS_DIR) + "/entry/" + c.entry, std::ios::binary);
        ASSERT_TRUE(in);
        const std::string entry{std::istreambuf_iterator<char>(in), {}};
        std::string file = "Vestora.ini v2.1\r\nHotkey: 119\r\n" + entry + "\r\n";
        for (int i = 1; i < 25; ++i) file += "\r\n";
        start(vestora::test::pluginOptions(), [&](sim::Game& g) { g.writeDataFile(file); });
        openMenu();
        for (const Key k : {Key::Right, Key::Right, Key::Right, Key::Select}) press(k);
        press(Key::Select, kPickFrames); // slot 0
        EXPECT_EQ(std::to_string(game->world.player().model), entry.substr(9, entry.find(' ') - 9));
        EXPECT_FALSE(shot().pixels.empty());

        sim::Ped& ped = game->world.player();
        for (auto* values : {&ped.drawable, &ped.texture, &ped.palette}) values->fill(c.value);
        ped.propDrawable.fill(c.value);
        ped.propTexture.fill(c.value);
        ped.headBlend.shape.fill(c.value);
        ped.headBlend.skin.fill(c.value);
        ped.hairColour = ped.highlightColour = ped.eyeColour = c.value;
        for (sim::HeadOverlay& overlay : ped.overlays) {
            overlay.value = overlay.colour = overlay.secondColour = c.value;
            overlay.opacity = 1;
        }
        EXPECT_FALSE(shot().pixels.empty());
    }
}

TEST(FigureFitTest, the_whole_figure_is_inside_the_picture_at_every_screen_shape) {
    const int widths[] = {1280, 1680, 3840, 960}; // 16:9, 21:9, three 16:9 monitors, 4:3
    const char* models[] = {"mp_m_freemode_01", "mp_f_freemode_01", "a_c_husky", "a_c_crow",
                            "a_c_killerwhale"};
    const sim::Frame noMenu;
    for (const char* model : models) {
        sim::World world;
        world.spawnPlayer(world.modelHash(model));
        sim::Ped& ped = world.player();
        ped.drawable[5] = 1;     // a bag on the right side
        ped.propDrawable[6] = 1; // and a watch on that wrist
        ped.propDrawable[7] = 1;
        long figurePixels1280 = -1;
        for (const int width : widths) {
            SCOPED_TRACE(std::string(model) + " at " + std::to_string(width));
            const std::vector<std::uint32_t> pixels = renderFrame(world, noMenu, width, kHeight);
            ASSERT_EQ(pixels.size(), static_cast<std::size_t>(width * kHeight));
            // The backdrop changes only down the picture: anything unlike the row's first pixel is figure.
            long figurePixels = 0;
            int left = width, right = -1;
            for (int y = 0; y < kHeight; ++y) {
                const std::uint32_t backdrop = pixels[static_cast<std::size_t>(y * width)];
                for (int x = 0; x < width; ++x) {
                    if (pixels[static_cast<std::size_t>(y * width + x)] == backdrop) continue;
                    ++figurePixels;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
            EXPECT_GT(left, 0);
            EXPECT_LT(right, width - 8) << "clear of the right edge, not cut by it";
            if (figurePixels1280 < 0) figurePixels1280 = figurePixels;
            EXPECT_EQ(figurePixels, figurePixels1280) << "the same figure at every width";
        }
    }
}

TEST(FigureKindTest, follows_the_games_model_data) {
    sim::World world;
    const std::pair<const char*, FigureKind> cases[] = {
        {"player_zero", FigureKind::Male},        {"mp_f_freemode_01", FigureKind::Female},
        {"a_f_y_beach_01", FigureKind::Female},   {"s_m_y_cop_01", FigureKind::Male},
        {"ig_amandatownley", FigureKind::Female}, {"ig_maudebf", FigureKind::Male},
        {"a_c_husky", FigureKind::FourLegged},    {"a_c_crow", FigureKind::Bird},
        {"a_c_killerwhale", FigureKind::Swimmer}, {"a_c_chimp", FigureKind::Male}, // the game counts it human
    };
    for (const auto& [name, kind] : cases) {
        SCOPED_TRACE(name);
        world.spawnPlayer(world.modelHash(name));
        EXPECT_EQ(figureKind(world, world.player()), kind);
    }
}

TEST(FigureLookTest, the_next_drawable_or_texture_always_looks_different) {
    const std::uint32_t model = 0x705E61F2; // mp_m_freemode_01
    for (int slot = 0; slot < 22; ++slot)
        for (int d = 0; d < 60; ++d) {
            const ItemLook a = itemLook(model, slot, d, 0), next = itemLook(model, slot, d + 1, 0);
            EXPECT_TRUE(a.base.r != next.base.r || a.base.g != next.base.g || a.base.b != next.base.b);
            EXPECT_NE(a.style, next.style);
            const ItemLook t = itemLook(model, slot, d, 1);
            EXPECT_NE(a.pattern, t.pattern);
        }
}

} // namespace
} // namespace play
