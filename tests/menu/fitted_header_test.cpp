// A fitted header's box keeps a margin on both sides of its text, even for the widest letters the heading
// font has (the simulated game draws M and W as wide as the room a letter is given).
#include "menu/draw.h"
#include "world/game.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace vestora;

TEST(FittedHeaderTest, TheBoxKeepsItsMarginRightOfTheWidestLetters) {
    sim::Game game{sim::GameOptions{}};
    game.world.onError = [](const std::string& message) { ADD_FAILURE() << "simulator: " << message; };
    const float inset = 3.0f / 1280;
    for (const std::string& text :
         {std::string(20, 'W'), std::string(40, 'm'), std::string("MWMW Page 1 of 1"), std::string(95, 'w'),
          std::string(70, 'M') + " of 3"}) {
        SCOPED_TRACE(text);
        game.world.frame = {};
        drawFittedHeader(text.c_str());
        ASSERT_EQ(game.world.frame.texts.size(), 1u);
        const sim::TextDraw& shown = game.world.frame.texts[0];
        const sim::RectDraw& box = game.world.frame.rects.at(0);
        const float boxStart = box.x - box.width / 2;
        const float boxEnd = box.x + box.width / 2;
        const float textEnd = shown.x + game.world.textWidthOf(shown.text, shown.scale, shown.font);
        EXPECT_NEAR(shown.x - boxStart, inset, 1e-6f) << "the left margin";
        EXPECT_GE(boxEnd - textEnd, inset - 1e-6f) << "the right margin, as wide as the left";
        EXPECT_LE(box.width, 812.0f / 1280 + 1e-6f) << "within the menu's width";
    }
}

} // namespace
