#include "look/addon_peds.h"

#include "host/file_system.h"

#include <string>

namespace vestora {

namespace {

// The game folder's list, else the one in %APPDATA%\Vestora, where Vestora's data goes when the game folder
// cannot be written.
std::string addonFilePath() {
    if (fs::exists(kAddonFileName)) return kAddonFileName;
    const std::string roaming = fs::roamingFolder();
    if (roaming.empty()) return kAddonFileName;
    std::string second = roaming + "/Vestora/";
    second += kAddonFileName;
    return fs::exists(second.c_str()) ? second : std::string(kAddonFileName);
}

} // namespace

void readAddonPeds(AddonPedList& list) {
    AddonPedParser parser(list);
    struct Reading {
        AddonPedParser* parser;
        std::size_t bytes;
    } reading{&parser, 0};
    const fs::ReadStatus status = fs::readChunks(
        addonFilePath().c_str(), kMaxAddonFileBytes,
        [](void* context, const char* bytes, std::size_t size) {
            auto* r = static_cast<Reading*>(context);
            r->bytes += size;
            return r->parser->feed(bytes, size);
        },
        &reading);
    if (status != fs::ReadStatus::Ok) {
        list.count = 0;
        return;
    }
    // At the byte limit the last line may go on beyond it: a cut model name would be another model.
    if (reading.bytes < kMaxAddonFileBytes) parser.finish();
}

} // namespace vestora
