// The menu on screens of other shapes: on a wider screen than 16:9 it keeps its 16:9 shape in the middle
// (on three monitors, the middle one); on 16:9 and narrower screens it is drawn exactly as it always was.
#include "sim_fixture.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace vestora::test {
namespace {

constexpr std::uint64_t kGetAspectRatio = 0xF1307EF624A80D87;
constexpr float k16by9 = 16.0f / 9.0f;

struct Aspect {
    const char* name;
    float ratio;
    float scale; // the menu's horizontal scale there
};
constexpr Aspect kWide[] = {{"21:9", 21.0f / 9.0f, 16.0f / 21.0f}, {"48:9", 48.0f / 9.0f, 1.0f / 3.0f}};
constexpr Aspect kAsToday[] = {{"16:9", k16by9, 1.0f}, {"4:3", 4.0f / 3.0f, 1.0f}};

struct Screen {
    const char* name;
    std::vector<std::pair<Key, int>> keys; // after opening: each key and the frames to let pass after it
};
constexpr int kPickFrames = 20; // a skin pick streams its model
const Screen kScreens[] = {
    {"main bar", {}},
    {"skin list", {{Key::Right, 2}, {Key::Select, 2}, {Key::Down, 2}, {Key::Down, 2}}},
    // Freemode Female's Base Face, a value cell under the cursor.
    {"base face editor",
     {{Key::Right, 2},
      {Key::Select, 2},
      {Key::Down, 2},
      {Key::Down, 2},
      {Key::Down, 2},
      {Key::Select, kPickFrames},
      {Key::Select, 2},
      {Key::Right, 2}}},
};

std::vector<std::uint64_t> hashesOf(const sim::Frame& frame) {
    std::vector<std::uint64_t> hashes;
    for (const sim::NativeCall& call : frame.calls) hashes.push_back(call.hash);
    return hashes;
}

struct Inside {
    float start, end;
};

class WideScreenScenario : public GameTest {
  protected:
    // Opens the menu on a screen of that ratio, goes to the screen and returns an idle frame of it.
    sim::Frame frameOf(const Screen& screen, float ratio) {
        start();
        game->world.aspectRatio = ratio;
        openMenu();
        for (const auto& [key, settle] : screen.keys) press(key, settle);
        game->step(3);
        return frame();
    }
    // Where a text starts and ends at that ratio, as fractions of its box's width from the box's left edge.
    Inside insideOf(float ratio, const sim::TextDraw& text, const sim::RectDraw& box) {
        const float shown = game->world.aspectRatio;
        game->world.aspectRatio = ratio;
        const float width = game->world.textWidthOf(text.text.size(), text.scale);
        game->world.aspectRatio = shown;
        const float left = text.centred ? text.x - width / 2 : text.x;
        const float boxLeft = box.x - box.width / 2;
        return {(left - boxLeft) / box.width, (left + width - boxLeft) / box.width};
    }
};

TEST_F(WideScreenScenario, AtSixteenByNineAndNarrowerEveryDrawnValueIsTodays) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        const sim::Frame today = frameOf(screen, k16by9);
        ASSERT_FALSE(today.rects.empty());
        // The title as the 1280-pixel canvas places it: text 3 pixels in, a 250-pixel box at the left
        // edge.
        EXPECT_EQ(today.texts.at(0).x, 3.0f / 1280);
        EXPECT_EQ(today.rects.at(0).x, 250.0f / 1280 / 2);
        EXPECT_EQ(today.rects.at(0).width, 250.0f / 1280);
        for (const Aspect& aspect : kAsToday) {
            SCOPED_TRACE(aspect.name);
            const sim::Frame drawn = frameOf(screen, aspect.ratio);
            EXPECT_EQ(hashesOf(drawn), hashesOf(today));
            ASSERT_EQ(drawn.calls.size(), today.calls.size());
            // Every argument of every draw call, bit for bit (pointers aside: the texts compare below).
            for (std::size_t i = 0; i < drawn.calls.size(); ++i) {
                const std::uint64_t hash = drawn.calls[i].hash;
                if (hash != 0xCD015E5BB0D96A57 && hash != 0x3A618A217E5154F0 && hash != 0x9040DFB09BE75706)
                    continue;
                EXPECT_EQ(drawn.calls[i].args, today.calls[i].args) << "call " << i;
            }
            ASSERT_EQ(drawn.texts.size(), today.texts.size());
            for (std::size_t i = 0; i < drawn.texts.size(); ++i)
                EXPECT_EQ(drawn.texts[i].text, today.texts[i].text);
        }
    }
}

