// Look files over arbitrary bytes, loaded through the menu's load onto the player in the simulated game. The
// game aborts the run when a clothing variation or prop the model lacks reaches it, as the real game crashes;
// a value past its range that reaches it (a colour, an overlay, a head, a mix, a weapon's component or tint,
// a tattoo) aborts it here.
#include "fuzz_host.h"
#include "screens/save_load.h"
#include "storage/look_format.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sim::Game& game = fuzz::game();
    vestora::Appearance probe;
    if (!vestora::readLookText(std::string_view(reinterpret_cast<const char*>(data), size), probe)) return 0;
    std::filesystem::create_directories(vestora::kLookFolder);
    {
        std::ofstream out(std::string(vestora::kLookFolder) + "/Fuzz.txt",
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    game.world.valuesOutOfRange.clear();
    vestora::Appearance appearance;
    vestora::WeaponEntry weaponState{};
    vestora::SwitchState switching;
    vestora::loadLook(vestora::LookSource{0, "Fuzz"}, appearance, weaponState, switching);
    if (!game.world.valuesOutOfRange.empty()) {
        std::fprintf(stderr, "reached the game: %s\n", game.world.valuesOutOfRange.front().c_str());
        std::abort();
    }
    return 0;
}
