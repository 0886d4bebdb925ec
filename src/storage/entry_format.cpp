/*
 * Turns one Appearance into a single text line and back, and gives the helpers the save text
 * needs: reading decimal tokens, picking one line, checking the header's version and cleaning a
 * save name. writeEntry writes "<name>" followed by blank-terminated decimal tokens, with the
 * tattoo block only for rows that wear tattoos and the face block only for freemode rows.
 * readEntry reads the same tokens in the same order and picks the blocks from the model it has
 * just read, so the two must change together. Reading works on a copy and keeps it only when every
 * token parsed.
 */
#include "storage/entry_format.h"

#include "catalog/ped_catalog.h"
#include "common/text.h"

namespace vestora {

namespace {

// Magnitude of a decimal token; false without a digit or above limit.
bool readMagnitude(std::string_view token, std::uint64_t limit, bool& negative, std::uint64_t& magnitude) {
    // Leading whitespace is skipped and one sign taken; the digits are then read up to the first
    // non-digit.
    std::size_t i = 0;
    while (i < token.size() && (token[i] == '\t' || token[i] == '\n' || token[i] == '\v' ||
                                token[i] == '\f' || token[i] == '\r' || token[i] == ' '))
        ++i;
    negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
    if (i >= token.size() || token[i] < '0' || token[i] > '9') return false;
    magnitude = 0;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(token[i] - '0');
        // Checking after each digit keeps magnitude at most limit before the next multiply, so
        // even 4294967295 * 10 + 9 fits in 64 bits.
        if (magnitude > limit) return false;
    }
    return true;
}

// Tokens of an entry line: each runs up to the next blank, which it consumes.
struct TokenReader {
    std::string_view rest;
    bool ok = true;

    std::string_view next() {
        // A doubled blank yields an empty token, which has no digit and so fails its read; the
        // blank after the last token leaves rest empty.
        const std::size_t blank = rest.find(' ');
        std::string_view token = rest.substr(0, blank);
        rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
        return token;
    }
    void readInt(std::int32_t& field) {
        std::int32_t value = 0;
        // Once a read has failed, later reads neither take a token nor touch their fields.
        if (ok && readSigned(next(), value))
            field = value;
        else
            ok = false;
    }
    void readUint(std::uint32_t& field) {
        std::uint32_t value = 0;
        if (ok && readUnsigned(next(), value))
            field = value;
        else
            ok = false;
    }
    // Written unsigned, read back as a signed value. A value above the signed range is what the writer makes
    // of a negative one, so it is taken as written rather than losing the whole entry on the next load.
    void readIntAsUint(std::uint32_t& field) {
        std::int32_t value = 0;
        std::uint32_t wide = 0;
        const std::string_view token = next();
        // For example, -5 is stored as 4294967291; the token 4294967291 fails the signed read and,
        // carrying no sign, is taken unsigned as the same bits; -4294967291 fails both reads.
        if (ok && readSigned(token, value))
            field = static_cast<std::uint32_t>(value);
        else if (ok && readUnsigned(token, wide) && !token.empty() && token.front() != '-' &&
                 token.front() != '+')
            field = wide;
        else
            ok = false;
    }
};

void appendInt(std::string& out, std::int32_t value) {
    out += formatInt(value).c_str();
    out += ' ';
}

void appendUint(std::string& out, std::uint32_t value) {
    out += formatUint(value).c_str();
    out += ' ';
}

} // namespace

bool readSigned(std::string_view token, std::int32_t& value) {
    bool negative = false;
    std::uint64_t magnitude = 0;
    // The limit is one past the positive range so that -2147483648 is accepted; 2147483648 without
    // a minus is turned away on the next line.
    if (!readMagnitude(token, 2147483648ull, negative, magnitude)) return false;
    if (!negative && magnitude > 2147483647ull) return false;
    value = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                     : static_cast<std::int32_t>(magnitude);
    return true;
}

bool readUnsigned(std::string_view token, std::uint32_t& value) {
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!readMagnitude(token, 4294967295ull, negative, magnitude)) return false;
    const auto result = static_cast<std::uint32_t>(magnitude);
    // A minus wraps as unsigned arithmetic: -1 reads as 4294967295.
    value = negative ? 0u - result : result;
    return true;
}

