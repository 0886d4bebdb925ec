#include "common/text.h"

#include <charconv>
#include <cstring>

namespace vestora {

namespace {

// std::to_chars writes the digits with no locale, no allocation and no format string to parse: the editors
// format two or three numbers per row every frame.
template <typename Int> NumberText formatDecimal(Int value) {
    NumberText out;
    const auto result = std::to_chars(out.text, out.text + sizeof out.text - 1, value);
    *result.ptr = '\0';
    return out;
}

} // namespace

NumberText formatInt(std::int32_t value) {
    return formatDecimal(value);
}

NumberText formatUint(std::uint32_t value) {
    return formatDecimal(value);
}

char* appendText(char* dst, int size, const char* src) {
    if (size <= 0) return dst;
    std::size_t used = std::strlen(dst);
    const std::size_t cap = static_cast<std::size_t>(size) - 1;
    while (used < cap && src != nullptr && *src != '\0') dst[used++] = *src++;
    dst[used] = '\0';
    return dst;
}

LabelText counterLabel(const char* prefix, std::int32_t value, std::int32_t count) {
    // Written front to back in one pass; cut at the end of the buffer like appendText.
    LabelText out;
    char* at = out.text;
    char* const last = out.text + sizeof out.text - 1;
    const auto put = [&](const char* text) {
        while (text != nullptr && *text != '\0' && at < last) *at++ = *text++;
    };
    put(prefix);
    put(formatInt(value).text);
    put(" of ");
    put(formatInt(count).text);
    *at = '\0';
    return out;
}

} // namespace vestora
