// Reading the add-on list's text: bytes in, entries out, no file and no game.
#include "look/addon_peds.h"

#include "common/text.h"

#include <cstring>
#include <new>

namespace vestora {

namespace {

constexpr unsigned char kByteOrderMark[3] = {0xEF, 0xBB, 0xBF};

bool isBlank(unsigned char c) {
    return c == ' ' || c == '\t';
}

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

} // namespace

AddonPedParser::AddonPedParser(AddonPedList& list) : list_(list) {
    list_.count = 0;
}

bool AddonPedParser::feed(const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size && list_.count < kMaxAddonPeds; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (atFileStart_)
            startByte(c);
        else if (encoding_ != Encoding::Utf8)
            utf16Byte(c);
        else
            put(c);
    }
    return list_.count < kMaxAddonPeds;
}

// A byte-order mark some editors write is not part of the first line; a UTF-16 one says how to read the rest.
void AddonPedParser::startByte(unsigned char c) {
    start_[startLength_++] = c;
    const auto begins = [&](const unsigned char* mark, int length) {
        return startLength_ <= length &&
               std::memcmp(start_, mark, static_cast<std::size_t>(startLength_)) == 0;
    };
    constexpr unsigned char kLittleEndian[2] = {0xFF, 0xFE};
    constexpr unsigned char kBigEndian[2] = {0xFE, 0xFF};
    if (begins(kByteOrderMark, 3)) {
        if (startLength_ == 3) atFileStart_ = false;
        return;
    }
    if (begins(kLittleEndian, 2) || begins(kBigEndian, 2)) {
        if (startLength_ == 2) {
            atFileStart_ = false;
            encoding_ = start_[0] == 0xFF ? Encoding::Utf16LE : Encoding::Utf16BE;
        }
        return;
    }
    atFileStart_ = false;
    for (int k = 0; k < startLength_; ++k) put(start_[k]);
}

void AddonPedParser::utf16Byte(unsigned char c) {
    const bool high = (unitBytes_ == 0) == (encoding_ == Encoding::Utf16BE);
    unit_ = static_cast<std::uint16_t>(high ? (unit_ & 0x00FF) | (c << 8) : (unit_ & 0xFF00) | c);
    if (++unitBytes_ < 2) return;
    unitBytes_ = 0;
    const std::uint16_t u = unit_;
    if (highSurrogate_ != 0) {
        const std::uint16_t first = highSurrogate_;
        highSurrogate_ = 0;
        if (u >= 0xDC00 && u <= 0xDFFF) {
            putCodePoint(0x10000 + ((static_cast<std::uint32_t>(first) - 0xD800) << 10) + (u - 0xDC00u));
            return;
        }
        putCodePoint(0xFFFD);
    }
    if (u >= 0xD800 && u <= 0xDBFF)
        highSurrogate_ = u;
    else
        putCodePoint(u >= 0xDC00 && u <= 0xDFFF ? 0xFFFD : u);
}

// As its UTF-8 bytes: the rest of the reading is the same for both forms.
void AddonPedParser::putCodePoint(std::uint32_t c) {
    if (c < 0x80) {
        put(static_cast<unsigned char>(c));
    } else if (c < 0x800) {
        put(static_cast<unsigned char>(0xC0 | (c >> 6)));
        put(static_cast<unsigned char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        put(static_cast<unsigned char>(0xE0 | (c >> 12)));
        put(static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F)));
        put(static_cast<unsigned char>(0x80 | (c & 0x3F)));
    } else {
        put(static_cast<unsigned char>(0xF0 | (c >> 18)));
        put(static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F)));
        put(static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F)));
        put(static_cast<unsigned char>(0x80 | (c & 0x3F)));
    }
}

void AddonPedParser::finish() {
    if (atFileStart_) {
        atFileStart_ = false;
        for (int k = 0; k < startLength_; ++k) put(start_[k]);
    }
    if (highSurrogate_ != 0 && list_.count < kMaxAddonPeds) {
        highSurrogate_ = 0;
        putCodePoint(0xFFFD);
    }
    if (list_.count < kMaxAddonPeds) endLine();
}

void AddonPedParser::beginEntry(unsigned char c) {
    if (!list_.entries) {
        list_.entries.reset(new (std::nothrow) AddonPed[kMaxAddonPeds]);
        if (!list_.entries) {
            state_ = State::Skip; // no memory: the list stays empty
            return;
        }
    }
    state_ = State::Model;
    hash_ = 0;
    modelLength_ = 0;
    labelLength_ = 0;
    labelEnd_ = 0;
    put(c);
}

void AddonPedParser::put(unsigned char c) {
    if (c == '\n') {
        endLine();
        return;
    }
    switch (state_) {
    case State::LineStart:
        if (isBlank(c) || isControl(c)) return;
        if (c == '#') {
            state_ = State::Skip;
            return;
        }
        beginEntry(c);
        return;
    case State::Model: {
        if (isBlank(c) || isControl(c)) {
            state_ = State::Gap;
            return;
        }
        // The game's name hash, one character at a time, so a name of any length hashes in fixed memory.
        const unsigned char lower = c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
        hash_ += lower;
        hash_ += hash_ << 10;
        hash_ ^= hash_ >> 6;
        if (modelLength_ < kAddonLabelSize - 1) model_[modelLength_++] = static_cast<char>(c);
        return;
    }
    case State::Gap:
        if (isBlank(c) || isControl(c)) return;
        state_ = State::Label;
        [[fallthrough]];
    case State::Label: {
        if (isControl(c)) return;
        char* label = list_.entries[static_cast<std::size_t>(list_.count)].label;
        if (labelLength_ >= kAddonLabelSize - 1) return;
        label[labelLength_++] = static_cast<char>(isBlank(c) ? ' ' : c);
        if (!isBlank(c)) labelEnd_ = labelLength_;
        return;
    }
    case State::Skip: return;
    }
}

void AddonPedParser::endLine() {
    const bool entry = state_ == State::Model || state_ == State::Gap || state_ == State::Label;
    state_ = State::LineStart;
    if (!entry) return;
    AddonPed& ped = list_.entries[static_cast<std::size_t>(list_.count)];
    std::uint32_t h = hash_;
    h += h << 3;
    h ^= h >> 11;
    h += h << 15;
    ped.model = h;
    std::memcpy(ped.modelName, model_, static_cast<std::size_t>(modelLength_));
    ped.modelName[wholeLetterLength(ped.modelName, static_cast<std::size_t>(modelLength_))] = '\0';
    if (labelEnd_ == 0) {
        std::memcpy(ped.label, model_, static_cast<std::size_t>(modelLength_));
        labelEnd_ = modelLength_;
    }
    ped.label[wholeLetterLength(ped.label, static_cast<std::size_t>(labelEnd_))] = '\0';
    ++list_.count;
}

const AddonPed* findAddonPed(const AddonPedList& list, std::uint32_t model) {
    for (int i = 0; i < list.count; ++i) {
        if (list[i].model == model) return &list[i];
    }
    return nullptr;
}

} // namespace vestora
