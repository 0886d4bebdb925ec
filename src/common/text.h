#pragma once
// Small text formatting into fixed buffers, so nothing allocates per frame.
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
// Appends src to dst (capacity size), cutting at the end of the buffer; returns dst.
char* appendText(char* dst, int size, const char* src);

} // namespace vestora
