/*
 * Checks the menu's drawing helpers against a simulated game that records every native call, text
 * and rectangle of a frame. Each DrawTest builds a fresh sim::Game with default options; the draw
 * functions take no game argument and reach it through the natives, while the test reads the
 * results back from world.frame. Positions are fractions of the screen, by default a 1280 by 720
 * canvas. A MenuArea object squeezes horizontal values about the screen's middle for as long as it
 * lives. Tests that draw more than once reset the record with frame() = {} so that indexes start
 * at zero again.
 */
#include "host/natives.h"
#include "menu/draw.h"
#include "world/game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace vestora;

struct DrawTest : ::testing::Test {
    sim::Game game{sim::GameOptions{}};
    // Returned by reference, so assigning {} to it clears the calls, texts and rects recorded so
    // far.
    sim::Frame& frame() { return game.world.frame; }
};

// Keeps only each call's hash and drops its arguments, so a comparison checks which natives ran
// and in what order.
std::vector<std::uint64_t> hashesOf(const sim::Frame& frame) {
    std::vector<std::uint64_t> hashes;
    for (const auto& call : frame.calls) hashes.push_back(call.hash);
    return hashes;
}

TEST_F(DrawTest, MenuLineCallsTheNativesInOrderTextBeforeBox) {
    drawMenuLine("Pick Skin", 200, 2, 41, 338, 0, true, 0x000000FF, 0.35f, 0, 0xF2DAF2FF);
    // The whole recorded sequence is compared, so adding, removing or reordering any native call
    // inside drawMenuLine breaks this test.
    const std::vector<std::uint64_t> expected = {
        0x888D57E407E63624, 0x66E0276CC5F6B9DA, 0x07C837F9A01C34C9, 0xBE6B23FFA53FB442, 0xC02F4DBFB51D988B,
        0x465C84BC39F1C351, 0x441603240D202FA6, 0x25FBB336DF1804CB, 0x6C188BE134E074AA, 0xCD015E5BB0D96A57,
        0x66E0276CC5F6B9DA, 0x07C837F9A01C34C9, 0x521FB041D93DD0E4, 0x6C188BE134E074AA, 0x9040DFB09BE75706,
        0xDB88A37483346780, 0x3A618A217E5154F0};
    EXPECT_EQ(hashesOf(frame()), expected);
}

TEST_F(DrawTest, FractionsFollowTheResolution) {
    game.world.screenWidth = 1920;
    game.world.screenHeight = 1080;
    // Arguments as this test bears them out: box width 200... here 110 pixels, vertical padding 2,
    // top 85, left 554, text inset 3, not centred, text colour, text scale 0.35, then the box
    // colour.
    drawMenuLine("Texture 1 of 5", 110, 2, 85, 554, 3, false, 0xFFFFFFFF, 0.35f, 0, 0x5F465FFF);
    ASSERT_EQ(frame().texts.size(), 1u);
    const sim::TextDraw& text = frame().texts[0];
    EXPECT_FLOAT_EQ(text.x, 554.0f / 1920 + 3.0f / 1920);
    // The padding moves the text down by 2 pixels, less the same fixed offset that every text y in
    // this file carries.
    EXPECT_FLOAT_EQ(text.y, 85.0f / 1080 + 2.0f / 1080 - 0.00278f);
    EXPECT_EQ(text.colour, 0xFFFFFFFFu);
    EXPECT_FALSE(text.centred);
    ASSERT_EQ(frame().rects.size(), 1u);
    const sim::RectDraw& box = frame().rects[0];
    const float lineHeight = 0.35f * 0.0555f; // the simulated game's line height
    // Padding goes above and below, so it counts twice: 0.35 × 0.0555 = 0.019425, plus 4/1080 ≈
    // 0.0037, gives ≈ 0.0231.
    const float boxHeight = lineHeight + 2 * 2.0f / 1080;
    EXPECT_FLOAT_EQ(box.width, 110.0f / 1920);
    // Rectangles are placed by their centre, so x is the left edge plus half of the 110-pixel
    // width.
    EXPECT_FLOAT_EQ(box.x, 554.0f / 1920 + 55.0f / 1920);
    EXPECT_FLOAT_EQ(box.height, boxHeight);
    EXPECT_FLOAT_EQ(box.y, 85.0f / 1080 + boxHeight / 2) << "the box starts at top";
    EXPECT_EQ(box.colour, 0x5F465FFFu);
}

