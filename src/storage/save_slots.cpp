/*
 * Reads and writes the save slots, one line per slot after the settings lines of the data file. A
 * save reads the file's first kDataFileLines lines, replaces the slot's line with the new entry
 * and writes the whole text back in one write. Loading, the empty test and the names each read the
 * file again, so every call sees it as it is then.
 */
#include "storage/save_slots.h"

#include "common/text.h"
#include "host/file_system.h"
#include "host/notification.h"
#include "storage/data_folder.h"
#include "storage/entry_format.h"

#include <cstring>

namespace vestora {

bool saveSlot(int slot, std::string_view name, const Appearance& appearance) {
    // Out-of-range slots and names that clean to nothing are refused before the file is read.
    if (slot < 0 || slot >= kSaveSlots) return false;
    const std::string cleanName = cleanSaveName(name);
    if (cleanName.empty()) return false;
    std::string old;
    if (fs::readFirstLines(dataPath(kDataFileName).c_str(), kDataFileLines, old) != fs::ReadStatus::Ok) {
        showNotification("Could not read data file.");
        return false;
    }
    // An older file waits for its conversion, which would take a current entry line for an old one.
    if (!isCurrentForm(old)) {
        showNotification("Could not write data file.");
        return false;
    }
    std::string text;
    text.reserve(old.size() + 4096);
    // The text is rebuilt line by line, each line ending in kLineBreak, with only the slot's line
    // replaced.
    for (int i = 0; i < kDataFileLines; ++i) {
        if (i == slot + kFirstSlotLine)
            text += writeEntry(cleanName, appearance);
        else
            text += lineAt(old, i);
        text += kLineBreak;
    }
    if (!writeData([&] { return fs::writeFile(dataPath(kDataFileName).c_str(), text); })) {
        showNotification("Could not write data file.");
        return false;
    }
    return true;
}

bool loadSlot(int slot, Appearance& appearance) {
    // A missing or unreadable file reads as empty lines, so the entry is reported as damaged.
    std::string text;
    if (fs::readFirstLines(dataPath(kDataFileName).c_str(), kDataFileLines, text) != fs::ReadStatus::Ok)
        text.clear();
    // Unlike a save, an out-of-range slot is brought to the nearer end: -1 reads slot 0 and 30
    // reads slot 24.
    const int line = (slot < 0 ? 0 : slot >= kSaveSlots ? kSaveSlots - 1 : slot) + kFirstSlotLine;
    if (readEntry(lineAt(text, line), appearance)) return true;
    showNotification("Damaged data file.");
    return false;
}

bool slotIsEmpty(int slot) {
    // Out-of-range slots count as empty.
    if (slot < 0 || slot >= kSaveSlots) return true;
    std::string text;
    // A file that cannot be read is the load's to report.
    if (fs::readFirstLines(dataPath(kDataFileName).c_str(), kDataFileLines, text) != fs::ReadStatus::Ok)
        return false;
    // Blanks, tabs and CRs alone count as nothing.
    return lineAt(text, slot + kFirstSlotLine).find_first_not_of(" \t\r") == std::string_view::npos;
}

void readSaveNames(SaveNameList& names) {
    std::string text;
    if (fs::readFirstLines(dataPath(kDataFileName).c_str(), kDataFileLines, text) != fs::ReadStatus::Ok)
        text.clear();
    for (int i = 0; i < kSaveSlots; ++i) {
        auto& out = names[static_cast<std::size_t>(i)];
        const std::string_view line = lineAt(text, i + kFirstSlotLine);
        // The name is the text between the first '<' and the first '>'. A line without both, or
        // with '>' before '<', shows a single blank.
        const std::size_t open = line.find('<');
        const std::size_t close = line.find('>');
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
            out = {' ', '\0'};
            continue;
        }
        const std::string_view name = line.substr(open + 1, close - open - 1);
        // One byte is kept for the NUL, so at most 79 bytes are copied. A longer name is cut to
        // the length wholeLetterLength gives for 79 bytes.
        const std::size_t room = out.size() - 1;
        const std::size_t length = name.size() <= room ? name.size() : wholeLetterLength(name.data(), room);
        std::memcpy(out.data(), name.data(), length);
        out[length] = '\0';
    }
}

} // namespace vestora
