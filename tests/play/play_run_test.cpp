// The vestora-play binary run as a user runs it: scripted runs, their JSON and PNG, and bad command lines.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// exitCode stays -1 when popen fails or the child did not exit normally, for example when killed
// by a signal.
struct RunResult {
    int exitCode = -1;
    std::string out;
};

// Wraps the string in single quotes and turns each inner quote into '\'' (close, escaped quote,
// reopen), so it's becomes 'it'\''s' and reaches the program as one argument.
std::string shellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Stdin comes from /dev/null, so the binary never sees a terminal; the last test depends on that
// to get the demo. Stderr is merged into out so usage text can be checked. All output is read up
// to EOF before pclose reaps the child.
RunResult runPlay(const std::string& arguments) {
    RunResult result;
    const std::string command = shellQuote(VESTORA_PLAY_BINARY) + " " + arguments + " </dev/null 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Each test gets its own fresh directory under the system temp path, named with a random number.
// TearDown removes it through an error_code, so a failed removal does not throw.
class PlayRun : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("vestora-play-test-" + std::to_string(rd()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string readFile(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
};

// Reads one pixel of a 32-bit cairo image surface at row stride plus 4 bytes per column. The
// memcpy avoids an unaligned read. The mask drops the top byte (alpha or unused), which leaves
// 0xRRGGBB. Callers flush the surface first, as cairo requires before its data is touched
// directly.
std::uint32_t pixel(cairo_surface_t* surface, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint32_t argb;
    std::memcpy(&argb, data + y * stride + x * 4, 4);
    return argb & 0xFFFFFF;
}

// F8 opens the menu, Right Enter opens the skin list, and Down*3 Enter picks its fourth line. The
// "data" subfolder does not exist yet; the run must create it to write Vestora.ini.
TEST_F(PlayRun, picking_a_skin_shows_in_the_state_and_the_screenshot) {
    const fs::path png = dir / "shot.png";
    const RunResult run =
        runPlay("--dir " + shellQuote((dir / "data").string()) +
                " --keys 'F8 Right Enter Down*3 Enter' --state --screenshot " + shellQuote(png.string()));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("\"row\": 3"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"displayName\": \"Freemode Female\""), std::string::npos);
    EXPECT_NE(run.out.find("\"headBlend\": {\"shape\": ["), std::string::npos);
    EXPECT_NE(run.out.find("\"heldWeapon\": {\"hash\": 2725352035, \"name\": \"WEAPON_UNARMED\"}"),
              std::string::npos);
    EXPECT_NE(run.out.find("\"simulatorErrors\": []"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "data" / "Vestora.ini"));

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
        cairo_image_surface_create_from_png(png.c_str()), &cairo_surface_destroy);
    ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(image.get()), 1280);
    EXPECT_EQ(cairo_image_surface_get_height(image.get()), 720);
    cairo_surface_flush(image.get());
    EXPECT_EQ(pixel(image.get(), 240, 3), 0x000000u);  // the title box, right of its text
    EXPECT_EQ(pixel(image.get(), 236, 43), 0x5F465Fu); // the main bar's first item, normal colours
    EXPECT_EQ(pixel(image.get(), 530, 87), 0xF2DAF2u); // "Base Face", highlighted in the category list
}

// Each aspect gives a 720-pixel-high picture whose width matches the table. The 16:9 case is last,
// where the offset is 0 and the scale is 1.
TEST_F(PlayRun, the_aspect_widens_the_picture_and_keeps_the_menu_in_its_middle) {
    const struct {
        const char* aspect;
        int width;
    } cases[] = {{"21:9", 1680}, {"48:9", 3840}, {"4:3", 960}, {"16:9", 1280}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aspect);
        const fs::path png = dir / "wide.png";
        const RunResult run = runPlay("--dir " + shellQuote(dir.string()) + " --aspect " + c.aspect +
                                      " --keys F8 --screenshot " + shellQuote(png.string()));
        ASSERT_EQ(run.exitCode, 0) << run.out;
        std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
            cairo_image_surface_create_from_png(png.c_str()), &cairo_surface_destroy);
        ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(image.get()), c.width);
        EXPECT_EQ(cairo_image_surface_get_height(image.get()), 720);
        cairo_surface_flush(image.get());
        // Where the 1280 pixels of a 16:9 screen's menu sit: the middle, on a screen at least that wide.
        const int offset = c.width >= 1280 ? (c.width - 1280) / 2 : 0;
        const double px = c.width >= 1280 ? 1.0 : c.width / 1280.0;
        EXPECT_EQ(pixel(image.get(), offset + static_cast<int>(240 * px), 3), 0x000000u) << "the title box";
        // With only F8 pressed the first item still has the focus, so it is the highlighted colour
        // here rather than the normal one in the skin-picking test.
        EXPECT_EQ(pixel(image.get(), offset + static_cast<int>(236 * px), 43), 0xF2DAF2u)
            << "first item, highlighted";
        // Only a screen wider than 16:9 leaves room left of the menu's area; there, 4 pixels left
        // of the title box must not be its black.
        if (offset > 0) {
            EXPECT_NE(pixel(image.get(), offset - 4, 3), 0x000000u) << "nothing left of the area";
        }
    }
}