TEST_F(DrawTest, CentredTextSitsOnTheMiddleOfTheBox) {
    drawMenuItem("Save", 2, 41, 540, 0xFFFFFFFF, 0x5F465FFF);
    const sim::TextDraw& text = frame().texts.at(0);
    EXPECT_TRUE(text.centred);
    // The item's box is 200 pixels wide, so its centred text sits 100 pixels right of the left
    // edge, at 640/1280 = 0.5.
    EXPECT_FLOAT_EQ(text.x, 540.0f / 1280 + 100.0f / 1280);
}

TEST_F(DrawTest, TwoLineTextGetsATwoLineBox) {
    game.world.screenWidth = 800;
    game.world.screenHeight = 600;
    const std::string longText(120, 'x'); // wraps at the right edge of the screen
    drawMenuLine(longText.c_str(), 110, 2, 100, 700, 3, false, 0xFFFFFFFF, 0.35f, 0, 0x5F465FFF);
    const sim::RectDraw& box = frame().rects.at(0);
    const float line = 0.35f * 0.0555f;
    // The lower bound allows one float rounding step, since the height is built from a sum of
    // fractions.
    EXPECT_GE(box.height, 2 * line + 4.0f / 600 - 1e-6f);
    // The top edge stays at 100/600 and the extra line grows the box downward.
    EXPECT_FLOAT_EQ(box.y - box.height / 2, 100.0f / 600);
}

TEST_F(DrawTest, EditorCellAndGridGeometry) {
    drawEditorCell("Mother", 2, 1, 300, 100, true);
    const sim::TextDraw& text = frame().texts.at(0);
    // Arguments 2 and 1 put the cell 114 pixels right and 44 down from (300, 100), and the text
    // adds its 3 and 2 pixel insets.
    EXPECT_FLOAT_EQ(text.x, (300.0f + 114.0f + 3.0f) / 1280);
    EXPECT_FLOAT_EQ(text.y, (100.0f + 44.0f + 2.0f) / 720 - 0.00278f);
    // A highlighted cell has black text on the light box colour, the same pair that the
    // highlighted menu line above uses.
    EXPECT_EQ(text.colour, 0x000000FFu);
    EXPECT_EQ(frame().rects.at(0).colour, 0xF2DAF2FFu);

    frame() = {};
    SaveNameList names{};
    for (int i = 0; i < kSaveSlots; ++i)
        names[static_cast<std::size_t>(i)] = {static_cast<char>('A' + i), '\0'};
    // Slot 7 lands on column 1 of row 2, which means three slots per row: 7 = 2 × 3 + 1.
    drawNameGrid(7, 10, 20, names);
    ASSERT_EQ(frame().texts.size(), 25u);
    const sim::TextDraw& h = frame().texts[7];
    EXPECT_EQ(h.text, "H");
    EXPECT_EQ(h.colour, 0x000000FFu) << "slot 7 is highlighted";
    // slot 7: column 1, row 2
    EXPECT_FLOAT_EQ(h.x, (10.0f + 204.0f + 100.0f) / 1280);
    // The grid text sits 5 pixels below its row rather than the 2 that menu lines use.
    EXPECT_FLOAT_EQ(h.y, (20.0f + 68.0f + 5.0f) / 720 - 0.00278f);
}

