// The tattoo lists of the five tattoo-wearing models.
#include "catalog/tattoo_catalog.h"

#include "catalog/ped_catalog.h"
#include "common/range.h"
#include "host/natives.h"

#include <cstddef>
#include <iterator>

namespace vestora {
namespace {

// Collection 0 holds every protagonist tattoo; 1..8 are searched in this order for the freemode ones.
constexpr const char* kCollectionNames[] = {
    "singleplayer_overlays", "multiplayer_overlays",  "mpBeach_overlays",
    "mpBusiness_overlays",   "mpChristmas2_overlays", "mpHipster_overlays",
    "mpLuxe_overlays",       "mpLuxe2_overlays",      "hairOverlay",
};
// Every index below kCollections must have a name, since tattooCollectionName,
// tattooCollectionHash and the search in tattooCollectionOf index this array after only a below
// check.
static_assert(std::size(kCollectionNames) == kCollections);

// Eight torso slots, one for the face, two per arm, one per leg; the last slot is the hair zone, which has no
// list and is only ever filled by a loaded look.
constexpr int kSlotZones[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 2, 3, 3, 4, 5, 7};
// Slots 0 to 7 give zone 0, 8 gives 1, 9 and 10 give 2, 11 and 12 give 3, 13 gives 4, 14 gives 5
// and 15 gives 7. Zone 7 has no list in kCatalog, so tattooCount reports 0 for it and tattooName
// gives "" at every position.
static_assert(std::size(kSlotZones) == kTattooSlots);

// The game's answer to the zone query for an overlay that is not in the collection asked about.
constexpr int kNotInCollection = 7;

// A position in these lists is what a save file stores, so order and duplicates are part of the format: the
// male torso list holds MP_Bea_M_Stom_000 at both 33 and 35.
constexpr const char* kMichaelTorso[] = {"mk_004", "mk_006", "mk_008", "mk_014",
                                         "mk_015", "mk_017", "mk_018", "mk_020"};
// Each list's length is pinned by a static_assert, so adding, dropping or merging an entry fails
// to compile instead of quietly moving positions already written to saves.
static_assert(std::size(kMichaelTorso) == 8);
// A single-entry zone still needs an array so list() can size it; its only valid position is 0.
constexpr const char* kMichaelFaceNeck[] = {"mk_003"};
static_assert(std::size(kMichaelFaceNeck) == 1);
constexpr const char* kMichaelLeftArm[] = {"mk_000", "mk_007", "mk_009", "mk_010", "mk_012", "mk_019"};
static_assert(std::size(kMichaelLeftArm) == 6);
constexpr const char* kMichaelRightArm[] = {"mk_001", "mk_005", "mk_013", "mk_016"};
static_assert(std::size(kMichaelRightArm) == 4);
constexpr const char* kMichaelLeftLeg[] = {"mk_002"};
static_assert(std::size(kMichaelLeftLeg) == 1);
constexpr const char* kMichaelRightLeg[] = {"mk_011"};
static_assert(std::size(kMichaelRightLeg) == 1);

constexpr const char* kFranklinTorso[] = {
    "fr_000", "fr_004", "fr_010", "fr_011", "fr_018", "fr_020", "fr_021", "fr_024", "fr_025", "fr_028",
    "fr_029", "fr_030", "fr_031", "fr_032", "fr_035", "fr_036", "fr_037", "fr_038", "fr_039"};
static_assert(std::size(kFranklinTorso) == 19);
constexpr const char* kFranklinFaceNeck[] = {"fr_005", "fr_013", "fr_014", "fr_022", "fr_033", "fr_034"};
static_assert(std::size(kFranklinFaceNeck) == 6);
constexpr const char* kFranklinLeftArm[] = {"fr_001", "fr_007", "fr_016", "fr_017", "fr_019"};
static_assert(std::size(kFranklinLeftArm) == 5);
constexpr const char* kFranklinRightArm[] = {"fr_006", "fr_008", "fr_009", "fr_012", "fr_023"};
static_assert(std::size(kFranklinRightArm) == 5);
constexpr const char* kFranklinLeftLeg[] = {"fr_002", "fr_015", "fr_027"};
static_assert(std::size(kFranklinLeftLeg) == 3);
constexpr const char* kFranklinRightLeg[] = {"fr_003", "fr_026"};
static_assert(std::size(kFranklinRightLeg) == 2);

// The kTrevor lists have no face or neck entry; kCatalog puts kEmpty in that zone, so its count is
// 0.
constexpr const char* kTrevorTorso[] = {"tp_000", "tp_004", "tp_006", "tp_012", "tp_013", "tp_015",
                                        "tp_021", "tp_022", "tp_023", "tp_026", "tp_027", "tp_028",
                                        "tp_029", "tp_030", "tp_031", "tp_032", "tp_033"};
static_assert(std::size(kTrevorTorso) == 17);
constexpr const char* kTrevorLeftArm[] = {"tp_001", "tp_003", "tp_016", "tp_017", "tp_018", "tp_024"};
static_assert(std::size(kTrevorLeftArm) == 6);
constexpr const char* kTrevorRightArm[] = {"tp_007", "tp_008", "tp_009", "tp_010", "tp_014", "tp_020"};
static_assert(std::size(kTrevorRightArm) == 6);
constexpr const char* kTrevorLeftLeg[] = {"tp_002", "tp_011"};
static_assert(std::size(kTrevorLeftLeg) == 2);
constexpr const char* kTrevorRightLeg[] = {"tp_005", "tp_019", "tp_025"};
static_assert(std::size(kTrevorRightLeg) == 3);

// Positions 0 to 29 are FM_Tat names and 30 onward come from the beach, business, crew, Xmas2, Hip
// and Luxe packs; no pack is stored here, and tattooCollectionOf finds each one's pack at run
// time.
constexpr const char* kFemaleFmTorso[] = {
    "FM_Tat_Award_F_003",     "FM_Tat_Award_F_004", "FM_Tat_Award_F_005",  "FM_Tat_Award_F_008",
    "FM_Tat_Award_F_011",     "FM_Tat_Award_F_012", "FM_Tat_Award_F_013",  "FM_Tat_Award_F_014",
    "FM_Tat_Award_F_016",     "FM_Tat_Award_F_017", "FM_Tat_Award_F_018",  "FM_Tat_Award_F_019",
    "FM_Tat_F_004",           "FM_Tat_F_009",       "FM_Tat_F_010",        "FM_Tat_F_011",
    "FM_Tat_F_012",           "FM_Tat_F_013",       "FM_Tat_F_016",        "FM_Tat_F_019",
    "FM_Tat_F_020",           "FM_Tat_F_024",       "FM_Tat_F_025",        "FM_Tat_F_029",
    "FM_Tat_F_030",           "FM_Tat_F_034",       "FM_Tat_F_036",        "FM_Tat_F_044",
    "FM_Tat_F_045",           "FM_Tat_F_046",       "MP_Bea_F_Back_000",   "MP_Bea_F_Back_001",
    "MP_Bea_F_Back_002",      "MP_Bea_F_Chest_000", "MP_Bea_F_Chest_001",  "MP_Bea_F_Chest_002",
    "MP_Buis_F_Back_000",     "MP_Buis_F_Back_001", "MP_Buis_F_Chest_000", "MP_Buis_F_Chest_001",
    "MP_Buis_F_Chest_002",    "MP_Buis_F_Stom_000", "MP_Buis_F_Stom_001",  "MP_Buis_F_Stom_002",
    "MP_Female_Crew_Tat_000", "MP_Xmas2_F_Tat_005", "MP_Xmas2_F_Tat_006",  "MP_Xmas2_F_Tat_009",
    "MP_Xmas2_F_Tat_011",     "MP_Xmas2_F_Tat_013", "MP_Xmas2_F_Tat_015",  "MP_Xmas2_F_Tat_016",
    "MP_Xmas2_F_Tat_017",     "MP_Xmas2_F_Tat_018", "MP_Xmas2_F_Tat_019",  "MP_Xmas2_F_Tat_028",
    "FM_Hip_F_Tat_000",       "FM_Hip_F_Tat_002",   "FM_Hip_F_Tat_006",    "FM_Hip_F_Tat_011",
    "FM_Hip_F_Tat_012",       "FM_Hip_F_Tat_013",   "FM_Hip_F_Tat_024",    "FM_Hip_F_Tat_025",
    "FM_Hip_F_Tat_029",       "FM_Hip_F_Tat_030",   "FM_Hip_F_Tat_031",    "FM_Hip_F_Tat_032",
    "FM_Hip_F_Tat_033",       "FM_Hip_F_Tat_035",   "FM_Hip_F_Tat_041",    "FM_Hip_F_Tat_046",
    "FM_Hip_F_Tat_047",       "MP_LUXE_TAT_003_F",  "MP_LUXE_TAT_006_F",   "MP_LUXE_TAT_007_F",
    "MP_LUXE_TAT_008_F",      "MP_LUXE_TAT_014_F",  "MP_LUXE_TAT_015_F",   "MP_LUXE_TAT_024_F",
    "MP_Luxe_Tat_002_F",      "MP_Luxe_Tat_012_F",  "MP_Luxe_Tat_022_F",   "MP_Luxe_Tat_025_F",
    "MP_Luxe_Tat_027_F",      "MP_Luxe_Tat_029_F"};
static_assert(std::size(kFemaleFmTorso) == 86);
constexpr const char* kFemaleFmFaceNeck[] = {"FM_Tat_Award_F_000", "MP_Buis_F_Neck_000", "MP_Buis_F_Neck_001",
                                             "MP_Xmas2_M_Tat_007", "MP_Xmas2_M_Tat_024", "MP_Xmas2_M_Tat_025",
                                             "MP_Xmas2_M_Tat_029", "MP_Xmas2_F_Tat_007", "MP_Xmas2_F_Tat_024",
                                             "MP_Xmas2_F_Tat_025", "MP_Xmas2_F_Tat_029", "FM_Hip_F_Tat_005",
                                             "FM_Hip_F_Tat_021"};
static_assert(std::size(kFemaleFmFaceNeck) == 13);
constexpr const char* kFemaleFmLeftArm[] = {
    "FM_Tat_Award_F_001", "FM_Tat_Award_F_007", "FM_Tat_Award_F_015", "FM_Tat_F_005",
    "FM_Tat_F_006",       "FM_Tat_F_015",       "FM_Tat_F_031",       "FM_Tat_F_041",
    "MP_Buis_F_LArm_000", "MP_Xmas2_F_Tat_000", "MP_Xmas2_F_Tat_010", "MP_Xmas2_F_Tat_012",
    "MP_Xmas2_F_Tat_020", "MP_Xmas2_F_Tat_021", "FM_Hip_F_Tat_003",   "FM_Hip_F_Tat_007",
    "FM_Hip_F_Tat_015",   "FM_Hip_F_Tat_016",   "FM_Hip_F_Tat_026",   "FM_Hip_F_Tat_027",
    "FM_Hip_F_Tat_028",   "FM_Hip_F_Tat_034",   "FM_Hip_F_Tat_037",   "FM_Hip_F_Tat_039",
    "FM_Hip_F_Tat_043",   "FM_Hip_F_Tat_048",   "MP_LUXE_TAT_009_F",  "MP_LUXE_TAT_020_F",
    "MP_Luxe_Tat_005_F",  "MP_Luxe_Tat_016_F",  "MP_Luxe_Tat_018_F",  "MP_Luxe_Tat_028_F",
    "MP_Luxe_Tat_031_F"};
static_assert(std::size(kFemaleFmLeftArm) == 33);
constexpr const char* kFemaleFmRightArm[] = {
    "FM_Tat_Award_F_002",     "FM_Tat_Award_F_010", "FM_Tat_F_001",       "FM_Tat_F_003",
    "FM_Tat_F_014",           "FM_Tat_F_018",       "FM_Tat_F_027",       "FM_Tat_F_028",
    "FM_Tat_F_038",           "FM_Tat_F_047",       "MP_Bea_F_RArm_001",  "MP_Buis_F_RArm_000",
    "MP_Female_Crew_Tat_001", "MP_Xmas2_F_Tat_003", "MP_Xmas2_F_Tat_004", "MP_Xmas2_F_Tat_008",
    "MP_Xmas2_F_Tat_022",     "MP_Xmas2_F_Tat_023", "MP_Xmas2_F_Tat_026", "MP_Xmas2_F_Tat_027",
    "FM_Hip_F_Tat_001",       "FM_Hip_F_Tat_004",   "FM_Hip_F_Tat_008",   "FM_Hip_F_Tat_010",
    "FM_Hip_F_Tat_014",       "FM_Hip_F_Tat_017",   "FM_Hip_F_Tat_018",   "FM_Hip_F_Tat_020",
    "FM_Hip_F_Tat_022",       "FM_Hip_F_Tat_023",   "FM_Hip_F_Tat_036",   "FM_Hip_F_Tat_044",
    "FM_Hip_F_Tat_045",       "MP_LUXE_TAT_004_F",  "MP_LUXE_TAT_013_F",  "MP_LUXE_TAT_019_F",
    "MP_Luxe_Tat_010_F",      "MP_Luxe_Tat_017_F",  "MP_Luxe_Tat_026_F",  "MP_Luxe_Tat_030_F"};
static_assert(std::size(kFemaleFmRightArm) == 40);
constexpr const char* kFemaleFmLeftLeg[] = {
    "FM_Tat_Award_F_009", "FM_Tat_F_002",       "FM_Tat_F_008",     "FM_Tat_F_021",     "FM_Tat_F_023",
    "FM_Tat_F_026",       "FM_Tat_F_032",       "FM_Tat_F_033",     "FM_Tat_F_035",     "FM_Tat_F_037",
    "MP_Xmas2_F_Tat_001", "MP_Xmas2_F_Tat_002", "FM_Hip_F_Tat_009", "FM_Hip_F_Tat_019", "FM_Hip_F_Tat_040",
    "MP_LUXE_TAT_000_F",  "MP_Luxe_Tat_011_F"};
static_assert(std::size(kFemaleFmLeftLeg) == 17);
constexpr const char* kFemaleFmRightLeg[] = {
    "FM_Tat_Award_F_006", "FM_Tat_F_007",     "FM_Tat_F_017",     "FM_Tat_F_022",      "FM_Tat_F_039",
    "FM_Tat_F_040",       "FM_Tat_F_042",     "FM_Tat_F_043",     "MP_Bea_F_RLeg_000", "MP_Buis_F_RLeg_000",
    "MP_Xmas2_F_Tat_014", "FM_Hip_F_Tat_038", "FM_Hip_F_Tat_042", "MP_LUXE_TAT_001_F", "MP_Luxe_Tat_023_F"};
static_assert(std::size(kFemaleFmRightLeg) == 15);

constexpr const char* kMaleFmTorso[] = {
    "FM_Tat_Award_M_003",   "FM_Tat_Award_M_004",  "FM_Tat_Award_M_005",  "FM_Tat_Award_M_008",
    "FM_Tat_Award_M_011",   "FM_Tat_Award_M_012",  "FM_Tat_Award_M_013",  "FM_Tat_Award_M_014",
    "FM_Tat_Award_M_016",   "FM_Tat_Award_M_017",  "FM_Tat_Award_M_018",  "FM_Tat_Award_M_019",
    "FM_Tat_M_004",         "FM_Tat_M_009",        "FM_Tat_M_010",        "FM_Tat_M_011",
    "FM_Tat_M_012",         "FM_Tat_M_013",        "FM_Tat_M_016",        "FM_Tat_M_019",
    "FM_Tat_M_020",         "FM_Tat_M_024",        "FM_Tat_M_025",        "FM_Tat_M_029",
    "FM_Tat_M_030",         "FM_Tat_M_034",        "FM_Tat_M_036",        "FM_Tat_M_044",
    "FM_Tat_M_045",         "FM_Tat_M_046",        "MP_Bea_M_Back_000",   "MP_Bea_M_Chest_000",
    "MP_Bea_M_Chest_001",   "MP_Bea_M_Stom_000",   "MP_Bea_M_Stom_001",   "MP_Bea_M_Stom_000",
    "MP_Buis_M_Back_000",   "MP_Buis_M_Chest_000", "MP_Buis_M_Chest_001", "MP_Buis_M_Stomach_000",
    "MP_Male_Crew_Tat_000", "MP_Xmas2_M_Tat_005",  "MP_Xmas2_M_Tat_006",  "MP_Xmas2_M_Tat_009",
    "MP_Xmas2_M_Tat_011",   "MP_Xmas2_M_Tat_013",  "MP_Xmas2_M_Tat_015",  "MP_Xmas2_M_Tat_016",
    "MP_Xmas2_M_Tat_017",   "MP_Xmas2_M_Tat_018",  "MP_Xmas2_M_Tat_019",  "MP_Xmas2_M_Tat_028",
    "FM_Hip_M_Tat_000",     "FM_Hip_M_Tat_002",    "FM_Hip_M_Tat_006",    "FM_Hip_M_Tat_011",
    "FM_Hip_M_Tat_012",     "FM_Hip_M_Tat_013",    "FM_Hip_M_Tat_024",    "FM_Hip_M_Tat_025",
    "FM_Hip_M_Tat_029",     "FM_Hip_M_Tat_030",    "FM_Hip_M_Tat_031",    "FM_Hip_M_Tat_032",
    "FM_Hip_M_Tat_033",     "FM_Hip_M_Tat_035",    "FM_Hip_M_Tat_041",    "FM_Hip_M_Tat_046",
    "FM_Hip_M_Tat_047",     "MP_LUXE_TAT_003_M",   "MP_LUXE_TAT_006_M",   "MP_LUXE_TAT_007_M",
    "MP_LUXE_TAT_008_M",    "MP_LUXE_TAT_014_M",   "MP_LUXE_TAT_015_M",   "MP_LUXE_TAT_024_M",
    "MP_Luxe_Tat_002_M",    "MP_Luxe_Tat_012_M",   "MP_Luxe_Tat_022_M",   "MP_Luxe_Tat_025_M",
    "MP_Luxe_Tat_027_M",    "MP_Luxe_Tat_029_M"};
// The male and female freemode lists differ in length and order zone by zone (82 torso entries
// here against 86), so a position names a different overlay under each kind.
static_assert(std::size(kMaleFmTorso) == 82);
constexpr const char* kMaleFmFaceNeck[] = {"FM_Tat_Award_M_000", "MP_Bea_M_Head_000",  "MP_Bea_M_Head_001",
                                           "MP_Bea_M_Head_002",  "MP_Bea_M_Neck_000",  "MP_Bea_M_Neck_001",
                                           "MP_Bea_F_Neck_000",  "MP_Buis_M_Neck_000", "MP_Buis_M_Neck_001",
                                           "MP_Buis_M_Neck_002", "MP_Buis_M_Neck_003", "FM_Hip_M_Tat_005",
                                           "FM_Hip_M_Tat_021"};
static_assert(std::size(kMaleFmFaceNeck) == 13);
constexpr const char* kMaleFmLeftArm[] = {
    "FM_Tat_Award_M_001",    "FM_Tat_Award_M_007",    "FM_Tat_Award_M_015", "FM_Tat_M_005",
    "FM_Tat_M_006",          "FM_Tat_M_015",          "FM_Tat_M_031",       "FM_Tat_M_041",
    "MP_Bea_M_LArm_000",     "MP_Bea_M_LArm_001",     "MP_Bea_F_LArm_000",  "MP_Bea_F_LArm_001",
    "MP_Buis_M_LeftArm_000", "MP_Buis_M_LeftArm_001", "MP_Xmas2_M_Tat_010", "MP_Xmas2_M_Tat_012",
    "MP_Xmas2_M_Tat_020",    "MP_Xmas2_M_Tat_021",    "FM_Hip_M_Tat_003",   "FM_Hip_M_Tat_007",
    "FM_Hip_M_Tat_015",      "FM_Hip_M_Tat_016",      "FM_Hip_M_Tat_026",   "FM_Hip_M_Tat_027",
    "FM_Hip_M_Tat_028",      "FM_Hip_M_Tat_034",      "FM_Hip_M_Tat_037",   "FM_Hip_M_Tat_039",
    "FM_Hip_M_Tat_043",      "FM_Hip_M_Tat_048",      "MP_LUXE_TAT_009_M",  "MP_LUXE_TAT_020_M",
    "MP_LUXE_TAT_021_M",     "MP_Luxe_Tat_005_M",     "MP_Luxe_Tat_016_M",  "MP_Luxe_Tat_018_M",
    "MP_Luxe_Tat_028_M",     "MP_Luxe_Tat_031_M"};
static_assert(std::size(kMaleFmLeftArm) == 38);
constexpr const char* kMaleFmRightArm[] = {
    "FM_Tat_Award_M_002", "FM_Tat_Award_M_010",     "FM_Tat_M_000",           "FM_Tat_M_001",
    "FM_Tat_M_003",       "FM_Tat_M_014",           "FM_Tat_M_018",           "FM_Tat_M_027",
    "FM_Tat_M_028",       "FM_Tat_M_038",           "FM_Tat_M_047",           "MP_Bea_M_RArm_000",
    "MP_Bea_M_RArm_001",  "MP_Buis_M_RightArm_000", "MP_Buis_M_RightArm_001", "MP_Male_Crew_Tat_001",
    "MP_Xmas2_M_Tat_003", "MP_Xmas2_M_Tat_004",     "MP_Xmas2_M_Tat_008",     "MP_Xmas2_M_Tat_022",
    "MP_Xmas2_M_Tat_023", "MP_Xmas2_M_Tat_026",     "MP_Xmas2_M_Tat_027",     "FM_Hip_M_Tat_001",
    "FM_Hip_M_Tat_004",   "FM_Hip_M_Tat_008",       "FM_Hip_M_Tat_010",       "FM_Hip_M_Tat_014",
    "FM_Hip_M_Tat_017",   "FM_Hip_M_Tat_018",       "FM_Hip_M_Tat_020",       "FM_Hip_M_Tat_022",
    "FM_Hip_M_Tat_023",   "FM_Hip_M_Tat_036",       "FM_Hip_M_Tat_044",       "FM_Hip_M_Tat_045",
    "MP_LUXE_TAT_004_M",  "MP_LUXE_TAT_013_M",      "MP_LUXE_TAT_019_M",      "MP_Luxe_Tat_010_M",
    "MP_Luxe_Tat_017_M",  "MP_Luxe_Tat_026_M",      "MP_Luxe_Tat_030_M"};
static_assert(std::size(kMaleFmRightArm) == 43);
constexpr const char* kMaleFmLeftLeg[] = {
    "FM_Tat_Award_M_009", "FM_Tat_M_002",       "FM_Tat_M_008",      "FM_Tat_M_021",
    "FM_Tat_M_023",       "FM_Tat_M_026",       "FM_Tat_M_032",      "FM_Tat_M_033",
    "FM_Tat_M_035",       "FM_Tat_M_037",       "MP_Bea_M_Lleg_000", "MP_Buis_F_LLeg_000",
    "MP_Xmas2_M_Tat_001", "MP_Xmas2_M_Tat_002", "FM_Hip_M_Tat_009",  "FM_Hip_M_Tat_019",
    "FM_Hip_M_Tat_040",   "MP_LUXE_TAT_000_M",  "MP_Luxe_Tat_011_M"};
static_assert(std::size(kMaleFmLeftLeg) == 19);
constexpr const char* kMaleFmRightLeg[] = {
    "FM_Tat_Award_M_006", "FM_Tat_M_007",     "FM_Tat_M_017",      "FM_Tat_M_022",      "FM_Tat_M_039",
    "FM_Tat_M_040",       "FM_Tat_M_042",     "FM_Tat_M_043",      "MP_Bea_M_Rleg_000", "MP_Xmas2_M_Tat_014",
    "FM_Hip_M_Tat_038",   "FM_Hip_M_Tat_042", "MP_LUXE_TAT_001_M", "MP_Luxe_Tat_023_M"};
static_assert(std::size(kMaleFmRightLeg) == 14);

// A non-owning view of one zone's names: a pointer to the first static string and how many follow.
// kCatalog holds one per kind and zone.
struct NameList {
    const char* const* names;
    int count;
};

// Takes N from the array's own type, so a kCatalog entry's count always matches the list it points
// at; the cast gives the int the accessors compare positions against.
template <std::size_t N> constexpr NameList list(const char* const (&names)[N]) {
    return {names, static_cast<int>(N)};
}
// Fills a kCatalog cell with no list; its null names are not read, because a count of 0 leaves no
// position in range.
constexpr NameList kEmpty{nullptr, 0};

// Rows are kinds in this order: the kMichael, kFranklin and kTrevor sets, then female and male
// freemode. Columns are zones: torso, face and neck, left arm, right arm, left leg, right leg, the
// numbering kSlotZones uses. Example: tattooName(3, 2, 0) reads kFemaleFmLeftArm[0],
// FM_Tat_Award_F_001.
constexpr NameList kCatalog[kTattooKinds][kTattooZones] = {
    {list(kMichaelTorso), list(kMichaelFaceNeck), list(kMichaelLeftArm), list(kMichaelRightArm),
     list(kMichaelLeftLeg), list(kMichaelRightLeg)},
    {list(kFranklinTorso), list(kFranklinFaceNeck), list(kFranklinLeftArm), list(kFranklinRightArm),
     list(kFranklinLeftLeg), list(kFranklinRightLeg)},
    {list(kTrevorTorso), kEmpty, list(kTrevorLeftArm), list(kTrevorRightArm), list(kTrevorLeftLeg),
     list(kTrevorRightLeg)},
    {list(kFemaleFmTorso), list(kFemaleFmFaceNeck), list(kFemaleFmLeftArm), list(kFemaleFmRightArm),
     list(kFemaleFmLeftLeg), list(kFemaleFmRightLeg)},
    {list(kMaleFmTorso), list(kMaleFmFaceNeck), list(kMaleFmLeftArm), list(kMaleFmRightArm),
     list(kMaleFmLeftLeg), list(kMaleFmRightLeg)},
};

// Both indices are range-checked here, so the public accessors share one guard. Null means the
// kind or zone is unknown, and each caller turns it into "" or 0.
const NameList* listOf(int kind, int zone) {
    if (!below(kind, kTattooKinds) || !below(zone, kTattooZones)) return nullptr;
    return &kCatalog[kind][zone];
}

} // namespace

// Gives "" rather than null out of range, so a caller can read the result without a null check.
const char* tattooCollectionName(int collection) {
    return below(collection, kCollections) ? kCollectionNames[collection] : "";
}

// An out-of-range kind, zone or position gives "". Example: tattooName(2, 1, 0) lands on kEmpty,
// whose count is 0, so "" comes back without touching its null names.
const char* tattooName(int kind, int zone, int position) {
    const NameList* names = listOf(kind, zone);
    // The list is checked before the position, so names is never read for an unknown kind or zone.
    if (names == nullptr || !below(position, names->count)) return "";
    return names->names[position];
}

// 0 for an unknown kind or zone, so a loop up to this count does nothing for them, including hair
// zone 7 and the kTrevor face and neck zone.
int tattooCount(int kind, int zone) {
    const NameList* names = listOf(kind, zone);
    return names == nullptr ? 0 : names->count;
}

// Hashes the name the game uses for the overlay at this position; equal names at different
// positions, like the male torso's 33 and 35, give equal hashes.
std::uint32_t tattooNameHash(int kind, int zone, int position) {
    const char* name = tattooName(kind, zone, position);
    // An empty name means kind, zone or position was out of range. It gives 0 without asking the
    // game, so 0 serves as the no-tattoo hash that gameHasTattoo rejects.
    return *name == '\0' ? 0 : GAMEPLAY::GET_HASH_KEY(name);
}

// Hashed on each call rather than cached; an out-of-range collection gives 0, as an unknown
// overlay does.
std::uint32_t tattooCollectionHash(int collection) {
    return below(collection, kCollections) ? GAMEPLAY::GET_HASH_KEY(kCollectionNames[collection]) : 0;
}

// Only the sign of position and the kind are checked here; zone and the upper bound of position
// are left to tattooNameHash. Returns a collection index from 0 to 8, or -1 when none is found.
int tattooCollectionOf(int kind, int zone, int position) {
    if (position < 0 || !below(kind, kTattooKinds)) return -1;
    if (isProtagonistRow(kind)) return 0; // the protagonists' tattoos all live in one collection
    // The freemode tattoos are spread over the multiplayer packs; the lowest collection that knows the
    // overlay wins.
    const std::uint32_t overlay = tattooNameHash(kind, zone, position);
    // Starts at 1 because the protagonist rows have already returned 0 above. Each pass is one
    // game query, so a miss costs eight, with hairOverlay asked last. Example: an overlay known to
    // both mpBeach_overlays (2) and mpLuxe_overlays (6) returns 2.
    for (int collection = 1; collection < kCollections; ++collection) {
        // Any zone answer other than kNotInCollection counts as found; the zone itself is not
        // used.
        if (PED::_GET_TATTOO_ZONE(tattooCollectionHash(collection), overlay) != kNotInCollection)
            return collection;
    }
    // Reached only when no collection from 1 to 8 reports the overlay.
    return -1;
}

// Works on raw hashes, such as those tattooCollectionHash and tattooNameHash give. It rejects 0 in
// either without a game call, since those functions use 0 for out of range.
bool gameHasTattoo(std::uint32_t collection, std::uint32_t overlay) {
    return collection != 0 && overlay != 0 && PED::_GET_TATTOO_ZONE(collection, overlay) != kNotInCollection;
}

// -1 outside the slot range; otherwise the zone from kSlotZones. Example: slot 10 gives 2, the
// second left-arm slot, and slot 15 gives 7, the hair zone.
int tattooSlotZone(int slot) {
    return below(slot, kTattooSlots) ? kSlotZones[slot] : -1;
}

} // namespace vestora
