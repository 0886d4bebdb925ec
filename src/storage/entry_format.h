#pragma once
// The data file's text: the entry line of one Appearance and reading it back, numbers and lines. Pure text
// work: no game, no files, no messages.
#include "common/version.h"
#include "look/appearance.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vestora {

inline constexpr const char* kDataFileName = "Vestora.ini";
inline constexpr int kDataFileLines = 27; // header, hotkey, 25 slots
inline constexpr int kFirstSlotLine = 2;  // 0-based line of slot 0
inline constexpr const char* kLineBreak = "\r\n";
inline constexpr std::string_view kHeaderPrefix = "Vestora.ini ";
inline constexpr std::string_view kVersion = kVersionText;

// The version a header line names: what follows as many characters as "Vestora.ini " has (those are not
// compared). Empty for a shorter line.
std::string_view headerVersion(std::string_view header);
// Whether a data file's text is of the current form, the only form a saved entry may go into.
bool isCurrentForm(std::string_view text);

// Base 10, optional sign, stops at the first non-digit; false for a token without a leading digit or a value
// out of range. An unsigned minus negates modulo 2^32.
bool readSigned(std::string_view token, std::int32_t& value);
bool readUnsigned(std::string_view token, std::uint32_t& value);

// Line index (0-based) of a file's text; lines past the end are empty; a CR before the LF is dropped.
std::string_view lineAt(std::string_view text, int index);

// The save name with the characters an entry line cannot carry (">" and control characters) dropped.
std::string cleanSaveName(std::string_view name);

std::string writeEntry(std::string_view name, const Appearance& appearance);
// Reads the whole entry into the record, or leaves the record untouched and answers false.
bool readEntry(std::string_view line, Appearance& appearance);

} // namespace vestora