TEST(MenuAreaScale, WiderThanSixteenByNineOnlyAndOnlyARealRatio) {
    constexpr float wide = 16.0f / 9.0f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        float aspect, scale;
    } cases[] = {
        {"16:9", wide, 1.0f},
        {"just under 1 % wider", wide * 1.0099f, 1.0f},
        {"2 % wider", wide * 1.02f, wide / (wide * 1.02f)},
        {"21:9", 21.0f / 9.0f, wide / (21.0f / 9.0f)},
        {"48:9", 48.0f / 9.0f, wide / (48.0f / 9.0f)},
        {"8:1", 8.0f, wide / 8.0f},
        {"16:10", 1.6f, 1.0f},
        {"4:3", 4.0f / 3.0f, 1.0f},
        {"1:1", 1.0f, 1.0f},
        {"narrower than square", 0.99f, 1.0f},
        {"wider than 8:1", 8.01f, 1.0f},
        {"zero", 0.0f, 1.0f},
        {"negative", -21.0f / 9.0f, 1.0f},
        {"NaN", nan, 1.0f},
        {"infinite", inf, 1.0f},
        {"minus infinite", -inf, 1.0f},
    };
    // Exact equality is used: an aspect ratio in range must give exactly 16/9 divided by it. The
    // limit lies somewhere between 0.99 % and 2 % wider than 16:9, 8:1 is still taken, 8.01 is
    // not, and zero, negative, NaN and infinite values all give 1.
    for (const auto& c : cases) EXPECT_EQ(menuAreaScale(c.aspect), c.scale) << c.name;
}

TEST_F(DrawTest, AtScaleOneEveryValueIsTheCanvasFraction) {
    // Lines near the left edge too, where a round trip through the screen's middle would lose bits.
    const float lefts[] = {0, 1, 3, 7.5f, 150, 234, 438, 641, 1046, 1277};
    // The area only acts while this object lives, and at scale 1 it must leave every value
    // unchanged.
    const MenuArea area(menuAreaScale(16.0f / 9.0f));
    for (const float left : lefts) {
        frame() = {};
        drawMenuLine("Mother", 110, 2, 85, left, 3, false, 0xFFFFFFFF, 0.35f, 0, 0x5F465FFF);
        drawMenuLine("Save", 200, 2, 41, left, 0, true, 0xFFFFFFFF, 0.35f, 0, 0x5F465FFF);
        // EXPECT_EQ rather than FLOAT_EQ: the results must match the plain canvas fraction bit for
        // bit. That holds only if the same additions are done in the same order.
        EXPECT_EQ(frame().texts.at(0).x, left / 1280 + 3.0f / 1280) << left;
        EXPECT_EQ(frame().rects.at(0).x, left / 1280 + 110.0f / 1280 / 2) << left;
        EXPECT_EQ(frame().rects.at(0).width, 110.0f / 1280) << left;
        // For a centred line the expected sum is grouped as inset plus half the width before the
        // left edge is added, matching the order in which the code adds them.
        EXPECT_EQ(frame().texts.at(1).x, left / 1280 + (0.0f / 1280 + 200.0f / 1280 / 2)) << left;
        EXPECT_EQ(frame().rects.at(1).x, left / 1280 + 200.0f / 1280 / 2) << left;
    }
}

