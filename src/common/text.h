#pragma once
// Small text formatting into fixed buffers, so nothing allocates per frame.
#include <cstddef>
#include <cstdint>

namespace vestora {

struct NumberText {
    char text[64];
    const char* c_str() const { return text; }
};
NumberText formatInt(std::int32_t value);
NumberText formatUint(std::uint32_t value);

struct LabelText {
    char text[160];
    const char* c_str() const { return text; }
};
// prefix + formatInt(value) + " of " + formatInt(count)
LabelText counterLabel(const char* prefix, std::int32_t value, std::int32_t count);
// Appends src to dst (capacity size), cutting at the end of the buffer at a whole letter; returns dst.
char* appendText(char* dst, int size, const char* src);

// [SECTION] Cutting UTF-8 text: every cut of a shown text ends at a whole letter, never inside one.

// The length of text's first `length` bytes without the letter their end cuts in two, if it does. Bytes that
// are no UTF-8 stay as they are.
std::size_t wholeLetterLength(const char* text, std::size_t length);

// Letters of UTF-8 text (every byte but the continuation bytes).
int letterCount(const char* text);
// Bytes of the longest start of text of whole letters, at most maxLetters of them and maxBytes bytes.
std::size_t leadingBytes(const char* text, int maxLetters, std::size_t maxBytes);

// The game keeps this many bytes of one text component and drops the rest.
inline constexpr int kMaxTextComponent = 99;

// Copies text into out (size bytes with the end) whole when it has at most maxLetters letters and fits;
// otherwise cut at a whole letter and ended by "...", within both bounds. Returns the letters copied.
int fitText(const char* text, int maxLetters, char* out, std::size_t size);

} // namespace vestora

namespace vestora {

// The game reads "~x~" in a drawn text as a formatting code (a colour, a line break, a button) and has no way
// to show the sign itself: names from files are drawn with each '~' as U+02DC SMALL TILDE instead. Copies
// text into out (size bytes with the end), cut at a whole letter when it does not fit; returns out.
inline constexpr char kShownTilde[] = "\xCB\x9C";
char* withoutCodes(const char* text, char* out, std::size_t size);

} // namespace vestora
