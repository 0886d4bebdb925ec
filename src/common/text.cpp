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
    if (src != nullptr && *src != '\0') used = wholeLetterLength(dst, used);
    dst[used] = '\0';
    return dst;
}

namespace {

bool continues(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Bytes of the letter starting at text: its first byte and the continuation bytes after it.
std::size_t letterBytes(const char* text) {
    std::size_t n = 1;
    while (text[n] != '\0' && continues(text[n])) ++n;
    return n;
}

} // namespace

std::size_t wholeLetterLength(const char* text, std::size_t length) {
    // At most three continuation bytes follow a lead byte; a longer run is not UTF-8 and is kept.
    std::size_t start = length;
    while (start > 0 && continues(text[start - 1]) && length - start < 3) --start;
    if (start == 0) return length;
    const auto lead = static_cast<unsigned char>(text[start - 1]);
    const std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return length - (start - 1) < need ? start - 1 : length;
}

int letterCount(const char* text) {
    int letters = 0;
    for (; text != nullptr && *text != '\0'; ++text)
        if (!continues(*text)) ++letters;
    return letters;
}

std::size_t leadingBytes(const char* text, int maxLetters, std::size_t maxBytes) {
    std::size_t at = 0;
    for (int letters = 0; text[at] != '\0' && letters < maxLetters; ++letters) {
        const std::size_t next = at + letterBytes(text + at);
        if (next > maxBytes) break;
        at = next;
    }
    return at;
}

int fitText(const char* text, int maxLetters, char* out, std::size_t size) {
    if (size == 0) return 0;
    if (text == nullptr) text = "";
    constexpr char kDots[] = "...";
    constexpr int kDotCount = 3;
    const std::size_t room = size - 1;
    // The longest start that leaves room for the dots, then whether the whole text fits without them.
    std::size_t keep = 0;
    int kept = 0;
    std::size_t at = 0;
    int letters = 0;
    while (text[at] != '\0') {
        const std::size_t next = at + letterBytes(text + at);
        ++letters;
        if (letters + kDotCount <= maxLetters && next + kDotCount <= room) {
            keep = next;
            kept = letters;
        }
        at = next;
        if (letters > maxLetters || at > room) break;
    }
    if (text[at] == '\0' && letters <= maxLetters && at <= room) {
        std::memcpy(out, text, at);
        out[at] = '\0';
        return letters;
    }
    std::memcpy(out, text, keep);
    std::size_t end = keep;
    for (int i = 0; i < kDotCount && end < room && kept < maxLetters; ++i, ++kept) out[end++] = kDots[i];
    out[end] = '\0';
    return kept;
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
    if (at == last) at = out.text + wholeLetterLength(out.text, static_cast<std::size_t>(at - out.text));
    *at = '\0';
    return out;
}

} // namespace vestora

namespace vestora {

char* withoutCodes(const char* text, char* out, std::size_t size) {
    if (size == 0) return out;
    std::size_t used = 0;
    const std::size_t room = size - 1;
    constexpr std::size_t kTildeBytes = sizeof kShownTilde - 1;
    for (; text != nullptr && *text != '\0'; ++text) {
        if (*text == '~') {
            if (used + kTildeBytes > room) break;
            std::memcpy(out + used, kShownTilde, kTildeBytes);
            used += kTildeBytes;
            continue;
        }
        if (used == room) break;
        out[used++] = *text;
    }
    if (text != nullptr && *text != '\0') used = wholeLetterLength(out, used);
    out[used] = '\0';
    return out;
}

} // namespace vestora
