/*
 * Holds the 740-row table of ped models with their display names, and derives everything else
 * about a row from its position: its PedKind, whether it has tattoo lists, whether it is a spacer,
 * and how many lines its picker page shows. At compile time it also gathers every model name from
 * the table and every weapon name from kWeaponList. It hashes them with nameHash, sorts them,
 * asserts that no two collide and that none is 0, and packs them into a 2048-slot open-addressing
 * table. catalogIndex probes that table, so a hash maps back to a row or weapon index with no
 * runtime setup and no mutable state. Static asserts tie the row count, model count, weapon count
 * and table density together, so a change to either list that breaks them stops the build.
 */
#pragma once
// The catalogue of ped models the player can become, and the one constant lookup from a name hash back to a
// catalogue row (or, for a weapon name, to its weapon index).
//
// Row numbers matter beyond the picker: a row's position decides its PedKind, and other tables are indexed
// by row (tattoo lists of rows 0-4, face defaults of rows 3-4). Never reorder rows.

#include <cstdint>
#include <iterator>

#include "catalog/weapon_list.h"
#include "common/name_hash.h"

namespace vestora {

// This must equal the number of entries in kPedCatalog, which is asserted after the table. It also
// feeds kCatalogPages, whose integer division drops any partial last page, so the count stays a
// multiple of 20.
inline constexpr int kPedRows = 740;
// This is checked two ways. countModelRows must find exactly this many non-empty model names, and
// the catalogue source requires exactly the isSpacerRow rows (15 + 19 + 14 = 48) to be empty, so
// 740 - 48 = 692. It also sets kHashKeyCount.
inline constexpr int kPedModelRows = 692; // rows that hold a model; the rest are empty spacers

// pedKind derives this from the row number alone; Human is the fallback for every row that no
// other test claims.
enum class PedKind { Protagonist, FreemodeFemale, FreemodeMale, Animal, Human };

// What a row is, by its position. Row -1 (a model outside the catalogue) and rows past the end are plain
// humans.
constexpr bool rowBetween(int row, int first, int last) {
    // Both ends are inclusive: rowBetween(r, 0, 2) is true for 0, 1 and 2 and false for 3.
    return row >= first && row <= last;
}
constexpr bool isProtagonistRow(int row) {
    // Michael, Franklin and Trevor sit at rows 0, 1 and 2, so moving any of them changes the kind
    // the menu gives them.
    return rowBetween(row, 0, 2);
}
constexpr bool isFreemodeRow(int row) {
    // These are the two freemode models; pedKind tells them apart by exact row, 3 female and 4
    // male.
    return row == 3 || row == 4;
}
// The protagonists and the freemode characters: the models with tattoo lists, indexed by row.
constexpr bool wearsTattoos(int row) {
    // This covers rows 0-4, the union of isProtagonistRow and isFreemodeRow, so a row past 4 gets
    // no tattoo list.
    return rowBetween(row, 0, 4);
}
constexpr bool isAnimalRow(int row) {
    // These are rows 700-725, the 26 named animals; the spacers 726-739 that follow are not
    // animals, and kOutsideAnimalRow (-2) fails this test too.
    return rowBetween(row, 700, 725);
}
// Empty rows that shape the picker pages; they hold no model and are never shown.
constexpr bool isSpacerRow(int row) {
    // The three ranges hold 15, 19 and 14 rows. The catalogue source asserts at compile time that
    // exactly these rows have empty names and every other row has both names, so the ranges and
    // the table must change together.
    return rowBetween(row, 5, 19) || rowBetween(row, 681, 699) || rowBetween(row, 726, 739);
}
// What the menu takes for the row of a model outside the catalogue that the game says is an animal (an add-on
// animal): it is treated as the catalogue's animals are.
inline constexpr int kOutsideAnimalRow = -2;
// The tests run in order and the first match wins. For row 3 the protagonist test fails and the
// row == 3 test gives FreemodeFemale; -2 matches only the animal test; -1, 700 and 726 give Human,
// Animal and Human.
constexpr PedKind pedKind(int row) {
    if (isProtagonistRow(row)) return PedKind::Protagonist;
    if (row == 3) return PedKind::FreemodeFemale;
    if (row == 4) return PedKind::FreemodeMale;
    // kOutsideAnimalRow is accepted alongside the animal range. -1, the row for any other model
    // outside the catalogue, is not, so it falls through to Human.
    if (isAnimalRow(row) || row == kOutsideAnimalRow) return PedKind::Animal;
    // Story, ambient and service rows reach this line, and so do spacer rows, -1 and rows past the
    // end, so only isSpacerRow tells a spacer from a real human row.
    return PedKind::Human;
}

// The picker shows the catalogue twenty rows to a page. Selectable lines of the page that holds a row: the
// first page, the last human's page and the last animal page are short; the spacers fill them up.
inline constexpr int kCatalogPageRows = 20;
// 740 / 20 = 37 pages; the value is exact only while kPedRows stays a multiple of 20.
inline constexpr int kCatalogPages = kPedRows / kCatalogPageRows;
// The argument is any row on the page, not a page number: row 0 and row 19 both give 5. Each short
// page counts its model rows at the top, and the spacers fill the rest.
constexpr int catalogPageLines(int row) {
    // Rows 0-4 are the protagonists and freemode models; the other 15 rows of the first page are
    // spacers.
    if (rowBetween(row, 0, 19)) return 5;
    // Row 680 is the last human row; its page, 680-699, holds it and 19 spacers.
    if (rowBetween(row, 680, 699)) return 1;
    // This is the second animal page: animals 720-725, then spacers 726-739. The first animal
    // page, 700-719, is full and takes the default.
    if (rowBetween(row, 720, 739)) return 6;
    // Every other page is full: the human pages from row 20 to 679 and the animal page 700-719.
    return kCatalogPageRows;
}

// One catalogue entry. Both pointers name string literals in kPedCatalog, and a spacer has both
// set to empty strings, not to null.
struct PedRow {
    // This is hashed with nameHash when the lookup table is built, so editing the text changes the
    // hash that catalogIndex maps to this row.
    const char* modelName;   // the game's model name; its name hash is the model hash
    // For a model row this must be non-empty and at most 60 characters, which the catalogue source
    // checks at compile time.
    const char* displayName; // text shown in the skin picker
};

// 37 picker pages of 20 rows. Empty rows ({"", ""}) keep the protagonists and freemode models alone on the
// first page, the last human alone on its page and the animals on pages of their own; they are never shown.
// The human rows are grouped by display name: story characters (a cutscene model "(CS)" just before its
// in-game model), then ambient and service peds.
inline constexpr PedRow kPedCatalog[] = {
    // Protagonists and freemode characters
    {"player_zero", "Michael"},              // 0
    {"player_one", "Franklin"},              // 1
    {"player_two", "Trevor"},                // 2
    {"mp_f_freemode_01", "Freemode Female"}, // 3
    {"mp_m_freemode_01", "Freemode Male"},   // 4
    {"", ""},                                // 5
    {"", ""},                                // 6
    {"", ""},                                // 7
    {"", ""},                                // 8
    {"", ""},                                // 9
    {"", ""},                                // 10
    {"", ""},                                // 11
    {"", ""},                                // 12
    {"", ""},                                // 13
    {"", ""},                                // 14
    {"", ""},                                // 15
    {"", ""},                                // 16
    {"", ""},                                // 17
    {"", ""},                                // 18
    {"", ""},                                // 19
    // Story characters
    {"csb_abigail", "Abigail Mathers(CS)"},        // 20
    {"ig_abigail", "Abigail Mathers"},             // 21
    {"u_m_y_abner", "Abner"},                      // 22
    {"u_m_m_aldinapoli", "Al Di Napoli"},          // 23
    {"cs_amandatownley", "Amanda De Santa(CS)"},   // 24
    {"ig_amandatownley", "Amanda De Santa"},       // 25
    {"cs_andreas", "Andreas Sanchez(CS)"},         // 26
    {"ig_andreas", "Andreas Sanchez"},             // 27
    {"csb_anita", "Anita(CS)"},                    // 28
    {"csb_anton", "Anton Beaudelaire(CS)"},        // 29
    {"u_m_y_antonb", "Anton Beaudelaire"},         // 30
    {"cs_ashley", "Ashley Butler(CS)"},            // 31
    {"ig_ashley", "Ashley Butler"},                // 32
    {"g_m_y_azteca_01", "Azteca"},                 // 33
    {"u_m_y_babyd", "Baby D"},                     // 34
    {"cs_barry", "Barry(CS)"},                     // 35
    {"ig_barry", "Barry"},                         // 36
    {"cs_beverly", "Beverly Felton(CS)"},          // 37
    {"ig_beverly", "Beverly Felton"},              // 38
    {"cs_brad", "Brad Snider(CS)"},                // 39
    {"ig_brad", "Brad Snider"},                    // 40
    {"cs_bradcadaver", "Brad Snider Cadaver(CS)"}, // 41
    {"cs_casey", "Casey(CS)"},                     // 42
    {"ig_casey", "Casey"},                         // 43
    {"s_m_y_chef_01", "Chef (Restaurant)"},        // 44
    {"csb_chef", "Chef(CS)"},                      // 45
    {"csb_chef2", "Chef 2(CS)"},                   // 46
    {"ig_chef", "Chef"},                           // 47
    {"ig_chef2", "Chef 2"},                        // 48
    {"u_m_y_chip", "Chip"},                        // 49
    {"mp_m_claude_01", "Claude"},                  // 50
    {"ig_claypain", "Clay Jackson"},               // 51
    {"cs_clay", "Clay Simons(CS)"},                // 52
    {"ig_clay", "Clay Simons"},                    // 53
    {"csb_cletus", "Cletus Ewing(CS)"},            // 54
    {"ig_cletus", "Cletus Ewing"},                 // 55
    {"cs_dale", "Dale(CS)"},                       // 56
    {"ig_dale", "Dale"},                           // 57
    {"cs_davenorton", "Dave Norton(CS)"},          // 58
    {"ig_davenorton", "Dave Norton"},              // 59
    {"cs_debra", "Debra(CS)"},                     // 60
    {"cs_denise", "Denise Clinton(CS)"},           // 61
    {"ig_denise", "Denise Clinton"},               // 62
    {"csb_denise_friend", "Denise's Friend(CS)"},  // 63
    {"cs_devin", "Devin Weston(CS)"},              // 64
    {"ig_devin", "Devin Weston"},                  // 65
    {"s_m_y_devinsec_01", "Devin's Security"},     // 66
    {"csb_popov", "Dima Popov(CS)"},               // 67
    {"ig_popov", "Dima Popov"},                    // 68
    {"cs_dom", "Dom Beasley(CS)"},                 // 69
    {"ig_dom", "Dom Beasley"},                     // 70
    {"cs_drfriedlander", "Dr. Friedlander(CS)"},   // 71
    {"ig_drfriedlander", "Dr. Friedlander"},       // 72
    {"u_m_m_edtoh", "Ed Toh"},                     // 73
    {"cs_tomepsilon", "Epsilon Tom(CS)"},          // 74
    {"ig_tomepsilon", "Epsilon Tom"},              // 75
    {"cs_fabien", "Fabien LaRouche(CS)"},          // 76
    {"ig_fabien", "Fabien LaRouche"},              // 77
    {"cs_mrk", "Ferdinand Kerimov(CS)"},           // 78
    {"ig_mrk", "Ferdinand Kerimov"},               // 79
    {"cs_floyd", "Floyd Hebert(CS)"},              // 80
    {"ig_floyd", "Floyd Hebert"},                  // 81
    {"csb_g", "Gerald(CS)"},                       // 82
    {"cs_guadalope", "Guadalupe(CS)"},             // 83
    {"csb_hao", "Hao(CS)"},                        // 84
    {"ig_hao", "Hao"},                             // 85
    {"csb_hugh", "Hugh(CS)"},                      // 86
    {"csb_imran", "Imran Shinowa(CS)"},            // 87
    {"u_f_y_comjane", "Jane"},                     // 88
    {"cs_janet", "Janet(CS)"},                     // 89
    {"ig_janet", "Janet"},                         // 90
    {"ig_jay_norris", "Jay Norris"},               // 91
    {"cs_jimmyboston", "Jimmy Boston(CS)"},        // 92
    {"ig_jimmyboston", "Jimmy Boston"},            // 93
    {"cs_jimmydisanto", "Jimmy De Santa(CS)"},     // 94
    {"ig_jimmydisanto", "Jimmy De Santa"},         // 95
    {"mp_m_marston_01", "John Marston"},           // 96
    {"cs_johnnyklebitz", "Johnny Klebitz(CS)"},    // 97
    {"ig_johnnyklebitz", "Johnny Klebitz"},        // 98
    {"cs_joeminuteman", "Joe Minuteman(CS)"},      // 99
    {"ig_joeminuteman", "Joe Minuteman"},          // 100
    {"cs_josef", "Josef(CS)"},                     // 101
    {"ig_josef", "Josef"},                         // 102
    {"cs_josh", "Josh Bernstein(CS)"},             // 103
    {"ig_josh", "Josh Bernstein"},                 // 104
    {"u_m_y_justin", "Justin"},                    // 105
    {"cs_karen_daniels", "Karen Daniels(CS)"},     // 106
    {"ig_karen_daniels", "Karen Daniels"},         // 107
    {"ig_kerrymcintosh", "Kerry McIntosh"},        // 108
    {"cs_lamardavis", "Lamar Davis(CS)"},          // 109
    {"ig_lamardavis", "Lamar Davis"},              // 110
    {"cs_lazlow", "Lazlow(CS)"},                   // 111
    {"ig_lazlow", "Lazlow"},                       // 112
    {"cs_lestercrest", "Lester Crest(CS)"},        // 113
    {"ig_lestercrest", "Lester Crest"},            // 114
    {"cs_magenta", "Magenta(CS)"},                 // 115
    {"ig_magenta", "Magenta"},                     // 116
    {"cs_manuel", "Manuel(CS)"},                   // 117
    {"ig_manuel", "Manuel"},                       // 118
    {"u_m_m_markfost", "Mark Fostenburg"},         // 119
    {"cs_marnie", "Marnie Allen(CS)"},             // 120
    {"ig_marnie", "Marnie Allen"},                 // 121
    {"cs_martinmadrazo", "Martin Madrazo(CS)"},    // 122
    {"cs_maryann", "Mary-Ann Quinn(CS)"},          // 123
    {"ig_maryann", "Mary-Ann Quinn"},              // 124
    {"csb_maude", "Maude Eccles(CS)"},             // 125
    {"ig_maude", "Maude Eccles"},                  // 126
    {"cs_michelle", "Michelle(CS)"},               // 127
    {"ig_michelle", "Michelle"},                   // 128
    {"cs_milton", "Milton McIlroy(CS)"},           // 129
    {"ig_milton", "Milton McIlroy"},               // 130
    {"u_f_m_miranda", "Miranda"},                  // 131
    {"mp_f_misty_01", "Misty"},                    // 132
    {"cs_molly", "Molly Schultz(CS)"},             // 133
    {"ig_molly", "Molly Schultz"},                 // 134
    {"cs_mrsphillips", "Mrs. Philips(CS)"},        // 135
    {"ig_mrsphillips", "Mrs. Philips"},            // 136
    {"cs_mrs_thornhill", "Mrs. Thornhill(CS)"},    // 137
    {"ig_mrs_thornhill", "Mrs. Thornhill"},        // 138
    {"cs_natalia", "Natalia(CS)"},                 // 139
    {"ig_natalia", "Natalia"},                     // 140
    {"cs_nervousron", "Nervous Ron(CS)"},          // 141
    {"ig_nervousron", "Nervous Ron"},              // 142
    {"cs_nigel", "Nigel(CS)"},                     // 143
    {"ig_nigel", "Nigel"},                         // 144
    {"mp_m_niko_01", "Niko Bellic"},               // 145
    {"cs_omega", "Omega(CS)"},                     // 146
    {"ig_omega", "Omega"},                         // 147
    {"ig_oneil", "O'Neil"},                        // 148
    {"csb_ortega", "Ortega(CS)"},                  // 149
    {"ig_ortega", "Ortega"},                       // 150
    {"csb_oscar", "Oscar(CS)"},                    // 151
    {"csb_paige", "Paige Harris(CS)"},             // 152
    {"ig_paige", "Paige Harris"},                  // 153
    {"cs_patricia", "Patricia Madrazo(CS)"},       // 154
    {"ig_patricia", "Patricia Madrazo"},           // 155
    {"cs_dreyfuss", "Peter Dreyfuss(CS)"},         // 156
    {"ig_dreyfuss", "Peter Dreyfuss"},             // 157
    {"u_m_y_pogo_01", "Pogo the Monkey"},          // 158
    {"u_f_y_poppymich", "Poppy Mitchell"},         // 159
    {"csb_rashcosvki", "Rashkovsky(CS)"},          // 160
    {"ig_rashcosvki", "Rashkovsky"},               // 161
    {"csb_roccopelosi", "Rocco Pelosi(CS)"},       // 162
    {"ig_roccopelosi", "Rocco Pelosi"},            // 163
    {"cs_siemonyetarian", "Simeon Yetarian(CS)"},  // 164
    {"ig_siemonyetarian", "Simeon Yetarian"},      // 165
    {"cs_solomon", "Solomon Richards(CS)"},        // 166
    {"ig_solomon", "Solomon Richards"},            // 167
    {"cs_stevehains", "Steve Haines(CS)"},         // 168
    {"ig_stevehains", "Steve Haines"},             // 169
    {"cs_stretch", "Stretch(CS)"},                 // 170
    {"ig_stretch", "Stretch"},                     // 171
    {"ig_talina", "Talina"},                       // 172
    {"cs_tanisha", "Tanisha(CS)"},                 // 173
    {"ig_tanisha", "Tanisha"},                     // 174
    {"cs_taocheng", "Tao Cheng(CS)"},              // 175
    {"ig_taocheng", "Tao Cheng"},                  // 176
    {"cs_taostranslator", "Tao's Translator(CS)"}, // 177
    {"ig_taostranslator", "Tao's Translator"},     // 178
    {"cs_terry", "Terry Thorpe(CS)"},              // 179
    {"ig_terry", "Terry Thorpe"},                  // 180
    {"cs_tom", "Tom(CS)"},                         // 181
    {"csb_tonya", "Tonya Wiggins(CS)"},            // 182
    {"ig_tonya", "Tonya Wiggins"},                 // 183
    {"cs_tracydisanto", "Tracey De Santa(CS)"},    // 184
    {"ig_tracydisanto", "Tracey De Santa"},        // 185
    {"ig_tylerdix", "Tyler Dixon"},                // 186
    {"cs_wade", "Wade Hebert(CS)"},                // 187
    {"ig_wade", "Wade Hebert"},                    // 188
    {"cs_chengsr", "Wei Cheng(CS)"},               // 189
    {"ig_chengsr", "Wei Cheng"},                   // 190
    {"cs_zimbor", "Zimbor(CS)"},                   // 191
    {"ig_zimbor", "Zimbor"},                       // 192
    {"csb_agent", "Agent(CS)"},                    // 193
    {"ig_agent", "Agent"},                         // 194
    {"csb_mp_agent14", "Agent 14(CS)"},            // 195
    {"ig_mp_agent14", "Agent 14"},                 // 196
    // Ambient and service peds
    {"a_m_m_afriamer_01", "African American Male"},        // 197
    {"s_f_y_airhostess_01", "Air Hostess"},                // 198
    {"s_m_y_airworker", "Airport Worker"},                 // 199
    {"s_m_m_movalien_01", "Alien"},                        // 200
    {"a_m_m_acult_01", "Altruist Cult Male"},              // 201
    {"a_m_o_acult_01", "Altruist Cult Old Male"},          // 202
    {"a_m_o_acult_02", "Altruist Cult Old Male 2"},        // 203
    {"a_m_y_acult_01", "Altruist Cult Young Male"},        // 204
    {"a_m_y_acult_02", "Altruist Cult Young Male 2"},      // 205
    {"s_m_y_ammucity_01", "Ammu-Nation City Clerk"},       // 206
    {"s_m_m_ammucountry", "Ammu-Nation Rural Clerk"},      // 207
    {"g_m_m_armboss_01", "Armenian Boss"},                 // 208
    {"g_m_m_armgoon_01", "Armenian Goon"},                 // 209
    {"g_m_y_armgoon_02", "Armenian Goon 2"},               // 210
    {"g_m_m_armlieut_01", "Armenian Lieutenant"},          // 211
    {"mp_s_m_armoured_01", "Armoured Van Security"},       // 212
    {"s_m_m_armoured_01", "Armoured Van Security 2"},      // 213
    {"s_m_m_armoured_02", "Armoured Van Security 3"},      // 214
    {"s_m_y_armymech_01", "Army Mechanic"},                // 215
    {"s_m_y_autopsy_01", "Autopsy Technician"},            // 216
    {"s_m_m_autoshop_01", "Autoshop Worker"},              // 217
    {"s_m_m_autoshop_02", "Autoshop Worker 2"},            // 218
    {"g_m_y_ballaeast_01", "Ballas East Male"},            // 219
    {"g_f_y_ballas_01", "Ballas Female"},                  // 220
    {"csb_ballasog", "Ballas OG(CS)"},                     // 221
    {"ig_ballasog", "Ballas OG"},                          // 222
    {"g_m_y_ballaorig_01", "Ballas Original Male"},        // 223
    {"g_m_y_ballasout_01", "Ballas South Male"},           // 224
    {"cs_bankman", "Bank Manager(CS)"},                    // 225
    {"ig_bankman", "Bank Manager"},                        // 226
    {"u_m_m_bankman", "Bank Manager 2"},                   // 227
    {"s_f_m_fembarber", "Barber Female"},                  // 228
    {"s_m_y_barman_01", "Barman"},                         // 229
    {"s_f_y_bartender_01", "Bartender"},                   // 230
    {"s_m_m_cntrybar_01", "Bartender (Rural)"},            // 231
    {"s_f_y_baywatch_01", "Baywatch Female"},              // 232
    {"s_m_y_baywatch_01", "Baywatch Male"},                // 233
    {"a_f_m_beach_01", "Beach Female"},                    // 234
    {"a_m_m_beach_01", "Beach Male"},                      // 235
    {"a_m_m_beach_02", "Beach Male 2"},                    // 236
    {"a_m_y_musclbeac_01", "Beach Muscle Male"},           // 237
    {"a_m_y_musclbeac_02", "Beach Muscle Male 2"},         // 238
    {"a_m_o_beach_01", "Beach Old Male"},                  // 239
    {"a_f_m_trampbeac_01", "Beach Tramp Female"},          // 240
    {"a_m_m_trampbeac_01", "Beach Tramp Male"},            // 241
    {"a_f_y_beach_01", "Beach Young Female"},              // 242
    {"a_m_y_beach_01", "Beach Young Male"},                // 243
    {"a_m_y_beach_02", "Beach Young Male 2"},              // 244
    {"a_m_y_beach_03", "Beach Young Male 3"},              // 245
    {"ig_bestmen", "Best Man"},                            // 246
    {"a_f_m_bevhills_01", "Beverly Hills Female"},         // 247
    {"a_f_m_bevhills_02", "Beverly Hills Female 2"},       // 248
    {"a_m_m_bevhills_01", "Beverly Hills Male"},           // 249
    {"a_m_m_bevhills_02", "Beverly Hills Male 2"},         // 250
    {"a_f_y_bevhills_01", "Beverly Hills Young Female"},   // 251
    {"a_f_y_bevhills_02", "Beverly Hills Young Female 2"}, // 252
    {"a_f_y_bevhills_03", "Beverly Hills Young Female 3"}, // 253
    {"a_f_y_bevhills_04", "Beverly Hills Young Female 4"}, // 254
    {"a_m_y_bevhills_01", "Beverly Hills Young Male"},     // 255
    {"a_m_y_bevhills_02", "Beverly Hills Young Male 2"},   // 256
    {"cs_orleans", "Bigfoot(CS)"},                         // 257
    {"ig_orleans", "Bigfoot"},                             // 258
    {"u_m_m_bikehire_01", "Bike Hire Guy"},                // 259
    {"u_f_y_bikerchic", "Biker Chic"},                     // 260
    {"s_m_y_blackops_01", "Black Ops Soldier"},            // 261
    {"s_m_y_blackops_02", "Black Ops Soldier 2"},          // 262
    {"s_m_y_blackops_03", "Black Ops Soldier 3"},          // 263
    {"a_m_y_stbla_01", "Black Street Male"},               // 264
    {"a_m_y_stbla_02", "Black Street Male 2"},             // 265
    {"a_f_m_bodybuild_01", "Bodybuilder Female"},          // 266
    {"s_m_m_bouncer_01", "Bouncer"},                       // 267
    {"a_m_y_breakdance_01", "Breakdancer"},                // 268
    {"csb_bride", "Bride(CS)"},                            // 269
    {"ig_bride", "Bride"},                                 // 270
    {"csb_burgerdrug", "Burger Shot Dealer(CS)"},          // 271
    {"u_m_y_burgerdrug_01", "Burger Shot Dealer"},         // 272
    {"s_m_y_busboy_01", "Busboy"},                         // 273
    {"a_m_y_busicas_01", "Business Casual Male"},          // 274
    {"a_f_m_business_02", "Business Female"},              // 275
    {"a_m_m_business_01", "Business Male"},                // 276
    {"a_f_y_business_01", "Business Young Female"},        // 277
    {"a_f_y_business_02", "Business Young Female 2"},      // 278
    {"a_f_y_business_03", "Business Young Female 3"},      // 279
    {"a_f_y_business_04", "Business Young Female 4"},      // 280
    {"a_m_y_business_01", "Business Young Male"},          // 281
    {"a_m_y_business_02", "Business Young Male 2"},        // 282
    {"a_m_y_business_03", "Business Young Male 3"},        // 283
    {"s_m_o_busker_01", "Busker"},                         // 284
    {"csb_car3guy1", "Car3 Guy 1(CS)"},                    // 285
    {"ig_car3guy1", "Car3 Guy 1"},                         // 286
    {"csb_car3guy2", "Car3 Guy 2(CS)"},                    // 287
    {"ig_car3guy2", "Car3 Guy 2"},                         // 288
    {"cs_carbuyer", "Car Buyer(CS)"},                      // 289
    {"s_m_m_chemsec_01", "Chemical Plant Security"},       // 290
    {"g_m_m_chemwork_01", "Chemical Plant Worker"},        // 291
    {"g_m_m_chiboss_01", "Chinese Boss"},                  // 292
    {"g_m_m_chigoon_01", "Chinese Goon"},                  // 293
    {"csb_chin_goon", "Chinese Goon(CS)"},                 // 294
    {"g_m_m_chigoon_02", "Chinese Goon 2"},                // 295
    {"g_m_m_chicold_01", "Chinese Goon Old"},              // 296
    {"s_m_y_clown_01", "Clown"},                           // 297
    {"s_m_y_construct_01", "Construction Worker"},         // 298
    {"s_m_y_construct_02", "Construction Worker 2"},       // 299
    {"csb_cop", "Cop(CS)"},                                // 300
    {"s_f_y_cop_01", "Cop Female"},                        // 301
    {"s_m_y_cop_01", "Cop Male"},                          // 302
    {"u_f_m_corpse_01", "Corpse Female"},                  // 303
    {"u_f_y_corpse_01", "Corpse Young Female"},            // 304
    {"u_f_y_corpse_02", "Corpse Young Female 2"},          // 305
    {"s_m_m_ccrew_01", "Crew Member"},                     // 306
    {"cs_chrisformage", "Cris Formage(CS)"},               // 307
    {"ig_chrisformage", "Cris Formage"},                   // 308
    {"csb_customer", "Customer(CS)"},                      // 309
    {"a_m_y_cyclist_01", "Cyclist Male"},                  // 310
    {"u_m_y_cyclist_01", "Cyclist Male 2"},                // 311
    {"mp_f_deadhooker", "Dead Hooker"},                    // 312
    {"s_m_y_dealer_01", "Dealer"},                         // 313
    {"u_m_m_doa_01", "DOA Man"},                           // 314
    {"s_m_m_dockwork_01", "Dock Worker"},                  // 315
    {"s_m_y_dockwork_01", "Dock Worker 2"},                // 316
    {"s_m_m_doctor_01", "Doctor"},                         // 317
    {"s_m_y_doorman_01", "Doorman"},                       // 318
    {"a_m_y_dhill_01", "Downhill Cyclist"},                // 319
    {"a_f_m_downtown_01", "Downtown Female"},              // 320
    {"a_m_y_downtown_01", "Downtown Male"},                // 321
    {"a_f_y_scdressy_01", "Dressy Female"},                // 322
    {"s_m_y_dwservice_01", "DW Airport Worker"},           // 323
    {"s_m_y_dwservice_02", "DW Airport Worker 2"},         // 324
    {"a_f_m_eastsa_01", "East SA Female"},                 // 325
    {"a_f_m_eastsa_02", "East SA Female 2"},               // 326
    {"a_m_m_eastsa_01", "East SA Male"},                   // 327
    {"a_m_m_eastsa_02", "East SA Male 2"},                 // 328
    {"a_f_y_eastsa_01", "East SA Young Female"},           // 329
    {"a_f_y_eastsa_02", "East SA Young Female 2"},         // 330
    {"a_f_y_eastsa_03", "East SA Young Female 3"},         // 331
    {"a_m_y_eastsa_01", "East SA Young Male"},             // 332
    {"a_m_y_eastsa_02", "East SA Young Male 2"},           // 333
    {"a_f_y_epsilon_01", "Epsilon Female"},                // 334
    {"a_m_y_epsilon_01", "Epsilon Male"},                  // 335
    {"a_m_y_epsilon_02", "Epsilon Male 2"},                // 336
    {"mp_m_exarmy_01", "Ex-Army Male"},                    // 337
    {"u_m_y_militarybum", "Ex-Military Bum"},              // 338
    {"s_f_y_factory_01", "Factory Worker Female"},         // 339
    {"s_m_y_factory_01", "Factory Worker Male"},           // 340
    {"g_m_y_famca_01", "Families CA Male"},                // 341
    {"mp_m_famdd_01", "Families DD Male"},                 // 342
    {"g_m_y_famdnf_01", "Families DNF Male"},              // 343
    {"g_f_y_families_01", "Families Female"},              // 344
    {"g_m_y_famfor_01", "Families FOR Male"},              // 345
    {"csb_ramp_gang", "Families Gang Member(CS)"},         // 346
    {"ig_ramp_gang", "Families Gang Member"},              // 347
    {"a_m_m_farmer_01", "Farmer"},                         // 348
    {"a_f_m_fatbla_01", "Fat Black Female"},               // 349
    {"a_f_m_fatcult_01", "Fat Cult Female"},               // 350
    {"a_m_m_fatlatin_01", "Fat Latino Male"},              // 351
    {"a_f_m_fatwhite_01", "Fat White Female"},             // 352
    {"a_f_y_femaleagent", "Female Agent"},                 // 353
    {"u_m_m_fibarchitect", "FIB Architect"},               // 354
    {"u_m_y_fibmugger_01", "FIB Mugger"},                  // 355
    {"s_m_m_fiboffice_01", "FIB Office Worker"},           // 356
    {"s_m_m_fiboffice_02", "FIB Office Worker 2"},         // 357
    {"mp_m_fibsec_01", "FIB Security"},                    // 358
    {"s_m_m_fibsec_01", "FIB Security 2"},                 // 359
    {"cs_fbisuit_01", "FIB Suit(CS)"},                     // 360
    {"ig_fbisuit_01", "FIB Suit"},                         // 361
    {"u_m_o_finguru_01", "Financial Guru"},                // 362
    {"s_m_y_fireman_01", "Fireman"},                       // 363
    {"a_f_y_fitness_01", "Fitness Female"},                // 364
    {"a_f_y_fitness_02", "Fitness Female 2"},              // 365
    {"csb_fos_rep", "FOS Rep(CS)"},                        // 366
    {"s_m_m_gaffer_01", "Gaffer"},                         // 367
    {"s_m_y_garbage", "Garbage Worker"},                   // 368
    {"s_m_m_gardener_01", "Gardener"},                     // 369
    {"a_m_y_gay_01", "Gay Male"},                          // 370
    {"a_m_y_gay_02", "Gay Male 2"},                        // 371
    {"a_m_m_genfat_01", "General Fat Male"},               // 372
    {"a_m_m_genfat_02", "General Fat Male 2"},             // 373
    {"a_f_y_genhot_01", "General Hot Young Female"},       // 374
    {"a_f_o_genstreet_01", "General Street Old Female"},   // 375
    {"a_m_o_genstreet_01", "General Street Old Male"},     // 376
    {"a_m_y_genstreet_01", "General Street Young Male"},   // 377
    {"a_m_y_genstreet_02", "General Street Young Male 2"}, // 378
    {"u_m_m_glenstank_01", "Glen-Stank Male"},             // 379
    {"a_m_m_golfer_01", "Golfer Male"},                    // 380
    {"a_f_y_golfer_01", "Golfer Young Female"},            // 381
    {"a_m_y_golfer_01", "Golfer Young Male"},              // 382
    {"u_m_m_griff_01", "Griff"},                           // 383
    {"s_m_y_grip_01", "Grip"},                             // 384
    {"csb_groom", "Groom(CS)"},                            // 385
    {"ig_groom", "Groom"},                                 // 386
    {"csb_grove_str_dlr", "Grove Street Dealer(CS)"},      // 387
    {"u_m_y_guido_01", "Guido"},                           // 388
    {"u_m_y_gunvend_01", "Gun Vendor"},                    // 389
    {"cs_gurk", "Gurk(CS)"},                               // 390
    {"s_m_m_hairdress_01", "Hairdresser Male"},            // 391
    {"a_m_m_hasjew_01", "Hasidic Jew Male"},               // 392
    {"a_m_y_hasjew_01", "Hasidic Jew Young Male"},         // 393
    {"csb_ramp_hic", "Hick(CS)"},                          // 394
    {"ig_ramp_hic", "Hick"},                               // 395
    {"s_m_m_highsec_01", "High Security"},                 // 396
    {"s_m_m_highsec_02", "High Security 2"},               // 397
    {"s_m_y_hwaycop_01", "Highway Cop"},                   // 398
    {"a_f_y_hiker_01", "Hiker Female"},                    // 399
    {"a_m_y_hiker_01", "Hiker Male"},                      // 400
    {"a_m_m_hillbilly_01", "Hillbilly Male"},              // 401
    {"a_m_m_hillbilly_02", "Hillbilly Male 2"},            // 402
    {"a_f_y_hippie_01", "Hippie Female"},                  // 403
    {"u_m_y_hippie_01", "Hippie Male"},                    // 404
    {"a_m_y_hippy_01", "Hippie Male 2"},                   // 405
    {"csb_ramp_hipster", "Hipster(CS)"},                   // 406
    {"ig_ramp_hipster", "Hipster"},                        // 407
    {"a_f_y_hipster_01", "Hipster Female"},                // 408
    {"a_f_y_hipster_02", "Hipster Female 2"},              // 409
    {"a_f_y_hipster_03", "Hipster Female 3"},              // 410
    {"a_f_y_hipster_04", "Hipster Female 4"},              // 411
    {"a_m_y_hipster_01", "Hipster Male"},                  // 412
    {"a_m_y_hipster_02", "Hipster Male 2"},                // 413
    {"a_m_y_hipster_03", "Hipster Male 3"},                // 414
    {"s_f_y_hooker_01", "Hooker"},                         // 415
    {"s_f_y_hooker_02", "Hooker 2"},                       // 416
    {"s_f_y_hooker_03", "Hooker 3"},                       // 417
    {"s_f_y_scrubs_01", "Hospital Scrubs Female"},         // 418
    {"u_f_y_hotposh_01", "Hot Posh Female"},               // 419
    {"cs_hunter", "Hunter(CS)"},                           // 420
    {"ig_hunter", "Hunter"},                               // 421
    {"s_m_m_ciasec_01", "IAA Security"},                   // 422
    {"u_m_y_imporage", "Impotent Rage"},                   // 423
    {"a_m_m_indian_01", "Indian Male"},                    // 424
    {"a_f_o_indian_01", "Indian Old Female"},              // 425
    {"a_f_y_indian_01", "Indian Young Female"},            // 426
    {"a_m_y_indian_01", "Indian Young Male"},              // 427
    {"csb_janitor", "Janitor(CS)"},                        // 428
    {"s_m_m_janitor", "Janitor"},                          // 429
    {"u_m_o_taphillbilly", "Tap Dancing Hillbilly"},       // 430
    {"u_m_m_jesus_01", "Jesus"},                           // 431
    {"a_m_y_jetski_01", "Jetskier"},                       // 432
    {"hc_driver", "Jewel Heist Driver"},                   // 433
    {"hc_gunman", "Jewel Heist Gunman"},                   // 434
    {"hc_hacker", "Jewel Heist Hacker"},                   // 435
    {"u_m_m_jewelthief", "Jewel Thief"},                   // 436
    {"u_f_y_jewelass_01", "Jeweller Assistant 2"},         // 437
    {"cs_jewelass", "Jeweller Assistant(CS)"},             // 438
    {"ig_jewelass", "Jeweller Assistant"},                 // 439
    {"u_m_m_jewelsec_01", "Jeweller Security"},            // 440
    {"a_f_y_runner_01", "Jogger Female"},                  // 441
    {"a_m_y_runner_01", "Jogger Male"},                    // 442
    {"a_m_y_runner_02", "Jogger Male 2"},                  // 443
    {"a_f_y_juggalo_01", "Juggalo Female"},                // 444
    {"a_m_y_juggalo_01", "Juggalo Male"},                  // 445
    {"u_m_y_baygor", "Kifflom Guy"},                       // 446
    {"g_m_m_korboss_01", "Korean Boss"},                   // 447
    {"a_f_m_ktown_01", "Korean Female"},                   // 448
    {"a_f_m_ktown_02", "Korean Female 2"},                 // 449
    {"g_m_y_korlieut_01", "Korean Lieutenant"},            // 450
    {"a_m_m_ktown_01", "Korean Male"},                     // 451
    {"a_f_o_ktown_01", "Korean Old Female"},               // 452
    {"a_m_o_ktown_01", "Korean Old Male"},                 // 453
    {"g_m_y_korean_01", "Korean Young Male"},              // 454
    {"a_m_y_ktown_01", "Korean Young Male 2"},             // 455
    {"g_m_y_korean_02", "Korean Young Male 3"},            // 456
    {"a_m_y_ktown_02", "Korean Young Male 4"},             // 457
    {"s_m_m_lathandy_01", "Latino Handyman"},              // 458
    {"a_m_m_stlat_02", "Latino Street Male"},              // 459
    {"a_m_y_stlat_01", "Latino Street Young Male"},        // 460
    {"a_m_y_latino_01", "Latino Young Male"},              // 461
    {"cs_lifeinvad_01", "Life Invader(CS)"},               // 462
    {"ig_lifeinvad_01", "Life Invader"},                   // 463
    {"ig_lifeinvad_02", "Life Invader 2"},                 // 464
    {"s_m_m_lifeinvad_01", "Life Invader 3"},              // 465
    {"s_m_m_linecook", "Line Cook"},                       // 466
    {"u_m_m_willyfist", "Love Fist Willy"},                // 467
    {"s_m_m_lsmetro_01", "LS Metro Worker"},               // 468
    {"s_f_m_maid_01", "Maid"},                             // 469
    {"a_m_m_malibu_01", "Malibu Male"},                    // 470
    {"u_m_y_mani", "Mani"},                                // 471
    {"s_m_m_mariachi_01", "Mariachi"},                     // 472
    {"csb_ramp_marine", "Marine(CS)"},                     // 473
    {"s_m_m_marine_01", "Marine"},                         // 474
    {"s_m_m_marine_02", "Marine 2"},                       // 475
    {"s_m_y_marine_01", "Marine Young"},                   // 476
    {"s_m_y_marine_02", "Marine Young 2"},                 // 477
    {"s_m_y_marine_03", "Marine Young 3"},                 // 478
    {"s_m_y_xmech_01", "Mechanic"},                        // 479
    {"s_m_y_xmech_02", "Mechanic 2"},                      // 480
    {"csb_mweather", "Merryweather(CS)"},                  // 481
    {"a_m_y_methhead_01", "Methhead"},                     // 482
    {"csb_ramp_mex", "Mexican(CS)"},                       // 483
    {"ig_ramp_mex", "Mexican"},                            // 484
    {"g_m_m_mexboss_01", "Mexican Boss"},                  // 485
    {"g_m_m_mexboss_02", "Mexican Boss 2"},                // 486
    {"g_m_y_mexgang_01", "Mexican Gang Member"},           // 487
    {"g_m_y_mexgoon_01", "Mexican Goon"},                  // 488
    {"g_m_y_mexgoon_02", "Mexican Goon 2"},                // 489
    {"g_m_y_mexgoon_03", "Mexican Goon 3"},                // 490
    {"a_m_m_mexlabor_01", "Mexican Labourer"},             // 491
    {"a_m_m_mexcntry_01", "Mexican Rural"},                // 492
    {"a_m_y_mexthug_01", "Mexican Thug"},                  // 493
    {"s_f_y_migrant_01", "Migrant Female"},                // 494
    {"s_m_m_migrant_01", "Migrant Male"},                  // 495
    {"s_m_y_mime", "Mime"},                                // 496
    {"u_f_y_mistress", "Mistress"},                        // 497
    {"csb_money", "Money Man(CS)"},                        // 498
    {"ig_money", "Money Man"},                             // 499
    {"a_m_y_motox_01", "Motocross Rider"},                 // 500
    {"a_m_y_motox_02", "Motocross Rider 2"},               // 501
    {"s_m_m_movspace_01", "Movie Astronaut"},              // 502
    {"u_m_m_filmdirector", "Movie Director"},              // 503
    {"s_f_y_movprem_01", "Movie Premiere Female"},         // 504
    {"cs_movpremf_01", "Movie Premiere Female(CS)"},       // 505
    {"s_m_m_movprem_01", "Movie Premiere Male"},           // 506
    {"cs_movpremmale", "Movie Premiere Male(CS)"},         // 507
    {"u_f_o_moviestar", "Movie Star"},                     // 508
    {"a_m_m_og_boss_01", "OG Boss"},                       // 509
    {"cs_old_man1a", "Old Man 1(CS)"},                     // 510
    {"ig_old_man1a", "Old Man 1"},                         // 511
    {"cs_old_man2", "Old Man 2(CS)"},                      // 512
    {"ig_old_man2", "Old Man 2"},                          // 513
    {"a_m_m_paparazzi_01", "Paparazzi Male"},              // 514
    {"u_m_y_paparazzi", "Paparazzi Young Male"},           // 515
    {"s_m_m_paramedic_01", "Paramedic"},                   // 516
    {"u_m_m_partytarget", "Party Target"},                 // 517
    {"u_m_y_party_01", "Partygoer"},                       // 518
    {"s_m_y_pestcont_01", "Pest Control"},                 // 519
    {"s_m_m_pilot_01", "Pilot"},                           // 520
    {"s_m_y_pilot_01", "Pilot 2"},                         // 521
    {"s_m_m_pilot_02", "Pilot 3"},                         // 522
    {"a_m_m_polynesian_01", "Polynesian Male"},            // 523
    {"g_m_y_pologoon_01", "Polynesian Goon"},              // 524
    {"g_m_y_pologoon_02", "Polynesian Goon 2"},            // 525
    {"a_m_y_polynesian_01", "Polynesian Young Male"},      // 526
    {"csb_porndudes", "Porn Dude(CS)"},                    // 527
    {"s_m_m_postal_01", "Postal Worker"},                  // 528
    {"s_m_m_postal_02", "Postal Worker 2"},                // 529
    {"cs_priest", "Priest(CS)"},                           // 530
    {"ig_priest", "Priest"},                               // 531
    {"u_f_y_princess", "Princess"},                        // 532
    {"s_m_m_prisguard_01", "Prison Guard"},                // 533
    {"s_m_y_prisoner_01", "Prisoner"},                     // 534
    {"u_m_y_prisoner_01", "Prisoner 2"},                   // 535
    {"s_m_y_prismuscl_01", "Prisoner Muscular"},           // 536
    {"u_m_y_proldriver_01", "Prologue Driver"},            // 537
    {"csb_prologuedriver", "Prologue Driver(CS)"},         // 538
    {"a_f_m_prolhost_01", "Prologue Hostage Female"},      // 539
    {"a_m_m_prolhost_01", "Prologue Hostage Male"},        // 540
    {"u_f_o_prolhost_01", "Prologue Hostage Old Female"},  // 541
    {"u_f_m_promourn_01", "Prologue Mourner Female"},      // 542
    {"u_m_m_promourn_01", "Prologue Mourner Male"},        // 543
    {"csb_prolsec", "Prologue Security(CS)"},              // 544
    {"u_m_m_prolsec_01", "Prologue Security"},             // 545
    {"cs_prolsec_02", "Prologue Security 2(CS)"},          // 546
    {"ig_prolsec_02", "Prologue Security 2"},              // 547
    {"mp_g_m_pros_01", "Professional"},                    // 548
    {"s_f_y_ranger_01", "Ranger Female"},                  // 549
    {"s_m_y_ranger_01", "Ranger Male"},                    // 550
    {"csb_reporter", "Reporter(CS)"},                      // 551
    {"u_m_y_rsranger_01", "Republican Space Ranger"},      // 552
    {"u_m_m_rivalpap", "Rival Paparazzo"},                 // 553
    {"a_m_y_roadcyc_01", "Road Cyclist"},                  // 554
    {"s_m_y_robber_01", "Robber"},                         // 555
    {"a_f_y_rurmeth_01", "Rural Meth Addict Female"},      // 556
    {"a_m_m_rurmeth_01", "Rural Meth Addict Male"},        // 557
    {"cs_russiandrunk", "Russian Drunk(CS)"},              // 558
    {"ig_russiandrunk", "Russian Drunk"},                  // 559
    {"s_f_m_shop_high", "Sales Assistant (High-End)"},     // 560
    {"s_f_y_shop_low", "Sales Assistant (Low-End)"},       // 561
    {"s_m_y_shop_mask", "Sales Assistant (Mask Shop)"},    // 562
    {"s_f_y_shop_mid", "Sales Assistant (Mid-Price)"},     // 563
    {"a_f_m_salton_01", "Salton Female"},                  // 564
    {"a_m_m_salton_01", "Salton Male"},                    // 565
    {"a_m_m_salton_02", "Salton Male 2"},                  // 566
    {"a_m_m_salton_03", "Salton Male 3"},                  // 567
    {"a_m_m_salton_04", "Salton Male 4"},                  // 568
    {"a_f_o_salton_01", "Salton Old Female"},              // 569
    {"a_m_o_salton_01", "Salton Old Male"},                // 570
    {"a_m_y_salton_01", "Salton Young Male"},              // 571
    {"g_m_y_salvaboss_01", "Salvadoran Boss"},             // 572
    {"g_m_y_salvagoon_01", "Salvadoran Goon"},             // 573
    {"g_m_y_salvagoon_02", "Salvadoran Goon 2"},           // 574
    {"g_m_y_salvagoon_03", "Salvadoran Goon 3"},           // 575
    {"s_m_m_scientist_01", "Scientist"},                   // 576
    {"csb_screen_writer", "Screenwriter(CS)"},             // 577
    {"ig_screen_writer", "Screenwriter"},                  // 578
    {"s_m_m_security_01", "Security Guard"},               // 579
    {"s_f_y_sheriff_01", "Sheriff Female"},                // 580
    {"s_m_y_sheriff_01", "Sheriff Male"},                  // 581
    {"mp_m_shopkeep_01", "Shopkeeper"},                    // 582
    {"a_f_y_skater_01", "Skater Female"},                  // 583
    {"a_m_m_skater_01", "Skater Male"},                    // 584
    {"a_m_y_skater_01", "Skater Young Male"},              // 585
    {"a_m_y_skater_02", "Skater Young Male 2"},            // 586
    {"a_f_m_skidrow_01", "Skid Row Female"},               // 587
    {"a_m_m_skidrow_01", "Skid Row Male"},                 // 588
    {"s_m_m_snowcop_01", "Snow Cop"},                      // 589
    {"a_f_m_soucent_01", "South Central Female"},          // 590
    {"a_f_m_soucent_02", "South Central Female 2"},        // 591
    {"a_m_m_socenlat_01", "South Central Latino Male"},    // 592
    {"a_m_m_soucent_01", "South Central Male"},            // 593
    {"a_m_m_soucent_02", "South Central Male 2"},          // 594
    {"a_m_m_soucent_03", "South Central Male 3"},          // 595
    {"a_m_m_soucent_04", "South Central Male 4"},          // 596
    {"a_f_m_soucentmc_01", "South Central MC Female"},     // 597
    {"a_f_o_soucent_01", "South Central Old Female"},      // 598
    {"a_f_o_soucent_02", "South Central Old Female 2"},    // 599
    {"a_m_o_soucent_01", "South Central Old Male"},        // 600
    {"a_m_o_soucent_02", "South Central Old Male 2"},      // 601
    {"a_m_o_soucent_03", "South Central Old Male 3"},      // 602
    {"a_f_y_soucent_01", "South Central Young Female"},    // 603
    {"a_f_y_soucent_02", "South Central Young Female 2"},  // 604
    {"a_f_y_soucent_03", "South Central Young Female 3"},  // 605
    {"a_m_y_soucent_01", "South Central Young Male"},      // 606
    {"a_m_y_soucent_02", "South Central Young Male 2"},    // 607
    {"a_m_y_soucent_03", "South Central Young Male 3"},    // 608
    {"a_m_y_soucent_04", "South Central Young Male 4"},    // 609
    {"u_m_y_sbike", "Sports Biker"},                       // 610
    {"u_m_m_spyactor", "Spy Actor"},                       // 611
    {"u_f_y_spyactress", "Spy Actress"},                   // 612
    {"u_m_y_staggrm_01", "Stag Party Groom"},              // 613
    {"s_m_m_strperf_01", "Street Performer"},              // 614
    {"s_m_m_strpreach_01", "Street Preacher"},             // 615
    {"g_m_y_strpunk_01", "Street Punk"},                   // 616
    {"g_m_y_strpunk_02", "Street Punk 2"},                 // 617
    {"s_m_m_strvend_01", "Street Vendor"},                 // 618
    {"s_m_y_strvend_01", "Street Vendor Young"},           // 619
    {"csb_stripper_01", "Stripper(CS)"},                   // 620
    {"s_f_y_stripper_01", "Stripper"},                     // 621
    {"csb_stripper_02", "Stripper 2(CS)"},                 // 622
    {"s_f_y_stripper_02", "Stripper 2"},                   // 623
    {"s_f_y_stripperlite", "Stripper Lite"},               // 624
    {"mp_f_stripperlite", "Stripper Lite 2"},              // 625
    {"a_m_y_sunbathe_01", "Sunbather Male"},               // 626
    {"a_m_y_surfer_01", "Surfer"},                         // 627
    {"s_m_y_swat_01", "SWAT"},                             // 628
    {"s_f_m_sweatshop_01", "Sweatshop Female"},            // 629
    {"s_f_y_sweatshop_01", "Sweatshop Young Female"},      // 630
    {"u_m_y_tattoo_01", "Tattoo Artist"},                  // 631
    {"cs_tenniscoach", "Tennis Coach(CS)"},                // 632
    {"ig_tenniscoach", "Tennis Coach"},                    // 633
    {"a_f_y_tennis_01", "Tennis Player Female"},           // 634
    {"a_m_m_tennis_01", "Tennis Player Male"},             // 635
    {"g_f_y_lost_01", "The Lost MC Female"},               // 636
    {"g_m_y_lost_01", "The Lost MC Male"},                 // 637
    {"g_m_y_lost_02", "The Lost MC Male 2"},               // 638
    {"g_m_y_lost_03", "The Lost MC Male 3"},               // 639
    {"csb_trafficwarden", "Traffic Warden(CS)"},           // 640
    {"ig_trafficwarden", "Traffic Warden"},                // 641
    {"a_f_y_topless_01", "Topless Female"},                // 642
    {"a_f_m_tourist_01", "Tourist Female"},                // 643
    {"a_m_m_tourist_01", "Tourist Male"},                  // 644
    {"a_f_y_tourist_01", "Tourist Young Female"},          // 645
    {"a_f_y_tourist_02", "Tourist Young Female 2"},        // 646
    {"a_f_m_tramp_01", "Tramp Female"},                    // 647
    {"a_m_m_tramp_01", "Tramp Male"},                      // 648
    {"u_m_o_tramp_01", "Tramp Old Male"},                  // 649
    {"a_m_o_tramp_01", "Tramp Old Male 2"},                // 650
    {"s_m_m_gentransport", "Transport Worker"},            // 651
    {"a_m_m_tranvest_01", "Transvestite Male"},            // 652
    {"a_m_m_tranvest_02", "Transvestite Male 2"},          // 653
    {"s_m_m_trucker_01", "Trucker"},                       // 654
    {"csb_undercover", "Undercover Cop(CS)"},              // 655
    {"cs_paper", "United Paper Man(CS)"},                  // 656
    {"ig_paper", "United Paper Man"},                      // 657
    {"s_m_m_ups_01", "UPS Driver"},                        // 658
    {"s_m_m_ups_02", "UPS Driver 2"},                      // 659
    {"s_m_y_uscg_01", "US Coast Guard"},                   // 660
    {"g_f_y_vagos_01", "Vagos Female"},                    // 661
    {"s_m_y_valet_01", "Valet"},                           // 662
    {"a_m_y_beachvesp_01", "Vespucci Beach Male"},         // 663
    {"a_m_y_beachvesp_02", "Vespucci Beach Male 2"},       // 664
    {"a_m_y_vindouche_01", "Vinewood Douche"},             // 665
    {"a_f_y_vinewood_01", "Vinewood Female"},              // 666
    {"a_f_y_vinewood_02", "Vinewood Female 2"},            // 667
    {"a_f_y_vinewood_03", "Vinewood Female 3"},            // 668
    {"a_f_y_vinewood_04", "Vinewood Female 4"},            // 669
    {"a_m_y_vinewood_01", "Vinewood Male"},                // 670
    {"a_m_y_vinewood_02", "Vinewood Male 2"},              // 671
    {"a_m_y_vinewood_03", "Vinewood Male 3"},              // 672
    {"a_m_y_vinewood_04", "Vinewood Male 4"},              // 673
    {"s_m_y_waiter_01", "Waiter"},                         // 674
    {"a_m_y_stwhi_01", "White Street Male"},               // 675
    {"a_m_y_stwhi_02", "White Street Male 2"},             // 676
    {"s_m_y_winclean_01", "Window Cleaner"},               // 677
    {"a_f_y_yoga_01", "Yoga Female"},                      // 678
    {"a_m_y_yoga_01", "Yoga Male"},                        // 679
    {"u_m_y_zombie_01", "Zombie"},                         // 680
    {"", ""},                                              // 681
    {"", ""},                                              // 682
    {"", ""},                                              // 683
    {"", ""},                                              // 684
    {"", ""},                                              // 685
    {"", ""},                                              // 686
    {"", ""},                                              // 687
    {"", ""},                                              // 688
    {"", ""},                                              // 689
    {"", ""},                                              // 690
    {"", ""},                                              // 691
    {"", ""},                                              // 692
    {"", ""},                                              // 693
    {"", ""},                                              // 694
    {"", ""},                                              // 695
    {"", ""},                                              // 696
    {"", ""},                                              // 697
    {"", ""},                                              // 698
    {"", ""},                                              // 699
    // Animals
    {"a_c_boar", "Boar"},                    // 700
    {"a_c_chimp", "Chimp"},                  // 701
    {"a_c_cow", "Cow"},                      // 702
    {"a_c_coyote", "Coyote"},                // 703
    {"a_c_deer", "Deer"},                    // 704
    {"a_c_fish", "Fish"},                    // 705
    {"a_c_hen", "Hen"},                      // 706
    {"a_c_cat_01", "Cat"},                   // 707
    {"a_c_chickenhawk", "Hawk"},             // 708
    {"a_c_cormorant", "Cormorant"},          // 709
    {"a_c_crow", "Crow"},                    // 710
    {"a_c_dolphin", "Dolphin"},              // 711
    {"a_c_humpback", "Humpback"},            // 712
    {"a_c_killerwhale", "Whale"},            // 713
    {"a_c_pigeon", "Pigeon"},                // 714
    {"a_c_seagull", "Seagull"},              // 715
    {"a_c_sharkhammer", "Hammerhead Shark"}, // 716
    {"a_c_pig", "Pig"},                      // 717
    {"a_c_rat", "Rat"},                      // 718
    {"a_c_rhesus", "Rhesus"},                // 719
    {"a_c_chop", "Chop"},                    // 720
    {"a_c_husky", "Husky"},                  // 721
    {"a_c_mtlion", "Mountain Lion"},         // 722
    {"a_c_retriever", "Retriever"},          // 723
    {"a_c_sharktiger", "Tiger Shark"},       // 724
    {"a_c_shepherd", "German Shepherd"},     // 725
    {"", ""},                                // 726
    {"", ""},                                // 727
    {"", ""},                                // 728
    {"", ""},                                // 729
    {"", ""},                                // 730
    {"", ""},                                // 731
    {"", ""},                                // 732
    {"", ""},                                // 733
    {"", ""},                                // 734
    {"", ""},                                // 735
    {"", ""},                                // 736
    {"", ""},                                // 737
    {"", ""},                                // 738
    {"", ""},                                // 739
};
// A row added or removed without updating kPedRows fails here, before the position-based tests
// above can drift out of step with the table.
static_assert(std::size(kPedCatalog) == kPedRows);

// Row -1 (a model outside the catalogue) and rows past the end have empty names.
const char* pedModelName(int row);
// Both names go through one bounds check that casts the row to unsigned, so -1 becomes a huge
// value, fails the comparison with 740 and yields the empty row. Spacer rows also give empty
// strings, because their entries are empty.
const char* pedDisplayName(int row);

namespace detail {

// This pairs one name's hash with what it maps to. The same shape serves both as a sorted key and
// as a lookup-table slot, where {0, -1} marks an empty slot.
struct HashKey {
    std::uint32_t hash;
    // Rows and weapon indices share this one field, so a key does not record which kind of name it
    // came from.
    std::int32_t index; // catalogue row, or weapon index for a weapon name
};

// There is one key per non-empty model row plus one per weapon. Over-filling the array fails
// constant evaluation. Under-filling leaves {0, 0} keys, which sort to the front and trip the
// hash-0 or strictly-ascending check.
inline constexpr int kHashKeyCount = kPedModelRows + kWeaponCount;
// 754 = 692 model rows + 62 weapons, so this pins kWeaponCount at 62, and a change to the weapon
// list must update this figure too.
static_assert(kHashKeyCount == 754);

// This counts rows by a non-empty model name, the same test buildHashKeys uses, so the size of the
// key array and the number of keys written to it agree.
constexpr int countModelRows() {
    int n = 0;
    for (const PedRow& row : kPedCatalog) n += row.modelName[0] != '\0' ? 1 : 0;
    return n;
}
// This fails if a spacer range gains a model, or if a model row is blanked, without a matching
// change to kPedModelRows.
static_assert(countModelRows() == kPedModelRows);

// The array is wrapped in a struct so that a constexpr function can return it by value; a raw
// array cannot be a return type.
struct HashKeys {
    HashKey keys[kHashKeyCount];
};

// Every model hash to its row and every weapon hash to its weapon index, sorted by hash (which shows them
// distinct).
constexpr HashKeys buildHashKeys() {
    // The result is value-initialised, so any key left unwritten would hold hash 0 and index 0.
    HashKeys out{};
    int n = 0;
    // Model rows go in first, in row order, and then the weapons, so before sorting the first 692
    // keys are models.
    for (int row = 0; row < kPedRows; ++row) {
        if (kPedCatalog[row].modelName[0] != '\0')
            out.keys[n++] = {nameHash(kPedCatalog[row].modelName), row};
    }
    // Weapon names are hashed the same way and go into the same array with nothing to mark them,
    // so weapon index 5 looks like row 5.
    for (int w = 0; w < kWeaponCount; ++w) out.keys[n++] = {nameHash(kWeaponList[w].name), w};
    // Shell sort: insertion sort over shrinking gaps, cheap enough to run in every translation unit.
    for (int gap : {301, 132, 57, 23, 10, 4, 1}) {
        for (int i = gap; i < kHashKeyCount; ++i) {
            const HashKey key = out.keys[i];
            int j = i;
            // Keys with a larger hash shift up one gap at a time until key's place is found.
            // Worked example, with gap 1, hashes [9, 4] and i = 1: the 9 moves to index 1, and the
            // 4 lands at index 0.
            for (; j >= gap && out.keys[j - gap].hash > key.hash; j -= gap) out.keys[j] = out.keys[j - gap];
            // The held key goes into the gap left by the shifts; if nothing moved, j still equals
            // i and the key is written back where it was.
            out.keys[j] = key;
        }
    }
    // The keys come back sorted, but distinctness is not checked until below.
    return out;
}

// Being constexpr, the table is built during compilation, so nothing runs at startup and there is
// no initialisation order to respect.
inline constexpr HashKeys kHashKeys = buildHashKeys();

// Strictly ascending: sorted, and no two names (models and weapons together) share a hash.
constexpr bool hashesStrictlyAscending() {
    // The keys are sorted, so any two equal hashes would sit side by side and comparing neighbours
    // is enough; >= fails on a tie as well as on disorder.
    for (int i = 1; i < kHashKeyCount; ++i) {
        if (kHashKeys.keys[i - 1].hash >= kHashKeys.keys[i].hash) return false;
    }
    return true;
}
static_assert(hashesStrictlyAscending(), "two catalogue or weapon names share a hash");
// Only the first key is checked, because the keys ascend: it holds the smallest hash, and if that
// is non-zero, no key is 0.
static_assert(kHashKeys.keys[0].hash != 0, "a name hashes to 0, which marks an empty lookup slot");

// An open-addressing table of the same keys, built at compile time: slot = the hash's low bits, then the next
// slots in turn. Under 40 % full, a hit or a miss reads one or two neighbouring slots, where a search over
// the sorted keys takes ten dependent, unpredictable steps. Slot hash 0 marks an empty slot (no name hashes
// to 0, checked below), and an empty slot's index is -1, so a lookup of 0 ends on one and answers -1.
inline constexpr std::uint32_t kLookupSlots = 2048;
// The first test confirms a power of two, so & (kLookupSlots - 1) is the hash modulo 2048. The
// second keeps keys under 40 % of slots: 2048 * 2 = 4096 > 754 * 5 = 3770, a load of about 37 %.
// This also guarantees the empty slots that the probing loops need in order to end.
static_assert((kLookupSlots & (kLookupSlots - 1)) == 0 && kLookupSlots * 2 > kHashKeyCount * 5);

// The slot array is stored with the probe bound measured while building it.
struct LookupTable {
    HashKey slots[kLookupSlots];
    int longestRun; // most slots any lookup reads
};

constexpr LookupTable buildLookupTable() {
    LookupTable out{};
    // out{} alone would give each empty slot index 0, so without this loop a lookup of hash 0
    // would answer 0, which is row 0.
    for (HashKey& slot : out.slots) slot = {0, -1};
    // Keys go in in ascending hash order. That order decides which of two keys with the same home
    // slot takes it, and either key is still found, since lookups walk the same probe sequence.
    for (const HashKey& key : kHashKeys.keys) {
        // The home slot comes from the hash's low 11 bits: a hash of 5000 gives 5000 & 2047 = 904.
        std::uint32_t i = key.hash & (kLookupSlots - 1);
        while (out.slots[i].hash != 0) i = (i + 1) & (kLookupSlots - 1);
        // Linear probing has moved i past occupied slots, wrapping from 2047 to 0. The probe
        // always ends, because at most 754 of the 2048 slots are filled, and no duplicate check is
        // needed since the keys were asserted distinct.
        out.slots[i] = key;
    }
    // The longest run of occupied slots bounds every lookup, a miss included.
    int run = 0;
    // The loop walks the table twice round so that a run wrapping from slot 2047 to slot 0 is
    // counted whole: if slots 2046, 2047, 0 and 1 are filled, the second lap sees all four in a
    // row.
    for (std::uint32_t i = 0; i < 2 * kLookupSlots; ++i) {
        // An occupied slot extends the current run; an empty one resets it to 0.
        run = out.slots[i & (kLookupSlots - 1)].hash != 0 ? run + 1 : 0;
        // run + 1 adds the empty slot that a missing lookup must read to stop, and an empty slot
        // alone gives 1, so the bound is never 0. For a run of 3, a miss whose home is the run's
        // first slot reads 4 slots.
        if (run + 1 > out.longestRun) out.longestRun = run + 1;
    }
    return out;
}

// catalogIndex reads only this table, never kHashKeys.
inline constexpr LookupTable kLookupTable = buildLookupTable();
// This caps the probe length of every lookup, hit or miss; if changed names make keys bunch up
// past 16, the build fails rather than lookups slowing down.
static_assert(kLookupTable.longestRun <= 16, "the lookup table's keys cluster: choose another slot count");

} // namespace detail

// The catalogue row of a model hash (0..725), else the weapon index of a weapon hash (0..61), else -1.
// Callers that want a row pass model hashes only: a weapon hash also yields a small number.
constexpr int catalogIndex(std::uint32_t hash) {
    // The search starts at the same home slot that buildLookupTable used: the hash's low 11 bits.
    std::uint32_t i = hash & (detail::kLookupSlots - 1);
    // The loop ends because every run of filled slots is followed by an empty one within
    // longestRun reads, at most 16.
    for (;;) {
        const detail::HashKey& slot = detail::kLookupTable.slots[i];
        // The full hash is stored in each slot, so two names sharing a home slot cannot be
        // confused; a match returns the stored row or weapon index.
        if (slot.hash == hash) return slot.index;
        // An empty slot ends the search, because insertion would have placed the key here or
        // earlier in this run, so the key is absent.
        if (slot.hash == 0) return -1;
        // The probe steps to the next slot, wrapping from 2047 to 0, in the same order insertion
        // used.
        i = (i + 1) & (detail::kLookupSlots - 1);
    }
}

// This is checked at compile time because catalogIndex is constexpr. A caller passing 0 for no
// model gets -1, which pedKind treats as Human.
static_assert(catalogIndex(0) == -1, "a name hashes to 0, which callers use for no model");

} // namespace vestora