TEST_F(WideScreenScenario, OnWiderScreensTheMenuKeepsItsShapeInTheMiddle) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        const sim::Frame today = frameOf(screen, k16by9);
        for (const Aspect& aspect : kWide) {
            SCOPED_TRACE(aspect.name);
            const sim::Frame wide = frameOf(screen, aspect.ratio);
            const float k = aspect.scale;
            EXPECT_EQ(hashesOf(wide), hashesOf(today)) << "the same natives every frame";
            ASSERT_EQ(wide.rects.size(), today.rects.size());
            ASSERT_EQ(wide.texts.size(), today.rects.size()) << "one text in each box";
            for (std::size_t i = 0; i < wide.rects.size(); ++i) {
                SCOPED_TRACE(wide.texts[i].text);
                const sim::RectDraw& box = wide.rects[i];
                const sim::RectDraw& box16 = today.rects[i];
                EXPECT_NEAR(box.x - 0.5f, (box16.x - 0.5f) * k, 1e-6f) << "centre's distance from the middle";
                EXPECT_NEAR(box.width, box16.width * k, 1e-6f);
                EXPECT_EQ(box.y, box16.y);
                EXPECT_EQ(box.height, box16.height);
                EXPECT_EQ(box.colour, box16.colour);
                // Inside the centred 16:9 area: on three monitors, the middle one.
                EXPECT_GE(box.x - box.width / 2, 0.5f - k / 2 - 1e-6f);
                EXPECT_LE(box.x + box.width / 2, 0.5f + k / 2 + 1e-6f);

                const sim::TextDraw& text = wide.texts[i];
                const sim::TextDraw& text16 = today.texts[i];
                EXPECT_NEAR(text.x - 0.5f, (text16.x - 0.5f) * k, 1e-6f);
                EXPECT_EQ(text.y, text16.y);
                EXPECT_EQ(text.scale, text16.scale);
                EXPECT_EQ(text.font, text16.font);
                EXPECT_EQ(text.centred, text16.centred);
                // The text is as wide as ever next to the screen's height, so it keeps its place in its
                // box.
                const Inside in = insideOf(aspect.ratio, text, box);
                const Inside in16 = insideOf(k16by9, text16, box16);
                EXPECT_GE(in.start, 0.0f);
                EXPECT_LE(in.start, 1.0f);
                EXPECT_NEAR(in.start, in16.start, 1e-4f);
                EXPECT_NEAR(in.end, in16.end, 1e-4f);
                EXPECT_LE(in.end, std::max(1.0f, in16.end) + 1e-4f);
            }
        }
    }
}

TEST_F(WideScreenScenario, TheRatioIsAskedOnceAtEachOpening) {
    game->world.aspectRatio = 21.0f / 9.0f;
    game->tapKey(kF8);
    int asked = 0;
    for (int i = 0; i < 40; ++i) {
        game->step();
        for (const sim::NativeCall& call : frame().calls) {
            if (call.hash != kGetAspectRatio) continue;
            ++asked;
            EXPECT_EQ(call.args, std::vector<std::uint64_t>{0}) << "the whole render area";
            EXPECT_LT(i, 3) << "at the opening, not in a later frame";
        }
    }
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(game->world.playerControl) << "the menu is open";
    // A change while the menu is open waits for the next opening.
    const float titleX = frame().texts.at(0).x;
    EXPECT_NE(titleX, 3.0f / 1280);
    game->world.aspectRatio = k16by9;
    game->step(5);
    EXPECT_EQ(frame().texts.at(0).x, titleX);
    press(Key::Back);
    ASSERT_TRUE(game->world.playerControl);
    game->step(10);
    openMenu();
    game->step(5);
    EXPECT_EQ(game->world.callCounts[kGetAspectRatio], 2u);
    EXPECT_EQ(frame().texts.at(0).x, 3.0f / 1280);
}

TEST_F(WideScreenScenario, AnAnswerThatIsNoRatioIsSixteenByNine) {
    const sim::Frame today = frameOf(kScreens[0], k16by9);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const float ratio : {nan, inf, -inf, 0.0f, -2.0f, 0.99f, 8.01f, 1e30f}) {
        SCOPED_TRACE(ratio);
        const sim::Frame drawn = frameOf(kScreens[0], ratio);
        ASSERT_EQ(drawn.rects.size(), today.rects.size());
        for (std::size_t i = 0; i < drawn.rects.size(); ++i) {
            EXPECT_EQ(drawn.rects[i].x, today.rects[i].x);
            EXPECT_EQ(drawn.rects[i].width, today.rects[i].width);
            EXPECT_EQ(drawn.texts[i].x, today.texts[i].x);
        }
    }
}

} // namespace
} // namespace vestora::test
