// Look files over arbitrary bytes: reading never fails badly and changes nothing when it fails; whatever
// reads back writes and reads again to the same record and the same text; and the bytes taken as a typed name
// give a file name that stays in its folder. No game runs here: a native call that crept into the text work
// would find no game and fail.
#include "storage/look_format.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vestora::Appearance appearance;
    appearance.describedPed = 5;
    const vestora::Appearance before = appearance;
    if (!vestora::readLookText(text, appearance)) {
        if (!(before == appearance)) __builtin_trap(); // a failed read changes nothing
    } else {
        const std::string again = vestora::writeLookText(appearance, vestora::AddonPedList{});
        vestora::Appearance reread;
        reread.describedPed = 5;
        if (!vestora::readLookText(again, reread) || !(reread == appearance)) __builtin_trap();
        if (vestora::writeLookText(reread, vestora::AddonPedList{}) != again) __builtin_trap();
    }

    const std::string name = vestora::safeLookName(text);
    if (!name.empty() && (name.back() == '.' || name.back() == ' ')) __builtin_trap();
    if (!vestora::isUtf8(name) || vestora::isDeviceName(name)) __builtin_trap();
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || std::strchr("<>:\"/\\|?*\x7F", c) != nullptr)
            __builtin_trap();
    }
    return 0;
}
