#pragma once
// The look files in the folder "VestoraLooks" beside the data file: one look a file, "<name>.txt", shared by
// copying. Listing them, saving a look into one and reading one back; the one place that turns a look file's
// trouble into its message.
#include "look/addon_peds.h"
#include "look/appearance.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vestora {

inline constexpr int kMaxLookFiles = 2000; // listed; any further files are not shown
inline constexpr int kLookNameSize = 256;  // bytes of a listed name and its end; a longer name is not listed

// The look files of one listing, by name (case ignored). The room for all 2000 is taken at the first file
// found and kept for later listings into the same list, so reading the grid's pages allocates nothing.
struct LookFileList {
    struct Room {
        char names[kMaxLookFiles][kLookNameSize]; // file names without ".txt", in the folder's order
        std::uint16_t order[kMaxLookFiles];       // indexes into names, sorted
    };
    int count = 0;
    std::unique_ptr<Room> room;
    // The i-th name in sorted order, 0 <= i < count.
    const char* operator[](int i) const { return room->names[room->order[i]]; }
};

// Reads the folder's look files into list (its old entries dropped): files ending in ".txt" whose names are
// UTF-8, and no device's name (COM1.txt made elsewhere would be the serial port here). A missing folder
// gives an empty list and no message.
void listLookFiles(LookFileList& list);
// The sorted position of a listed name, case ignored as Windows ignores it for these letters; -1 when none.
int findLookFile(const LookFileList& list, std::string_view name);
// The path of a look file name, inside the folder.
std::string lookFilePath(std::string_view name);

// A save into a cell of the grid's look pages.
struct LookSave {
    enum class Outcome {
        Saved,  // written as name
        NoName, // nothing but blanks and dots was typed
        Full,   // the list holds kMaxLookFiles: a new file would not be listed
        Failed, // the file could not be written; any file of that name is as it was
    };
    Outcome outcome = Outcome::Failed;
    std::string name;      // the file's name without ".txt"
    bool numbered = false; // a number was put after the name, so that no other look is replaced
};
// The name typed for a cell (chosen: the cell's listed name, nullptr for an empty cell) decides the file:
// the cell's own file when the name is the cell's (whole, whatever its length) or is made the cell's by
// safeLookName; the listed file of the typed name, replaced as the player asked; otherwise a new file of
// the safe name. A name that reaches a file the list does not have under it (a short name such as
// BEACHD~1, a file copied in meanwhile), or whose safe form differs from what was typed and is another
// look's, takes the first free "<name> 2", "<name> 3", ... instead: no other look is replaced unasked.
LookSave saveLookInCell(std::string_view typed, const char* chosen, const LookFileList& list,
                        const Appearance& appearance, const AddonPedList& addons);
// Saves the look in the file of that exact name (no other check), replacing it in one step; the folder is
// made at the first save. False when it cannot be written: then any file of that name is as it was.
bool writeLookFile(std::string_view fileName, const Appearance& appearance, const AddonPedList& addons);
// Reads a listed look file into the record, or leaves the record untouched and says why: "Look file not
// found." when the file cannot be had (gone since the listing, held open by another program, not ours to
// read), "Damaged look file." when it is larger than a look file is or holds no look. UTF-8 with or
// without its mark, or UTF-16 with its mark.
bool loadLookFile(std::string_view name, Appearance& appearance);

} // namespace vestora
