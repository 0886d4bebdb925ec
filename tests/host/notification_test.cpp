// A notification is cut to 79 bytes at a whole letter, whatever the length of the text it is given.
#include "host/notification.h"

#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace vestora {
namespace {

class NotificationTest : public test::WorldTest {
  protected:
    // Each case runs in a freshly started world.
    void SetUp() override { startWorld(); }
};

TEST_F(NotificationTest, TextsAroundTheRoomAreShownWholeOrCutAtAWholeLetter) {
    const std::string e = "\xC3\xA9"; // é, two bytes
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    // 78 'd' plus é is 80 bytes, and cutting at 79 would keep half of é, so the text is cut back
    // to 78; forty é are also 80 bytes and keep 39, which is 78 bytes.
    const Case cases[] = {
        {"79 bytes: whole", std::string(79, 'a'), std::string(79, 'a')},
        {"exactly 80 bytes", std::string(80, 'b'), std::string(79, 'b')},
        {"81 bytes", std::string(81, 'c'), std::string(79, 'c')},
        {"80 bytes ending in a letter the room cuts", std::string(78, 'd') + e, std::string(78, 'd')},
        {"40 two-byte letters",
         [&] {
             std::string t;
             for (int i = 0; i < 40; ++i) t += e;
             return t;
         }(),
         [&] {
             std::string t;
             for (int i = 0; i < 39; ++i) t += e;
             return t;
         }()},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is cleared so front() is this case's notification and size() counts it alone.
        game->world.notifications.clear();
        showNotification(c.text.c_str());
        ASSERT_EQ(game->world.notifications.size(), 1u);
        EXPECT_EQ(game->world.notifications.front(), c.shown);
    }
}

} // namespace
} // namespace vestora
