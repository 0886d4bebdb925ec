// The add-on list over arbitrary file bytes: any split into pieces gives the same entries, every label ends
// within its room, and no reading holds more than 2000 entries.
#include "look/addon_peds.h"

#include <cstring>

namespace {

void parse(vestora::AddonPedList& list, const std::uint8_t* data, std::size_t size, std::size_t piece) {
    vestora::AddonPedParser parser(list);
    for (std::size_t at = 0; at < size; at += piece) {
        const std::size_t n = size - at < piece ? size - at : piece;
        if (!parser.feed(reinterpret_cast<const char*>(data) + at, n)) break;
    }
    parser.finish();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vestora::AddonPedList whole;
    vestora::AddonPedList pieces;
    parse(whole, data, size, size + 1);
    parse(pieces, data, size, size > 0 ? 1 + data[0] % 13 : 1);
    if (whole.count < 0 || whole.count > vestora::kMaxAddonPeds || pieces.count != whole.count)
        __builtin_trap();
    for (int i = 0; i < whole.count; ++i) {
        if (std::memchr(whole[i].label, '\0', vestora::kAddonLabelSize) == nullptr) __builtin_trap();
        if (whole[i].model != pieces[i].model || std::strcmp(whole[i].label, pieces[i].label) != 0)
            __builtin_trap();
    }
    return 0;
}
