#include "common/text.h"

#include <cstring>

namespace vestora {

namespace {

// Decimal digits of value at the start of out, then the terminating zero. Written by hand: snprintf costs
// more than the rest of a menu line's own work, and the editors format two or three numbers per row every
// frame.
void writeDecimal(char* out, bool negative, std::uint32_t magnitude) {
    char reversed[10];
    int n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + magnitude % 10u);
        magnitude /= 10u;
    } while (magnitude != 0);
    if (negative) *out++ = '-';
    while (n > 0) *out++ = reversed[--n];
    *out = '\0';
}

} // namespace

NumberText formatInt(std::int32_t value) {
    NumberText out;
    // The magnitude in unsigned arithmetic, so the most negative value needs no special case.
    const auto bits = static_cast<std::uint32_t>(value);
    writeDecimal(out.text, value < 0, value < 0 ? 0u - bits : bits);
    return out;
}

NumberText formatUint(std::uint32_t value) {
    NumberText out;
    writeDecimal(out.text, false, value);
    return out;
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