TEST_F(DrawTest, AWideAreaMovesAndNarrowsLinesAboutTheMiddleOnly) {
    // The scale that menuAreaScale gives for 21:9.
    const float k = 16.0f / 21.0f;
    {
        const MenuArea area(k);
        drawMenuLine("Mother", 110, 2, 85, 138, 3, false, 0xFFFFFFFF, 0.35f, 0, 0x5F465FFF);
        drawMenuItem("Save", 2, 41, 842, 0xFFFFFFFF, 0x5F465FFF);
    }
    drawMenuLine("Mother", 110, 2, 85, 138, 3, false, 0xFFFFFFFF, 0.35f, 0, 0x5F465FFF);
    const sim::TextDraw& cell = frame().texts.at(0);
    const sim::RectDraw& cellBox = frame().rects.at(0);
    // Horizontal values map to 0.5 + (x − 0.5) × k. For example, (138 + 3)/1280 = 0.1102 becomes
    // 0.5 − 0.3898 × 0.7619 ≈ 0.2030.
    EXPECT_FLOAT_EQ(cell.x, 0.5f + ((138.0f + 3) / 1280 - 0.5f) * k);
    EXPECT_FLOAT_EQ(cellBox.x, 0.5f + ((138.0f + 55) / 1280 - 0.5f) * k);
    EXPECT_FLOAT_EQ(cellBox.width, 110.0f / 1280 * k);
    EXPECT_NEAR(cell.x - (cellBox.x - cellBox.width / 2), 3.0f / 1280 * k, 1e-6f)
        << "the text's inset shrinks too";
    EXPECT_FLOAT_EQ(cell.y, (85.0f + 2) / 720 - 0.00278f) << "vertical values stay";
    EXPECT_EQ(cell.scale, 0.35f);
    // Box height is unscaled: 0.019425 + 4/720.
    EXPECT_FLOAT_EQ(cellBox.height, 0.35f * 0.0555f + 4.0f / 720);
    const sim::TextDraw& item = frame().texts.at(1);
    EXPECT_FLOAT_EQ(item.x, frame().rects.at(1).x) << "centred text on the box's middle";
    EXPECT_FLOAT_EQ(item.x, 0.5f + ((842.0f + 100) / 1280 - 0.5f) * k);
    // Once the area is gone, lines cover the canvas again.
    EXPECT_EQ(frame().texts.at(2).x, 138.0f / 1280 + 3.0f / 1280);
    EXPECT_EQ(frame().rects.at(2).width, 110.0f / 1280);
}

TEST_F(DrawTest, SimulatedGameAnswersItsAspectRatio) {
    EXPECT_EQ(GRAPHICS::GET_ASPECT_RATIO(false), 16.0f / 9.0f)
        << "a 16:9 screen unless a test says otherwise";
    game.world.aspectRatio = 48.0f / 9.0f;
    EXPECT_EQ(GRAPHICS::GET_ASPECT_RATIO(false), 48.0f / 9.0f);
    ASSERT_EQ(frame().calls.size(), 2u);
    // The second recorded call is the aspect ratio query made after the ratio changed, and its one
    // argument is the false passed in, recorded as 0.
    EXPECT_EQ(frame().calls[1].args, std::vector<std::uint64_t>{0});
}

TEST_F(DrawTest, SimulatedTextTakesLessOfAWiderScreen) {
    // Text is sized by the screen's height: the same text wraps at 16:9 and fits on one line at 48:9.
    const std::string text(60, 'x');
    game.world.aspectRatio = 16.0f / 9.0f;
    const float width16 = game.world.textWidthOf(text.size(), 0.35f);
    UI::SET_TEXT_SCALE(0.0f, 0.35f);
    UI::_BEGIN_TEXT_LINE_COUNT("STRING");
    UI::_ADD_TEXT_COMPONENT_STRING(text.c_str());
    // Drawn from x 0.6, the 60 letters wrap onto two lines at 16:9, while at 48:9 below they fit
    // on one.
    EXPECT_EQ(UI::_GET_TEXT_LINE_COUNT(0.6f, 0.1f), 2);
    game.world.aspectRatio = 48.0f / 9.0f;
    // 48:9 is three times as wide as 16:9, so the same text takes a third of the screen's width.
    EXPECT_FLOAT_EQ(game.world.textWidthOf(text.size(), 0.35f), width16 / 3);
    UI::SET_TEXT_SCALE(0.0f, 0.35f);
    UI::_BEGIN_TEXT_LINE_COUNT("STRING");
    UI::_ADD_TEXT_COMPONENT_STRING(text.c_str());
    EXPECT_EQ(UI::_GET_TEXT_LINE_COUNT(0.6f, 0.1f), 1);
}

