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
// UTF-8. A missing folder gives an empty list and no message.
void listLookFiles(LookFileList& list);
// The path of a look file name, inside the folder.
std::string lookFilePath(std::string_view name);
// Saves the look in the file of the typed name's safe form (see safeLookName), replacing a file of that name
// in one step; the folder is made at the first save. False when it cannot be written: then any file of that
// name is as it was.
bool saveLookFile(std::string_view typedName, const Appearance& appearance, const AddonPedList& addons);
// Reads a listed look file into the record, or leaves the record untouched and shows "Damaged look file.":
// the file is gone or cannot be read, is larger than a look file is, or is no look.
bool loadLookFile(std::string_view name, Appearance& appearance);

} // namespace vestora