TEST_F(PlayRun, a_typed_save_name_reaches_the_data_file) {
    // The quoted type step keeps "Work Look" as one text, and the following Enter confirms it as
    // the save's name in the data file.
    const RunResult run = runPlay("--dir " + shellQuote(dir.string()) +
                                  " --keys \"F8 Right Right Enter type:'Work Look' Enter\"");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(readFile(dir / "Vestora.ini").find("<Work Look>"), std::string::npos);
}

// E turns the grid to its look files: a look saved in a file is Michael again after a pick.
TEST_F(PlayRun, a_look_file_is_saved_and_loaded) {
    const RunResult run = runPlay(
        "--dir " + shellQuote(dir.string()) +
        " --keys \"F8 Right Right Enter E type:Mine Enter Left Enter Down*3 Enter Back Back Right Right "
        "Enter Enter\" --state");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // rfind with position 0 only matches at the very start, so this checks that the look file
    // begins with its header and model line.
    EXPECT_EQ(
        readFile(dir / "VestoraLooks" / "Mine.txt").rfind("Vestora look 1\r\nModel: player_zero\r\n", 0), 0u);
    EXPECT_NE(run.out.find("\"displayName\": \"Michael\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"notifications\": []"), std::string::npos) << run.out;
}

TEST_F(PlayRun, tab_in_the_skin_list_finds_by_the_typed_words) {
    const RunResult run = runPlay("--dir " + shellQuote(dir.string()) +
                                  " --keys \"F8 Right Enter type:'cop fem' Tab Enter\" --state");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("\"displayName\": \"Cop Female\""), std::string::npos) << run.out;
}

TEST_F(PlayRun, death_or_arrest_in_another_model_switches_back_to_a_protagonist) {
    // Down*4 picks the skin on the fifth line, a model that is not a protagonist. Each ending must
    // return the player to Michael with exactly one notification and give control back.
    for (const std::string ending : {"kill", "arrest"}) {
        SCOPED_TRACE(ending);
        const RunResult run = runPlay("--dir " + shellQuote(dir.string()) +
                                      " --keys 'F8 Right Enter Down*4 Enter F8*3 " + ending + "' --state");
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_NE(run.out.find("\"displayName\": \"Michael\""), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("\"notifications\": [\"Switching to player\"]"), std::string::npos);
        EXPECT_NE(run.out.find("\"playerControl\": true"), std::string::npos);
    }
}

TEST_F(PlayRun, the_addon_list_in_the_folder_gives_the_last_skin_page) {
    // A line starting with # is skipped, and each other line gives a model name and then its
    // display name. In the run, picking the statue fails with "Model not found." and the wolf is
    // then picked from the next line.
    std::ofstream(dir / "VestoraAddonPeds.txt")
        << "# listed by hand\nvt_statue_01 Statue\nvt_wolf_01 Grey Wolf\n";
    const RunResult run = runPlay("--dir " + shellQuote(dir.string()) +
                                  " --keys 'F8 Right Enter Left Enter Down Enter' --state");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("\"notifications\": [\"Model not found.\"]"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"name\": \"vt_wolf_01\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"simulatorErrors\": []"), std::string::npos);
}

TEST_F(PlayRun, bad_command_lines_get_the_usage_and_exit_code_2) {
    // Covers an unknown flag, a bad key token, --keys with no value, a zero repeat, and aspects
    // that are inverted, non-numeric, incomplete, zero-wide or out of range; each must exit 2 and
    // print the usage.
    for (const std::string args :
         {"--frobnicate", "--keys 'F8 Jump'", "--keys", "--keys 'Down*0'", "--aspect 9:21 --keys F8",
          "--aspect wide --keys F8", "--aspect 21: --keys F8", "--aspect 0:9 --keys F8",
          "--aspect 90:9 --keys F8"}) {
        SCOPED_TRACE(args);
        const RunResult run = runPlay("--dir " + shellQuote(dir.string()) + " " + args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.out.find("usage: vestora-play"), std::string::npos) << run.out;
    }
}

TEST_F(PlayRun, without_a_terminal_the_demo_runs_and_says_where_its_picture_is) {
    // Without --keys, and with no terminal on stdin, the binary runs its demo. That writes
    // demo.png, a "Demo" save in Vestora.ini and a look file, and it prints the paths of the
    // picture and the look files.
    const RunResult run = runPlay("--dir " + shellQuote(dir.string()));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("Screenshot: " + (dir / "demo.png").string()), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(dir / "demo.png"));
    EXPECT_NE(readFile(dir / "Vestora.ini").find("<Demo>"), std::string::npos);
    // and a look file, on the Save grid's second page
    EXPECT_EQ(readFile(dir / "VestoraLooks" / "Demo look.txt")
                  .rfind("Vestora look 1\r\nModel: mp_f_freemode_01\r\n", 0),
              0u);
    EXPECT_NE(run.out.find("Look files: " + (dir / "VestoraLooks").string()), std::string::npos) << run.out;
}

} // namespace
