// The game's on-screen keyboard as the save prompt and the find ask it, called directly.
#include "screens/save_load.h"

#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace vestora {
namespace {

class KeyboardPrompt : public test::WorldTest {
  protected:
    void SetUp() override { startWorld(); }
};

// What the player typed is kept as far as the caller's room goes, and cut at a whole letter.
TEST_F(KeyboardPrompt, ATextLongerThanItsRoomIsCutAtAWholeLetter) {
    const std::string e = "\xC3\xA9";
    struct Case {
        const char* what;
        std::string typed;
        std::string kept; // in 8 bytes with the end
    };
    const Case cases[] = {
        {"fits", "Beach", "Beach"},
        {"seven bytes, whole", "Beach D", "Beach D"},
        {"the room ends inside a letter", e + e + e + e + e, e + e + e},
        {"the room ends after one", "a" + e + e + e + e, "a" + e + e + e},
    };
    for (const Case& c : cases) {
        game->world.keyboardScripts.push_back({2, sim::KeyboardOutcome::Confirm, c.typed});
        char out[8];
        ASSERT_TRUE(askOnScreenKeyboard("Save Name", "", 64, out, sizeof out)) << c.what;
        EXPECT_EQ(std::string(out), c.kept) << c.what;
    }
}

} // namespace
} // namespace vestora
