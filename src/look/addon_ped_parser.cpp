// Reading the add-on list's text: bytes in, entries out, no file and no game.
#include "look/addon_peds.h"

#include "common/text.h"

#include <cstring>
#include <new>

namespace vestora {

namespace {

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

// Stops taking bytes once kMaxAddonPeds entries are in. A false return tells the reader that the
// rest of the file can be skipped.
bool AddonPedParser::feed(const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size && list_.count < kMaxAddonPeds; ++i)
        putDecoded(decoder_.next(static_cast<unsigned char>(bytes[i])));
    return list_.count < kMaxAddonPeds;
}

// The decoder may return no bytes for an input byte, or several at once.
void AddonPedParser::putDecoded(const TextDecoder::Out& out) {
    for (int k = 0; k < out.size && list_.count < kMaxAddonPeds; ++k) put(out.bytes[k]);
}

// Flushes the bytes the decoder still holds, then closes a last line that has no newline, so its
// entry still counts.
void AddonPedParser::finish() {
    if (list_.count < kMaxAddonPeds) putDecoded(decoder_.finish());
    if (list_.count < kMaxAddonPeds) endLine();
}

// The storage for all entries is allocated once and kept across readings. The per-entry state is
// reset, and c is passed on again so it becomes the model name's first character.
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
    // A newline ends the line in every state, so a '#' line or a failed allocation skips only that
    // one line.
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
        // The hash takes every character, but the stored name keeps only the first 63 bytes.
        if (modelLength_ < kAddonLabelSize - 1) model_[modelLength_++] = static_cast<char>(c);
        return;
    }
    case State::Gap:
        if (isBlank(c) || isControl(c)) return;
        state_ = State::Label;
        [[fallthrough]];
    case State::Label: {
        if (isControl(c)) return;
        // The label goes straight into the slot at list_.count, which becomes the entry once
        // endLine counts it.
        char* label = list_.entries[static_cast<std::size_t>(list_.count)].label;
        if (labelLength_ >= kAddonLabelSize - 1) return;
        label[labelLength_++] = static_cast<char>(isBlank(c) ? ' ' : c);
        // Trailing blanks are trimmed by labelEnd_. For "Bob  ", labelLength_ is 5 and labelEnd_
        // is 3.
        if (!isBlank(c)) labelEnd_ = labelLength_;
        return;
    }
    case State::Skip: return;
    }
}

void AddonPedParser::endLine() {
    // Only a line that reached Model becomes an entry; blank, '#' and skipped lines do not.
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
    // With no label on the line, the model name is shown.
    if (labelEnd_ == 0) {
        std::memcpy(ped.label, model_, static_cast<std::size_t>(modelLength_));
        labelEnd_ = modelLength_;
    }
    ped.label[wholeLetterLength(ped.label, static_cast<std::size_t>(labelEnd_))] = '\0';
    ++list_.count;
}

const AddonPed* findAddonPed(const AddonPedList& list, std::uint32_t model) {
    // A linear scan, so for a model listed twice the first entry wins.
    for (int i = 0; i < list.count; ++i) {
        if (list[i].model == model) return &list[i];
    }
    return nullptr;
}

} // namespace vestora
