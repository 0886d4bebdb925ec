#pragma once
// A look file's text: one Appearance as readable UTF-8 "Key: value" lines after the line "Vestora look 1",
// with names where the catalogues have them, so that a look made on one machine means the same on another;
// and the file name a name typed by the player is saved under. Pure text work: no game, no files, no
// messages.
//
// Vestora look 1
// Model: mp_f_freemode_01           catalogue or add-on model name; the hash in decimal when none is known
// Top: 15 0                         clothing and props: model, texture (-1 -1: no prop)
// Weapon: WEAPON_PISTOL             weapon name, or its hash
// Weapon Components: COMPONENT_AT_PI_FLSH   fitted components by name (a number stands for a bit of its own)
// Tattoo Torso 1: multiplayer_overlays FM_Tat_F_004   collection and tattoo name, or "none"
// Mother: 3                         the face of the freemode models
// Eyebrow: 4 1 20                   face details: variant (-1 none), colour, opacity in twentieths
//
// Reading ignores keys it does not know and lines without a colon; a key that is missing takes the model's
// default; a value that is no number where one belongs, or outside 32 bits, makes the file unreadable, as it
// makes a slot damaged. Face values past what the editors allow are brought to the nearer end (mixes, face
// features, eye colour, overlay colours and opacity; parents and overlay variants below their first); a
// component of another weapon keeps a bit of no slot; the rest is checked against the game when the look is
// put on.
#include "look/addon_peds.h"
#include "look/appearance.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vestora {

inline constexpr const char* kLookFolder = "VestoraLooks"; // beside the data file
inline constexpr std::string_view kLookFirstLine = "Vestora look 1";
inline constexpr std::string_view kLookExtension = ".txt";
inline constexpr std::size_t kMaxLookFileBytes = 64u << 10; // a larger file is not read
inline constexpr int kLookNameLetters = 32;                 // what the on-screen keyboard takes

// The record a look starts from before its file's keys: components 0, no props, no tattoos, unarmed, and for
// the freemode models the face a new pick gives.
Appearance lookDefaults(std::uint32_t model);

// The whole file, lines ending in CR LF. Tattoos are written for the models that wear them, the face for the
// freemode models, as in a slot. Add-on names come from the player's add-on list.
std::string writeLookText(const Appearance& appearance, const AddonPedList& addons);
// Reads a file's text into the record (the flags set as a slot load sets them); false, with the record
// untouched, for text that is no look: a wrong first line, no model, a value that cannot be read.
bool readLookText(std::string_view text, Appearance& appearance);

// The file name (without ".txt") a typed name is saved under. Never a path: the characters Windows forbids
// in names (< > : " / \ | ? * and control characters) and bytes that are no UTF-8 become '_'; trailing dots
// and blanks go; a device name (CON, PRN, AUX, NUL, COM0-9, LPT0-9, with or without an extension) gets a '_'
// after it; at most 32 letters are kept. Letters of any script stay as typed. Empty for a name of nothing
// but blanks and dots: no name at all.
std::string safeLookName(std::string_view typed);

// The model's name a look file gave the record (Appearance::modelName) while it still names the record's
// model; nullptr otherwise.
const char* lookModelName(const Appearance& appearance);

// Whether Windows takes the file name (with or without its extension) for a device: CON, NUL, COM1, ...
bool isDeviceName(std::string_view name);

// Whether the text is UTF-8 throughout, as Windows takes it for a file name.
bool isUtf8(std::string_view text);

} // namespace vestora