std::string_view lineAt(std::string_view text, int index) {
    if (index < 0) return {};
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) return {};
        start = end + 1;
    }
    // Past the last line, or on the empty tail after a final newline, the result is empty.
    if (start >= text.size()) return {};
    // On the last line find gives npos, and substr then takes the rest of the text.
    std::string_view line = text.substr(start, text.find('\n', start) - start);
    // A trailing carriage return is dropped so that files with CRLF line endings read the same.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string_view headerVersion(std::string_view header) {
    return header.size() < kHeaderPrefix.size() ? std::string_view{} : header.substr(kHeaderPrefix.size());
}

bool isCurrentForm(std::string_view text) {
    return headerVersion(lineAt(text, 0)) == kVersion;
}

std::string cleanSaveName(std::string_view name) {
    std::string out;
    for (char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        // '>' ends the name in an entry line, so it cannot stay; the unsigned cast keeps bytes
        // from 0x80 up, such as parts of multi-byte characters, out of the control-character test.
        if (c == '>' || c < 0x20 || c == 0x7F) continue;
        out.push_back(ch);
    }
    return out;
}

std::string writeEntry(std::string_view name, const Appearance& a) {
    const int row = catalogIndex(a.model);
    std::string out;
    out.reserve(1024);
    // readEntry ends the name at the first '>', so a name holding one would shift every token
    // after it.
    out += '<';
    out += name;
    out += '>';
    appendUint(out, a.model);
    for (int s = 0; s < kClothingSlots; ++s) {
        appendInt(out, a.drawables[s]);
        appendInt(out, a.textures[s]);
    }
    appendUint(out, a.weapon);
    appendUint(out, a.weaponTint);
    appendUint(out, a.weaponComponents);
    if (wearsTattoos(row)) {
        for (const TattooSlot& tattoo : a.tattoos) {
            appendInt(out, tattoo.overlay);
            appendInt(out, tattoo.collection);
        }
    }
    if (isFreemodeRow(row)) {
        appendInt(out, a.mother);
        appendInt(out, a.father);
        appendUint(out, a.faceMix);
        appendUint(out, a.skinMix);
        for (std::int32_t feature : a.faceFeatures) appendInt(out, feature);
        appendUint(out, a.eyeColor);
        appendInt(out, a.hairDrawable);
        appendUint(out, a.hairColor);
        appendUint(out, a.highlightColor);
        for (const OverlayEntry& overlay : a.overlays) {
            appendInt(out, overlay.index);
            appendUint(out, overlay.color);
            appendUint(out, overlay.opacity);
        }
    }
    return out;
}

bool readEntry(std::string_view line, Appearance& appearance) {
    // Read into a copy so a damaged entry leaves the record as it was.
    Appearance a = appearance;
    const std::size_t close = line.find('>');
    // Without a '>', the whole line is read as tokens.
    TokenReader in{close == std::string_view::npos ? line : line.substr(close + 1)};
    in.readUint(a.model);
    // The blocks read below depend on the model token just read.
    const int row = catalogIndex(a.model);
    for (int s = 0; s < kClothingSlots; ++s) {
        in.readInt(a.drawables[s]);
        in.readInt(a.textures[s]);
    }
    in.readUint(a.weapon);
    in.readUint(a.weaponTint);
    in.readUint(a.weaponComponents);
    // tattoosKept says whether this entry carried tattoos, so it is reset before every read.
    a.tattoosKept = false;
    if (wearsTattoos(row)) {
        for (TattooSlot& tattoo : a.tattoos) {
            in.readInt(tattoo.overlay);
            in.readInt(tattoo.collection);
        }
        a.tattoosKept = true;
    }
    if (isFreemodeRow(row)) {
        in.readInt(a.mother);
        in.readInt(a.father);
        in.readIntAsUint(a.faceMix);
        in.readIntAsUint(a.skinMix);
        for (std::int32_t& feature : a.faceFeatures) in.readInt(feature);
        in.readUint(a.eyeColor);
        in.readInt(a.hairDrawable);
        in.readUint(a.hairColor);
        in.readUint(a.highlightColor);
        for (OverlayEntry& overlay : a.overlays) {
            in.readInt(overlay.index);
            in.readUint(overlay.color);
            in.readUint(overlay.opacity);
        }
    }
    if (!in.ok) return false;
    // faceKept is set only for an entry that read through whole, whether or not it is freemode.
    a.faceKept = true;
    appearance = a;
    return true;
}

} // namespace vestora
