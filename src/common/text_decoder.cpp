/*
 * Turns a text file's bytes into UTF-8 one byte at a time: next for each byte, then finish once
 * after the last. While atFileStart_ holds, startByte keeps the first bytes in start_ until they
 * either complete a byte-order mark or stop matching one. After that, UTF-8 bytes pass straight
 * through and UTF-16 bytes go to utf16Byte, which builds units in unit_ and pairs surrogates
 * through highSurrogate_. Every letter goes out through putCodePoint.
 */
#include "common/text_decoder.h"

#include <cstddef>
#include <cstring>

namespace vestora {

namespace {

constexpr unsigned char kUtf8Mark[3] = {0xEF, 0xBB, 0xBF};
constexpr unsigned char kLittleEndianMark[2] = {0xFF, 0xFE};
constexpr unsigned char kBigEndianMark[2] = {0xFE, 0xFF};

void put(TextDecoder::Out& out, unsigned char c) {
    // Bytes past kMostOut are dropped; one call gives at most a 3-byte replacement and a 4-byte
    // letter, 7 bytes.
    if (out.size < TextDecoder::kMostOut) out.bytes[out.size++] = c;
}

// As its UTF-8 bytes: the rest of the reading is the same for every form.
void putCodePoint(TextDecoder::Out& out, std::uint32_t c) {
    if (c < 0x80) {
        put(out, static_cast<unsigned char>(c));
    } else if (c < 0x800) {
        // U+0080..U+07FF take two bytes: U+00E9 gives 0xC0|0x03 = 0xC3, then 0x80|0x29 = 0xA9.
        put(out, static_cast<unsigned char>(0xC0 | (c >> 6)));
        put(out, static_cast<unsigned char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        put(out, static_cast<unsigned char>(0xE0 | (c >> 12)));
        put(out, static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F)));
        put(out, static_cast<unsigned char>(0x80 | (c & 0x3F)));
    } else {
        put(out, static_cast<unsigned char>(0xF0 | (c >> 18)));
        put(out, static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F)));
        put(out, static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F)));
        put(out, static_cast<unsigned char>(0x80 | (c & 0x3F)));
    }
}

constexpr std::uint32_t kReplacement = 0xFFFD;

} // namespace

TextDecoder::Out TextDecoder::next(unsigned char byte) {
    Out out;
    if (atFileStart_)
        startByte(byte, out);
    else if (encoding_ != Encoding::Utf8)
        utf16Byte(byte, out);
    else
        put(out, byte);
    return out;
}

TextDecoder::Out TextDecoder::finish() {
    Out out;
    // A file shorter than a mark, such as the two bytes EF BB, is still text: the held bytes go
    // out here.
    if (atFileStart_) {
        atFileStart_ = false;
        for (int k = 0; k < startLength_; ++k) put(out, start_[k]);
    }
    if (highSurrogate_ != 0) {
        highSurrogate_ = 0;
        putCodePoint(out, kReplacement);
    }
    return out;
}

// A byte-order mark some editors write is not part of the first line; a UTF-16 one says how to read the rest.
void TextDecoder::startByte(unsigned char c, Out& out) {
    start_[startLength_++] = c;
    // A partial match keeps waiting, so EF BB holds for a third byte; EF BB 41 matches no mark and
    // all three bytes go out as text.
    const auto begins = [&](const unsigned char* mark, int length) {
        return startLength_ <= length &&
               std::memcmp(start_, mark, static_cast<std::size_t>(startLength_)) == 0;
    };
    if (begins(kUtf8Mark, 3)) {
        // A complete UTF-8 mark is swallowed: none of it goes out, and the encoding stays Utf8.
        if (startLength_ == 3) atFileStart_ = false;
        return;
    }
    if (begins(kLittleEndianMark, 2) || begins(kBigEndianMark, 2)) {
        if (startLength_ == 2) {
            atFileStart_ = false;
            encoding_ = start_[0] == 0xFF ? Encoding::Utf16LE : Encoding::Utf16BE;
        }
        return;
    }
    atFileStart_ = false;
    for (int k = 0; k < startLength_; ++k) put(out, start_[k]);
}

void TextDecoder::utf16Byte(unsigned char c, Out& out) {
    // Which half this byte fills: in little-endian the first byte of a unit is the low one, so
    // bytes 41 00 give unit 0x0041.
    const bool high = (unitBytes_ == 0) == (encoding_ == Encoding::Utf16BE);
    unit_ = static_cast<std::uint16_t>(high ? (unit_ & 0x00FF) | (c << 8) : (unit_ & 0xFF00) | c);
    if (++unitBytes_ < 2) return;
    unitBytes_ = 0;
    const std::uint16_t u = unit_;
    if (highSurrogate_ != 0) {
        const std::uint16_t first = highSurrogate_;
        highSurrogate_ = 0;
        if (u >= 0xDC00 && u <= 0xDFFF) {
            // A high half then a low half: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            putCodePoint(out, 0x10000 + ((static_cast<std::uint32_t>(first) - 0xD800) << 10) + (u - 0xDC00u));
            return;
        }
        // A high half not followed by a low one becomes U+FFFD, and the unit just read is still
        // handled below, so it is not lost.
        putCodePoint(out, kReplacement);
    }
    // A high half is held for the next unit; a low half with no high one before it becomes U+FFFD.
    if (u >= 0xD800 && u <= 0xDBFF)
        highSurrogate_ = u;
    else
        putCodePoint(out, u >= 0xDC00 && u <= 0xDFFF ? kReplacement : u);
}

} // namespace vestora
