// In the menu the buttons of a controller opening hold it back until they are all let go. The menu keeps some
// of their controls from the game (Start's pause, the D-pad's phone and wheel); the game reports such a
// control held only when asked for its disabled state, and it still counts as held.
#include "host/pad_combo.h"

#include "sim_fixture.h"

#include <gtest/gtest.h>

namespace vestora {
namespace {

class PadTouchTest : public test::WorldTest {
  protected:
    void SetUp() override { startWorld(); }
};

TEST_F(PadTouchTest, EveryButtonOfTheCombinationCountsWhileHeldWhetherTheMenuKeepsItOrNot) {
    for (int i = 0; i < kPadButtonCount; ++i) {
        const auto button = static_cast<PadButton>(i);
        const int control = kPadButtons[i].control;
        const PadCombo alone{padBit(button)};
        const PadCombo withLb{static_cast<std::uint16_t>(padBit(button) | padBit(PadButton::LB))};
        for (const bool keptFromTheGame : {false, true}) {
            SCOPED_TRACE(std::string(kPadButtons[i].name) + (keptFromTheGame ? ", kept from the game" : ""));
            sim::World& world = game->world;
            world.heldControls.clear();
            world.disabledControls.clear();
            if (keptFromTheGame) world.disabledControls.insert(control);
            EXPECT_FALSE(padComboTouched(alone)) << "nothing held";
            world.heldControls.insert(control);
            EXPECT_TRUE(padComboTouched(alone));
            if (button != PadButton::LB) {
                EXPECT_TRUE(padComboTouched(withLb)) << "one of two still held";
            }
        }
    }
}

} // namespace
} // namespace vestora
