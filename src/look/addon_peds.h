#pragma once
// Add-on peds: models the player installed into the game, listed by the player in "VestoraAddonPeds.txt"
// beside "Vestora.ini", one a line: the model name, optionally a blank and the name to show. UTF-8, or UTF-16
// (either byte order) starting with its byte-order mark, as Notepad and PowerShell write it. Blank lines and
// lines starting with '#' are skipped. The file is read again at every menu opening, so an edit shows
// without restarting the game; the read is bounded in entries, bytes and memory whatever the file holds.
#include "common/text_decoder.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vestora {

inline constexpr const char* kAddonFileName = "VestoraAddonPeds.txt";
inline constexpr int kMaxAddonPeds = 2000;
// Only the start of a larger file is read: 2000 entries of ordinary length take a fraction of it.
inline constexpr std::size_t kMaxAddonFileBytes = 1u << 20;
// Room for the name shown in the menu (a longer one is cut, at a character boundary).
inline constexpr int kAddonLabelSize = 64;

struct AddonPed {
    std::uint32_t model = 0;           // the game's name hash of the model name
    char label[kAddonLabelSize]{};     // the name to show, or the model name when the line gives none
    char modelName[kAddonLabelSize]{}; // as the line gives it (cut like the label), for the skin find
};

// The entries of one reading. The storage for all 2000 is taken once, at the first entry, and reused by
// later readings; a missing or empty file takes none.
struct AddonPedList {
    int count = 0;
    std::unique_ptr<AddonPed[]> entries;
    const AddonPed& operator[](int i) const { return entries[static_cast<std::size_t>(i)]; }
};

// Reads the file from the current folder into list (its old entries are dropped). A missing or unreadable
// file gives an empty list and no message.
void readAddonPeds(AddonPedList& list);
// Parses file bytes; a file's bytes may come in any number of pieces. Used by readAddonPeds and tests.
class AddonPedParser {
  public:
    explicit AddonPedParser(AddonPedList& list);
    // False once the list is full: nothing after the last entry needs reading.
    bool feed(const char* bytes, std::size_t size);
    void finish();

  private:
    enum class State { LineStart, Model, Gap, Label, Skip };
    AddonPedList& list_;
    State state_ = State::LineStart;
    TextDecoder decoder_;
    std::uint32_t hash_ = 0;
    char model_[kAddonLabelSize]{};
    int modelLength_ = 0;
    int labelLength_ = 0;
    int labelEnd_ = 0; // label length without trailing blanks
    void putDecoded(const TextDecoder::Out& out);
    void put(unsigned char c);
    void beginEntry(unsigned char c);
    void endLine();
};

// The entry of a model hash (the first when listed twice), or nullptr.
const AddonPed* findAddonPed(const AddonPedList& list, std::uint32_t model);

} // namespace vestora