TEST_F(DrawTest, TextSizeAndFontOfEachKindOfLine) {
    SaveNameList names{};
    struct Case {
        const char* what;
        std::function<void()> draw;
        float scale;
        int font;
    };
    // Every kind of line uses scale 0.35 and font 0, except the page header, which uses scale 0.5
    // and font 1.
    const Case cases[] = {
        {"main bar item", [] { drawMenuItem("Save", 2, 41, 540, 0xFFFFFFFF, 0x5F465FFF); }, 0.35f, 0},
        {"save grid", [&] { drawNameGrid(0, 10, 20, names); }, 0.35f, 0},
        {"editor cell", [] { drawEditorCell("Mother", 0, 0, 300, 100, false); }, 0.35f, 0},
        {"page header", [] { drawPageHeader("Page 1 of 37"); }, 0.5f, 1},
    };
    for (const Case& c : cases) {
        frame() = {};
        // The grid lambda captures names by reference, so it draws the empty list declared above.
        c.draw();
        ASSERT_FALSE(frame().texts.empty()) << c.what;
        for (const sim::TextDraw& text : frame().texts) {
            EXPECT_FLOAT_EQ(text.scale, c.scale) << c.what;
            EXPECT_EQ(text.font, c.font) << c.what;
        }
    }
}

TEST_F(DrawTest, NotificationIsCutTo79Characters) {
    std::string text(100, 'n');
    // The 'e' marks the 79th byte, so the expected text shows the cut falls right after it.
    text[78] = 'e';
    showNotification(text.c_str());
    ASSERT_EQ(game.world.notifications.size(), 1u);
    EXPECT_EQ(game.world.notifications[0], std::string(78, 'n') + "e");
    // 79 bytes would end inside the fortieth of these letters.
    std::string accents;
    for (int i = 0; i < 45; ++i) accents += "\xC3\xA9";
    showNotification(accents.c_str());
    // 45 two-byte letters make 90 bytes. Cutting at 79 would split the 40th letter, so only 39
    // whole letters (78 bytes) are kept.
    EXPECT_EQ(game.world.notifications.at(1), accents.substr(0, 78));
}

// The game keeps 99 bytes of a text component: a longer line reaches it cut at a whole letter, and ended by
// "..." so that the player sees it is cut.
TEST_F(DrawTest, ALineLongerThanTheGameKeepsIsCutAtAWholeLetter) {
    // Any error the simulator reports, such as text longer than the game keeps, becomes a test
    // failure here.
    game.world.onError = [](const std::string& message) { ADD_FAILURE() << "simulator: " << message; };
    std::string accents;
    for (int i = 0; i < 60; ++i) accents += "\xC3\xA9";
    const std::string exactly(99, 'x');
    drawMenuLine(accents.c_str(), 200, 2, 63, 438, 3, false, 0xFFFFFFFF, 0.35f, 0, 0x5F465FFF);
    drawMenuLine(exactly.c_str(), 200, 2, 85, 438, 3, false, 0xFFFFFFFF, 0.35f, 0, 0x5F465FFF);
    ASSERT_EQ(frame().texts.size(), 2u);
    // 60 two-byte letters are 120 bytes. Keeping 48 letters (96 bytes) leaves room for the 3-byte
    // "..." within 99.
    EXPECT_EQ(frame().texts[0].text, accents.substr(0, 96) + "...");
    EXPECT_EQ(frame().texts[1].text, exactly) << "99 bytes are whole";
}

// The header of a found list: its box as wide as its text, at least the page header's 100 pixels and at most
// the width of the menu's main bar; a longer text is cut at a whole letter and ends in "...". Widths are the
// simulated game's, in fractions of the 1280-pixel canvas.
TEST_F(DrawTest, AFittedHeaderHoldsItsTextWithinTheMenusWidth) {
    game.world.onError = [](const std::string& message) { ADD_FAILURE() << "simulator: " << message; };
    std::string euros;
    // Each letter is three bytes, so 40 of them make 120 bytes, past the 99 the game keeps.
    for (int i = 0; i < 40; ++i) euros += "\xE2\x82\xAC";
    enum class Cut { Whole, ToTheMenusWidth, ToWhatTheGameKeeps };
    struct Case {
        const char* what;
        std::string text;
        Cut cut;
    };
    const Case cases[] = {
        {"shorter than the page header's box", "Find", Cut::Whole},
        {"short", "Page 1 of 1", Cut::Whole},
        {"the find of the players' guide", "Find \"freemode female\": Page 1 of 1", Cut::Whole},
        {"sixty letters", std::string(60, 'o'), Cut::Whole},
        {"wider than the menu", std::string(95, 'w'), Cut::ToTheMenusWidth},
        {"longer than the game keeps", std::string(150, 'l'), Cut::ToTheMenusWidth},
        {"three-byte letters past 99 bytes", euros, Cut::ToWhatTheGameKeeps},
    };
    const float menuWidth = 812.0f / 1280;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame() = {};
        drawFittedHeader(c.text.c_str());
        ASSERT_EQ(frame().texts.size(), 1u);
        const sim::TextDraw& text = frame().texts[0];
        const sim::RectDraw& box = frame().rects.at(0);
        EXPECT_EQ(text.font, 1);
        EXPECT_EQ(text.scale, 0.5f);
        // The box's left edge (centre minus half its width) stays at pixel 150 whatever the text,
        // with the text 3 pixels further in.
        EXPECT_FLOAT_EQ(box.x - box.width / 2, 150.0f / 1280) << "the page header's place";
        EXPECT_FLOAT_EQ(text.x, 153.0f / 1280);
        EXPECT_GE(box.width, 100.0f / 1280 - 1e-6f);
        EXPECT_LE(box.width, menuWidth + 1e-6f);
        EXPECT_LE(text.text.size(), 99u);
        const float textWidth = game.world.textWidthOf(text.text, text.scale, text.font);
        const float boxEnd = box.x + box.width / 2;
        EXPECT_LE(text.x + textWidth, boxEnd) << "the text ends inside its box";
        if (box.width > 100.0f / 1280) {
            // A box wider than its 100-pixel minimum may exceed its text by at most the 3-pixel
            // inset plus 10 % of the text's width.
            EXPECT_LE(boxEnd - (text.x + textWidth), 3.0f / 1280 + textWidth * 0.1f) << "as wide as its text";
        }
        if (c.cut == Cut::Whole) {
            EXPECT_EQ(text.text, c.text);
            continue;
        }
        ASSERT_GE(text.text.size(), 3u);
        EXPECT_EQ(text.text.substr(text.text.size() - 3), "...");
        const std::string kept = text.text.substr(0, text.text.size() - 3);
        EXPECT_EQ(c.text.rfind(kept, 0), 0u) << "the start of the text, cut at a whole letter";
        // The byte after the kept part must not be a UTF-8 continuation byte (10xxxxxx), so the
        // cut falls between letters.
        EXPECT_NE(static_cast<unsigned char>(c.text[kept.size()]) & 0xC0, 0x80) << "a whole letter";
        if (c.cut == Cut::ToTheMenusWidth) {
            EXPECT_GT(box.width, menuWidth * 0.95f) << "as much as the menu's width holds";
        } else {
            // With three-byte letters, 32 letters (96 bytes) plus "..." make 99 bytes, so the
            // length must be above 96.
            EXPECT_GT(text.text.size(), 96u) << "as much as the game keeps";
        }
    }
}

TEST_F(DrawTest, Formatting) {
    EXPECT_STREQ(formatInt(-1).text, "-1");
    // The most negative int has no positive counterpart in 32 bits, so it is a case of its own.
    EXPECT_STREQ(formatInt(INT32_MIN).text, "-2147483648");
    EXPECT_STREQ(formatUint(0xFFFFFFFFu).text, "4294967295");
    EXPECT_STREQ(counterLabel("Model ", 3, 12).text, "Model 3 of 12");
    EXPECT_STREQ(counterLabel("Texture ", 1, 5).text, "Texture 1 of 5");
    // An empty prefix leaves just the counter, and zero counts are printed as they are.
    EXPECT_STREQ(counterLabel("", 0, 0).text, "0 of 0");
}

} // namespace
