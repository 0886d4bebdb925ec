/*
 * Simulates the game's side of the native-call interface. A plug-in calls nativeInit, pushes
 * 64-bit argument slots with nativePush, then calls nativeCall. nativeCall checks the hash and
 * argument count against the native tables, records the call in the current frame, and passes it
 * to dispatch, which reads or changes World state. gameIndex() builds its maps from the data
 * tables once, and the weapon, ammunition and tattoo handlers look things up in them. Clothing and
 * prop counts for models without table data come from a deterministic hash of the model, so a
 * model always gives the same answers. beginFrame and endFrame bracket each frame: they age the
 * timers and move the frame's draws into lastFrame.
 */
#include "world/world.h"

#include "world/data_tattoos.h"
#include "world/data_weapons.h"
#include "world/game_data.h"
#include "world/native_info.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace sim {

// A float argument travels in the low 32 bits of its slot, and the high bits are ignored.
// floatSlot puts a float back with the high bits zero.
float argFloat(std::uint64_t slot) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(slot));
}
std::uint64_t floatSlot(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

const TextDraw* Frame::findText(const std::string& text) const {
    // Returns the first draw whose shown text matches exactly, or null when none does.
    for (const TextDraw& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

namespace {

// The game's name hash, for the simulator's own look-ups of names. Written apart from the plug-in's on
// purpose: the game's answer must not depend on the code under test.
std::uint32_t joaat(const std::string& name) {
    // Each byte, with ASCII capitals folded to lower case, is added in and spread by shifts; three
    // final shifts mix in the last bytes. "PLAYER_ZERO" and "player_zero" therefore hash the same.
    std::uint32_t h = 0;
    for (char ch : name) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        h += c;
        h += h << 10;
        h ^= h >> 6;
    }
    h += h << 3;
    h ^= h >> 11;
    h += h << 15;
    return h;
}

// Deterministic hash of up to three values. It stands in for game data the tables lack, so one
// model and one component always give the same counts.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t c = 0) {
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

// The weapon a ped holds when it holds none. GET_CURRENT_PED_WEAPON also reports it for a missing
// ped, removing the held weapon falls back to it, and the give natives refuse it.
constexpr std::uint32_t kUnarmed = 0xA2719263;
// SET_EYE_COLOR accepts colours 0 to 31; any other value is recorded as out of range.
constexpr int kEyeColours = 32;
// Variant counts by head overlay id, indexed like kOverlayNames. SET_PED_HEAD_OVERLAY accepts 0 up
// to one less than the count, or 255. GET_HEAD_OVERLAY_NUM returns the count.
constexpr std::array<int, 13> kOverlayVariants{24, 29, 34, 15, 75, 7, 12, 11, 10, 18, 17, 12, 2};
// The game's names of its head overlays, by overlay id.
constexpr std::array<const char*, 13> kOverlayNames{
    "Blemishes",  "Facial Hair",    "Eyebrows",          "Ageing",   "Makeup",
    "Blush",      "Complexion",     "Sun Damage",        "Lipstick", "Moles/Freckles",
    "Chest Hair", "Body Blemishes", "Add Body Blemishes"};
// Drawable counts of the two freemode models for components 0 to 11, used in place of the hashed
// counts.
constexpr std::array<int, 12> kFreemodeDrawables{46, 190, 80, 200, 140, 90, 100, 150, 190, 50, 100, 400};
// Prop drawable counts of the freemode models for props 0 to 9. A 0 means that slot takes no prop.
constexpr std::array<int, 10> kFreemodePropDrawables{150, 30, 40, 0, 0, 0, 40, 10, 0, 0};

// Native hashes and the argument counts the game's script interface takes for them.
using detail::NativeInfo;

// Hashes of the natives dispatch answers here. kNatives gives each one its argument count and the
// name that failure messages use.
enum : std::uint64_t {
    GET_SCREEN_RESOLUTION = 0x888D57E407E63624,
    GET_ASPECT_RATIO = 0xF1307EF624A80D87,
    SET_TEXT_FONT = 0x66E0276CC5F6B9DA,
    SET_TEXT_SCALE = 0x07C837F9A01C34C9,
    SET_TEXT_COLOUR = 0xBE6B23FFA53FB442,
    SET_TEXT_CENTRE = 0xC02F4DBFB51D988B,
    SET_TEXT_DROPSHADOW = 0x465C84BC39F1C351,
    SET_TEXT_EDGE = 0x441603240D202FA6,
    BEGIN_TEXT_DISPLAY = 0x25FBB336DF1804CB,
    ADD_TEXT_STRING = 0x6C188BE134E074AA,
    END_TEXT_DISPLAY = 0xCD015E5BB0D96A57,
    BEGIN_LINE_COUNT = 0x521FB041D93DD0E4,
    END_LINE_COUNT = 0x9040DFB09BE75706,
    CHARACTER_HEIGHT = 0xDB88A37483346780,
    DRAW_RECT = 0x3A618A217E5154F0,
    BEGIN_FEED_POST = 0x202709F4C58A0424,
    END_FEED_POST = 0x2ED7843F8F801023,
    PLAYER_ID = 0x4F8644AF03D0E0D6,
    SET_PLAYER_CONTROL = 0x8D32347D6D4C40A2,
    PLAYER_PED_ID = 0xD80958FC74E988A6,
    IS_CONTROL_PRESSED = 0xF3A21BCD95725A4A,
    IS_CONTROL_JUST_RELEASED = 0x50F940259D3841E6,
    IS_USING_KEYBOARD_AND_MOUSE = 0xA571D46727E2B718,
    DOES_ENTITY_EXIST = 0x7239B21A38F536BA,
    GET_ENTITY_MODEL = 0x9F47B058362C84B5,
    IS_ENTITY_DEAD = 0x5F9532F3B5CC2551,
    IS_PLAYER_BEING_ARRESTED = 0x388A47C51ABDAC8E,
    IS_PED_HUMAN = 0xB980061DA992779D,
    GET_HASH_KEY = 0xD24D37CC275948CC,
    IS_MODEL_VALID = 0xC0296A2EDF545E92,
    IS_MODEL_IN_CDIMAGE = 0x35B9E0803292B641,
    IS_MODEL_A_PED = 0x75816577FEA6DAD5,
    REQUEST_MODEL = 0x963D27A58DF860AC,
    HAS_MODEL_LOADED = 0x98A4EB5D89A0C952,
    SET_PLAYER_MODEL = 0x00A1CADD00108836,
    SET_PED_DEFAULT_COMPONENT_VARIATION = 0x45EEE61580806D63,
    SET_MODEL_AS_NO_LONGER_NEEDED = 0xE532F5D78798DAAB,
    GET_PED_HEAD_BLEND_DATA = 0x2746BD9D88C5C5D0,
    GET_HEAD_BLEND_FIRST_INDEX = 0x68D353AB88B97E0C,
    GET_HEAD_BLEND_NUM_HEADS = 0x5EF37013A6539C9D,
    ROUND = 0xF2DB717A73826179,
    GET_PED_DRAWABLE_VARIATION = 0x67F3780DD425D4FC,
    GET_PED_TEXTURE_VARIATION = 0x04A355E041E004E6,
    GET_PED_PALETTE_VARIATION = 0xE3DD5F2A84B42281,
    GET_PED_PROP_INDEX = 0x898CC20EA75BACD8,
    GET_PED_PROP_TEXTURE_INDEX = 0xE131A28626F81AB2,
    GET_PED_HEAD_OVERLAY = 0xA60EF3B6461A4D43,
    SET_PED_HEAD_BLEND_DATA = 0x9414E18B9434C2FE,
    SET_PED_FACE_FEATURE = 0x71A5C1DBA060049E,
    SET_PED_COMPONENT_VARIATION = 0x262B14F48D29DE80,
    SET_PED_HAIR_TINT = 0x4CFFC65454C93A49,
    SET_EYE_COLOR = 0x50B56988B170AFDF,
    SET_PED_HEAD_OVERLAY = 0x48F44967FA05CC1E,
    SET_PED_HEAD_OVERLAY_TINT = 0x497BF74A7B9CB952,
    CLEAR_PED_PROP = 0x0943E5B8E078E76E,
    SET_PED_PROP_INDEX = 0x93376B65A266EB5F,
    UPDATE_PED_HEAD_BLEND_DATA = 0x723538F61C647C5A,
    GET_NUMBER_OF_DRAWABLES = 0x27561561732A7842,
    GET_NUM_HAIR_TINTS = 0xE5C0CF872C2AD150,
    GET_HEAD_OVERLAY_NUM = 0xCF1CE768BB43480E,
    GET_NUMBER_OF_TEXTURES = 0x8F7156A3142A6BAD,
    GET_NUMBER_OF_PROP_DRAWABLES = 0x5FAF9754E789FB47,
    GET_NUMBER_OF_PROP_TEXTURES = 0xA6E7F1CEB523E171,
    GET_DECORATION_ZONE = 0x9FD452BFBE7A7A8B,
    CLEAR_PED_DECORATIONS = 0x0E5173C163976E38,
    ADD_PED_DECORATION = 0x5F5D1665E352A839,
    REMOVE_WEAPON_FROM_PED = 0x4899CB088EDF59B8,
    HAS_PED_GOT_WEAPON = 0x8DECB02F88F428BC,
    GET_CURRENT_PED_WEAPON = 0x3A87E44BB9A01D54,
    SET_CURRENT_PED_WEAPON = 0xADF692B254977C0C,
    GIVE_WEAPON_TO_PED = 0xBF0FD6E56C964FCB,
    GET_MAX_AMMO = 0xDC16122C7A20C933,
    HAS_PED_GOT_WEAPON_COMPONENT = 0xC593212475FAE340,
    GIVE_WEAPON_COMPONENT_TO_PED = 0xD966D51AA5B28BB9,
    REMOVE_WEAPON_COMPONENT_FROM_PED = 0x1E8BE90C74FB4C09,
    SET_PED_WEAPON_TINT_INDEX = 0x50969B9B89ED5738,
    GET_PED_WEAPON_TINT_INDEX = 0x2B9EEDC07BD06B9F,
    GET_AMMO_IN_PED_WEAPON = 0x015A522136D7F951,
    GIVE_DELAYED_WEAPON_TO_PED = 0xB282DC6EBD803C75,
    GET_WEAPON_OBJECT_FROM_PED = 0xCAE1DC9A0E22A16D,
    GET_WEAPONTYPE_MODEL = 0xF46CDC33180FDA94,
    SET_ENTITY_VISIBLE = 0xEA1C610A04DB6BBB,
    GIVE_WEAPON_OBJECT_TO_PED = 0xB1FA61371AF7C4B7,
    DISPLAY_ONSCREEN_KEYBOARD = 0x00DC833F2568DBF6,
    UPDATE_ONSCREEN_KEYBOARD = 0x0CF2B696BBF945AE,
    GET_ONSCREEN_KEYBOARD_RESULT = 0x8362B09B91893647,
    FORCE_CLOSE_TEXT_INPUT_BOX = 0x8817605C2BA76200,
    GET_GAME_TIMER = 0x9CD27B0045628463,
    IS_PAUSE_MENU_ACTIVE = 0xB0034A223497FFCB,
    IS_CUTSCENE_PLAYING = 0xD3C2E180A40F031E,
    IS_PLAYER_CONTROL_ON = 0x49C32D60007AFA47,
    DISABLE_CONTROL_ACTION = 0xFE99B66D079CF6BC,
    IS_DISABLED_CONTROL_PRESSED = 0xE2587F8CBBD87B1D,
    IS_DISABLED_CONTROL_JUST_RELEASED = 0x305C8DCD79DA8B0F,
    IS_PED_COMPONENT_VARIATION_VALID = 0xE825F6B6CEA7671D,
    GET_PED_AMMO_TYPE_FROM_WEAPON = 0x7FEAD38B326B9F74,
    GET_PED_AMMO_BY_TYPE = 0x39D22031557946C1,
    SET_PED_AMMO_BY_TYPE = 0x5FD1E1F011E76D7E,
    SET_PED_AMMO = 0x14E56BC5B5DB6A19,
    ADD_AMMO_TO_PED = 0x78F0424C34306220,
    GET_PED_WEAPON_COMPONENT_TINT_INDEX = 0xF0A60040BE558F2D,
    SET_PED_WEAPON_COMPONENT_TINT_INDEX = 0x9FE5633880ECD8ED,
    GET_PED_ARMOUR = 0x9483AF821605B1D8,
    SET_PED_ARMOUR = 0xCEA04D83135264CC,
    GET_ENTITY_HEALTH = 0xEEF059FAD016D209,
    SET_ENTITY_HEALTH = 0x6B76DC1F3AE6E6A3,
    GET_ENTITY_MAX_HEALTH = 0x15D757606D170C3C,
};

// The names in the third column appear in failure messages, and several differ from the short enum
// names.
constexpr NativeInfo kNatives[] = {
    {GET_SCREEN_RESOLUTION, 2, "GET_SCREEN_RESOLUTION"},
    {GET_ASPECT_RATIO, 1, "GET_ASPECT_RATIO"},
    {SET_TEXT_FONT, 1, "SET_TEXT_FONT"},
    {SET_TEXT_SCALE, 2, "SET_TEXT_SCALE"},
    {SET_TEXT_COLOUR, 4, "SET_TEXT_COLOUR"},
    {SET_TEXT_CENTRE, 1, "SET_TEXT_CENTRE"},
    {SET_TEXT_DROPSHADOW, 5, "SET_TEXT_DROPSHADOW"},
    {SET_TEXT_EDGE, 5, "SET_TEXT_EDGE"},
    {BEGIN_TEXT_DISPLAY, 1, "BEGIN_TEXT_COMMAND_DISPLAY_TEXT"},
    {ADD_TEXT_STRING, 1, "ADD_TEXT_COMPONENT_SUBSTRING_PLAYER_NAME"},
    {END_TEXT_DISPLAY, 2, "END_TEXT_COMMAND_DISPLAY_TEXT"},
    {BEGIN_LINE_COUNT, 1, "BEGIN_TEXT_COMMAND_GET_NUMBER_OF_LINES_FOR_STRING"},
    {END_LINE_COUNT, 2, "END_TEXT_COMMAND_GET_NUMBER_OF_LINES_FOR_STRING"},
    {CHARACTER_HEIGHT, 2, "GET_RENDERED_CHARACTER_HEIGHT"},
    {DRAW_RECT, 8, "DRAW_RECT"},
    {BEGIN_FEED_POST, 1, "BEGIN_TEXT_COMMAND_THEFEED_POST"},
    {END_FEED_POST, 2, "END_TEXT_COMMAND_THEFEED_POST_TICKER"},
    {PLAYER_ID, 0, "PLAYER_ID"},
    {SET_PLAYER_CONTROL, 3, "SET_PLAYER_CONTROL"},
    {PLAYER_PED_ID, 0, "PLAYER_PED_ID"},
    {IS_CONTROL_PRESSED, 2, "IS_CONTROL_PRESSED"},
    {IS_CONTROL_JUST_RELEASED, 2, "IS_CONTROL_JUST_RELEASED"},
    {IS_USING_KEYBOARD_AND_MOUSE, 1, "IS_USING_KEYBOARD_AND_MOUSE"},
    {DOES_ENTITY_EXIST, 1, "DOES_ENTITY_EXIST"},
    {GET_ENTITY_MODEL, 1, "GET_ENTITY_MODEL"},
    {IS_ENTITY_DEAD, 1, "IS_ENTITY_DEAD"},
    {IS_PLAYER_BEING_ARRESTED, 2, "IS_PLAYER_BEING_ARRESTED"},
    {IS_PED_HUMAN, 1, "IS_PED_HUMAN"},
    {GET_HASH_KEY, 1, "GET_HASH_KEY"},
    {IS_MODEL_VALID, 1, "IS_MODEL_VALID"},
    {IS_MODEL_IN_CDIMAGE, 1, "IS_MODEL_IN_CDIMAGE"},
    {IS_MODEL_A_PED, 1, "IS_MODEL_A_PED"},
    {REQUEST_MODEL, 1, "REQUEST_MODEL"},
    {HAS_MODEL_LOADED, 1, "HAS_MODEL_LOADED"},
    {SET_PLAYER_MODEL, 2, "SET_PLAYER_MODEL"},
    {SET_PED_DEFAULT_COMPONENT_VARIATION, 1, "SET_PED_DEFAULT_COMPONENT_VARIATION"},
    {SET_MODEL_AS_NO_LONGER_NEEDED, 1, "SET_MODEL_AS_NO_LONGER_NEEDED"},
    {GET_PED_HEAD_BLEND_DATA, 2, "GET_PED_HEAD_BLEND_DATA"},
    {GET_HEAD_BLEND_FIRST_INDEX, 1, "GET_PED_HEAD_BLEND_FIRST_INDEX"},
    {GET_HEAD_BLEND_NUM_HEADS, 1, "GET_PED_HEAD_BLEND_NUM_HEADS"},
    {ROUND, 1, "ROUND"},
    {GET_PED_DRAWABLE_VARIATION, 2, "GET_PED_DRAWABLE_VARIATION"},
    {GET_PED_TEXTURE_VARIATION, 2, "GET_PED_TEXTURE_VARIATION"},
    {GET_PED_PALETTE_VARIATION, 2, "GET_PED_PALETTE_VARIATION"},
    {GET_PED_PROP_INDEX, 2, "GET_PED_PROP_INDEX"},
    {GET_PED_PROP_TEXTURE_INDEX, 2, "GET_PED_PROP_TEXTURE_INDEX"},
    {GET_PED_HEAD_OVERLAY, 2, "GET_PED_HEAD_OVERLAY"},
    {SET_PED_HEAD_BLEND_DATA, 11, "SET_PED_HEAD_BLEND_DATA"},
    {SET_PED_FACE_FEATURE, 3, "SET_PED_MICRO_MORPH"},
    {SET_PED_COMPONENT_VARIATION, 5, "SET_PED_COMPONENT_VARIATION"},
    {SET_PED_HAIR_TINT, 3, "SET_PED_HAIR_TINT"},
    {SET_EYE_COLOR, 2, "SET_HEAD_BLEND_EYE_COLOR"},
    {SET_PED_HEAD_OVERLAY, 4, "SET_PED_HEAD_OVERLAY"},
    {SET_PED_HEAD_OVERLAY_TINT, 5, "SET_PED_HEAD_OVERLAY_TINT"},
    {CLEAR_PED_PROP, 2, "CLEAR_PED_PROP"},
    {SET_PED_PROP_INDEX, 5, "SET_PED_PROP_INDEX"},
    {IS_PED_COMPONENT_VARIATION_VALID, 4, "IS_PED_COMPONENT_VARIATION_VALID"},
    {UPDATE_PED_HEAD_BLEND_DATA, 4, "UPDATE_PED_HEAD_BLEND_DATA"},
    {GET_NUMBER_OF_DRAWABLES, 2, "GET_NUMBER_OF_PED_DRAWABLE_VARIATIONS"},
    {GET_NUM_HAIR_TINTS, 0, "GET_NUM_PED_HAIR_TINTS"},
    {GET_HEAD_OVERLAY_NUM, 1, "GET_PED_HEAD_OVERLAY_NUM"},
    {GET_NUMBER_OF_TEXTURES, 3, "GET_NUMBER_OF_PED_TEXTURE_VARIATIONS"},
    {GET_NUMBER_OF_PROP_DRAWABLES, 2, "GET_NUMBER_OF_PED_PROP_DRAWABLE_VARIATIONS"},
    {GET_NUMBER_OF_PROP_TEXTURES, 3, "GET_NUMBER_OF_PED_PROP_TEXTURE_VARIATIONS"},
    {GET_DECORATION_ZONE, 2, "GET_PED_DECORATION_ZONE_FROM_HASHES"},
    {CLEAR_PED_DECORATIONS, 1, "CLEAR_PED_DECORATIONS"},
    {ADD_PED_DECORATION, 3, "ADD_PED_DECORATION_FROM_HASHES"},
    {REMOVE_WEAPON_FROM_PED, 2, "REMOVE_WEAPON_FROM_PED"},
    {HAS_PED_GOT_WEAPON, 3, "HAS_PED_GOT_WEAPON"},
    {GET_CURRENT_PED_WEAPON, 3, "GET_CURRENT_PED_WEAPON"},
    {SET_CURRENT_PED_WEAPON, 3, "SET_CURRENT_PED_WEAPON"},
    {GIVE_WEAPON_TO_PED, 5, "GIVE_WEAPON_TO_PED"},
    {GET_MAX_AMMO, 3, "GET_MAX_AMMO"},
    {HAS_PED_GOT_WEAPON_COMPONENT, 3, "HAS_PED_GOT_WEAPON_COMPONENT"},
    {GIVE_WEAPON_COMPONENT_TO_PED, 3, "GIVE_WEAPON_COMPONENT_TO_PED"},
    {REMOVE_WEAPON_COMPONENT_FROM_PED, 3, "REMOVE_WEAPON_COMPONENT_FROM_PED"},
    {SET_PED_WEAPON_TINT_INDEX, 3, "SET_PED_WEAPON_TINT_INDEX"},
    {GET_PED_WEAPON_TINT_INDEX, 2, "GET_PED_WEAPON_TINT_INDEX"},
    {GET_AMMO_IN_PED_WEAPON, 2, "GET_AMMO_IN_PED_WEAPON"},
    {GIVE_DELAYED_WEAPON_TO_PED, 4, "GIVE_DELAYED_WEAPON_TO_PED"},
    {GET_WEAPON_OBJECT_FROM_PED, 2, "GET_WEAPON_OBJECT_FROM_PED"},
    {GET_WEAPONTYPE_MODEL, 1, "GET_WEAPONTYPE_MODEL"},
    {SET_ENTITY_VISIBLE, 2, "SET_ENTITY_VISIBLE"},
    {GIVE_WEAPON_OBJECT_TO_PED, 2, "GIVE_WEAPON_OBJECT_TO_PED"},
    {DISPLAY_ONSCREEN_KEYBOARD, 8, "DISPLAY_ONSCREEN_KEYBOARD"},
    {UPDATE_ONSCREEN_KEYBOARD, 0, "UPDATE_ONSCREEN_KEYBOARD"},
    {GET_ONSCREEN_KEYBOARD_RESULT, 0, "GET_ONSCREEN_KEYBOARD_RESULT"},
    {FORCE_CLOSE_TEXT_INPUT_BOX, 0, "FORCE_CLOSE_TEXT_INPUT_BOX"},
    {GET_GAME_TIMER, 0, "GET_GAME_TIMER"},
    {IS_PAUSE_MENU_ACTIVE, 0, "IS_PAUSE_MENU_ACTIVE"},
    {IS_CUTSCENE_PLAYING, 0, "IS_CUTSCENE_PLAYING"},
    {IS_PLAYER_CONTROL_ON, 1, "IS_PLAYER_CONTROL_ON"},
    {DISABLE_CONTROL_ACTION, 3, "DISABLE_CONTROL_ACTION"},
    {IS_DISABLED_CONTROL_PRESSED, 2, "IS_DISABLED_CONTROL_PRESSED"},
    {IS_DISABLED_CONTROL_JUST_RELEASED, 2, "IS_DISABLED_CONTROL_JUST_RELEASED"},
    {GET_PED_AMMO_TYPE_FROM_WEAPON, 2, "GET_PED_AMMO_TYPE_FROM_WEAPON"},
    {GET_PED_AMMO_BY_TYPE, 2, "GET_PED_AMMO_BY_TYPE"},
    {SET_PED_AMMO_BY_TYPE, 3, "SET_PED_AMMO_BY_TYPE"},
    {SET_PED_AMMO, 4, "SET_PED_AMMO"},
    {ADD_AMMO_TO_PED, 3, "ADD_AMMO_TO_PED"},
    {GET_PED_WEAPON_COMPONENT_TINT_INDEX, 3, "GET_PED_WEAPON_COMPONENT_TINT_INDEX"},
    {SET_PED_WEAPON_COMPONENT_TINT_INDEX, 4, "SET_PED_WEAPON_COMPONENT_TINT_INDEX"},
    {GET_PED_ARMOUR, 1, "GET_PED_ARMOUR"},
    {SET_PED_ARMOUR, 2, "SET_PED_ARMOUR"},
    {GET_ENTITY_HEALTH, 1, "GET_ENTITY_HEALTH"},
    {SET_ENTITY_HEALTH, 4, "SET_ENTITY_HEALTH"},
    {GET_ENTITY_MAX_HEALTH, 1, "GET_ENTITY_MAX_HEALTH"},
};

// The index is a function-local static, so it is built once, on first use, from all three tables.
// A hash that appears in more than one table keeps the last entry written: vehicles over cameras
// over this file's natives.
const NativeInfo* findNative(std::uint64_t hash) {
    static const std::unordered_map<std::uint64_t, const NativeInfo*> index = [] {
        std::unordered_map<std::uint64_t, const NativeInfo*> m;
        for (const NativeInfo& n : kNatives) m[n.hash] = &n;
        for (std::size_t i = 0; i < detail::kCameraNativeCount; ++i)
            m[detail::kCameraNatives[i].hash] = &detail::kCameraNatives[i];
        for (std::size_t i = 0; i < detail::kVehicleNativeCount; ++i)
            m[detail::kVehicleNatives[i].hash] = &detail::kVehicleNatives[i];
        return m;
    }();
    auto it = index.find(hash);
    return it == index.end() ? nullptr : it->second;
}

// Look-ups over the game's data, built once.
struct GameIndex {
    // Key example: collection hash 0x1 and overlay hash 0x2 give 0x0000000100000002.
    std::unordered_map<std::uint64_t, int> tattooZones; // collection hash << 32 | overlay hash
    // Keyed by the weapon hash the table carries, pointing into the static table.
    std::unordered_map<std::uint32_t, const data::WeaponInfo*> weapons;
    std::unordered_map<std::uint32_t, std::string> componentNames;
    std::unordered_set<std::uint64_t> weaponComponents; // weapon hash << 32 | component hash
    // Each weapon's compatible components, in the table's order, which fitDefaultComponents walks.
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> componentsOf;
    // Holds the base type and each special-rounds variant, each with the largest maxAmmo of any
    // weapon that shares the type.
    std::unordered_map<std::uint32_t, int> ammoMax; // by ammunition type, special rounds included
};

// A Mk II magazine of special rounds draws on a pool of its own: the weapon's type with the rounds' name.
constexpr const char* kSpecialRounds[] = {"TRACER", "INCENDIARY",  "ARMORPIERCING",
                                          "FMJ",    "HOLLOWPOINT", "EXPLOSIVE"};

const GameIndex& gameIndex();

// Writes "0x" and 16 upper-case hex digits. Failure messages use it for unknown hashes, and
// weaponName and componentName fall back to it.
std::string hex(std::uint64_t value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%016llX", static_cast<unsigned long long>(value));
    return buf;
}

// The longest text component the game keeps. ADD_TEXT_STRING reports a longer one and keeps only
// this many bytes of it.
constexpr std::size_t kMaxTextComponent = 99;
// A letter of the menu's font (0) at text scale 1, in fractions of a 16:9 screen's width; the heading font
// (1) has narrower letters.
constexpr float kMenuLetterWidth = 0.0265f;
// The heading letter is about 0.57 of a menu letter, and a wide heading letter is about 0.59 of
// one.
constexpr float kHeadingLetterWidth = 0.0150f;
// Its widest letters take the full 20 pixels of the 1280-pixel canvas a letter is given room for.
constexpr float kHeadingWideLetterWidth = 20.0f / 1280;

bool continues(char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so masking the top two bits leaves 0x80.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// UTF-8 letters: every byte but the continuation bytes.
std::size_t letterCount(const std::string& text) {
    // Counts lead bytes only: "é", stored as two bytes, counts as one letter.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !continues(c); }));
}

// Bytes of the first `letters` letters of text, all of it when it has fewer.
std::size_t lettersBytes(const std::string& text, int letters) {
    // Each pass moves past one lead byte and its continuation bytes. Example: "héllo" with 2
    // letters gives 3 bytes (h, then é's two bytes). A count of 0 gives 0. A negative count never
    // matches, so it gives the whole text.
    std::size_t at = 0;
    for (int n = 0; at < text.size(); ++n) {
        if (n == letters) return at;
        ++at;
        while (at < text.size() && continues(text[at])) ++at;
    }
    return at;
}

// What the game shows of a text: "~r~", "~n~", "~INPUT_JUMP~" and every other run from a '~' to the next are
// formatting codes (a colour, a line break, a button), never shown; a '~' with no partner hides the rest.
std::string shownByGame(const std::string& text) {
    // Trace of "a~r~b~c": "a" is kept, "~r~" is skipped, and "b" is kept. The '~' before "c" has
    // no partner, so the rest is hidden and the result is "ab".
    std::string shown;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t code = text.find('~', at);
        shown.append(text, at, code == std::string::npos ? std::string::npos : code - at);
        if (code == std::string::npos) break;
        const std::size_t end = text.find('~', code + 1);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return shown;
}

const char* cstr(std::uint64_t slot) {
    // A string or pointer argument's slot holds the address. A 0 slot gives null, which every
    // caller tests before use.
    return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(slot));
}
template <class T> T* ptr(std::uint64_t slot) {
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(slot));
}

std::uint32_t packColour(int r, int g, int b, int a) {
    // Each channel is clamped to 0–255 and packed with red in the top byte and alpha in the low
    // byte: (255, 0, 0, 128) gives 0xFF000080.
    auto c = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
    return c(r) << 24 | c(g) << 16 | c(b) << 8 | c(a);
}

// Components that exclude each other on one weapon, as the game fits them.
std::string componentGroup(const std::string& name) {
    // The name is matched upper-cased and the tests run in order, so the first match wins: a name
    // holding both "_CLIP_" and "_SCOPE" counts as a clip. A name matching none forms a group of
    // its own and displaces only itself.
    std::string upper = name;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (upper.find("_CLIP_") != std::string::npos) return "clip";
    if (upper.find("_SCOPE") != std::string::npos) return "scope";
    if (upper.find("_SUPP") != std::string::npos) return "supp";
    if (upper.find("_FLSH") != std::string::npos) return "flash";
    if (upper.find("GRIP") != std::string::npos) return "grip";
    if (upper.find("VARMOD") != std::string::npos) return "varmod";
    // A Mk II wears one camo, and a pistol one more on its slide.
    if (upper.find("_CAMO") != std::string::npos) return upper.ends_with("_SLIDE") ? "camo-slide" : "camo";
    return upper;
}

const GameIndex& gameIndex() {
    // A function-local static, so the tables are indexed once, on the first query.
    static const GameIndex index = [] {
        GameIndex g;
        for (std::size_t i = 0; i < data::kTattooOverlayCount; ++i) {
            const data::TattooOverlay& t = data::kTattooOverlays[i];
            // Tattoo tables list names, which are hashed here so lookups can use the hashes that
            // natives receive.
            g.tattooZones.emplace(std::uint64_t{joaat(t.collection)} << 32 | joaat(t.overlay), t.zone);
        }
        for (std::size_t i = 0; i < data::kWeaponCount; ++i) {
            const data::WeaponInfo& w = data::kWeapons[i];
            g.weapons[w.hash] = &w;
            // A weapon with an empty ammunition type gets no pool entries.
            if (*w.ammoType == '\0') continue;
            const std::string type = w.ammoType;
            for (const std::string& name :
                 {type, type + "_TRACER", type + "_INCENDIARY", type + "_ARMORPIERCING", type + "_FMJ",
                  type + "_HOLLOWPOINT", type + "_EXPLOSIVE"}) {
                // operator[] starts an unseen type at 0, so the loop keeps the largest maxAmmo
                // among weapons that share a type. Every special-rounds pool gets the same limit
                // as its base type.
                int& max = g.ammoMax[joaat(name)];
                max = std::max(max, w.maxAmmo);
            }
        }
        for (std::size_t i = 0; i < data::kWeaponComponentCount; ++i) {
            const data::WeaponComponentInfo& c = data::kWeaponComponents[i];
            // Component entries name their weapon by string, hashed here, but carry the
            // component's hash ready-made.
            const std::uint32_t weapon = joaat(c.weapon);
            g.componentNames[c.hash] = c.component;
            g.weaponComponents.insert(std::uint64_t{weapon} << 32 | c.hash);
            g.componentsOf[weapon].push_back(c.hash);
        }
        return g;
    }();
    return index;
}

} // namespace

// Table models count as valid and in the image. The ModelInfo fields after those two keep their
// defaults.
World::World() {
    for (std::size_t i = 0; i < data::kPedModelCount; ++i) {
        const data::PedModel& m = data::kPedModels[i];
        models[m.hash] = ModelInfo{m.name, m.human, true, true};
    }
    // By default a failure is printed and the process aborts. Game's destructor replaces this
    // handler, and so can a caller who wants to collect failures instead.
    onError = [](const std::string& message) {
        std::fprintf(stderr, "simulator: %s\n", message.c_str());
        std::abort();
    };
    // A player ped exists from construction on, so PLAYER_PED_ID never answers 0.
    spawnPlayer(joaat("player_zero"));
}

void World::installAddonModels() {
    // Each added model is keyed by its name's hash and replaces any table model with the same
    // hash.
    for (const AddonModel& m : kAddonModels)
        models[joaat(m.name)] = ModelInfo{m.name, m.human, true, m.inImage, m.ped, m.loads};
}

void World::fail(const std::string& message) {
    // Every failure is kept in errors before the handler runs. A handler that returns lets the
    // calling handler go on with its fallback answer.
    errors.push_back(message);
    if (onError) onError(message);
}

std::uint32_t World::modelHash(const std::string& name) const {
    return joaat(name);
}

bool World::isFreemode(std::uint32_t model) const {
    return model == joaat("mp_f_freemode_01") || model == joaat("mp_m_freemode_01");
}

int World::drawableCount(std::uint32_t model, int component) const {
    // Only components 0 to 11 exist. A non-human model has drawables only in components 0 and 4,
    // one to three each. A human model has one to five in the listed components and zero to two in
    // the rest, so those may have none.
    if (component < 0 || component > 11) return 0;
    if (isFreemode(model)) return kFreemodeDrawables[static_cast<std::size_t>(component)];
    auto it = models.find(model);
    if (it == models.end()) return 0;
    const std::uint32_t r = mix(model, static_cast<std::uint32_t>(component));
    if (!it->second.human) return component == 0 || component == 4 ? 1 + static_cast<int>(r % 3) : 0;
    switch (component) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 6:
    case 8:
    case 11: return 1 + static_cast<int>(r % 5);
    default: return static_cast<int>(r % 3);
    }
}

int World::textureCount(std::uint32_t model, int component, int drawable) const {
    // Any existing drawable has one to five textures. The +40 offset keeps the texture hash inputs
    // apart from the drawable ones for the same component.
    if (drawable < 0 || drawable >= drawableCount(model, component)) return 0;
    return 1 + static_cast<int>(mix(model, static_cast<std::uint32_t>(component) + 40u,
                                    static_cast<std::uint32_t>(drawable)) %
                                5);
}

int World::propCount(std::uint32_t model, int prop) const {
    // Props 0 to 9 exist. An unknown or non-human model has none. Other human models have zero to
    // four drawables in props 0, 1, 2 and 6 only.
    if (prop < 0 || prop > 9) return 0;
    if (isFreemode(model)) return kFreemodePropDrawables[static_cast<std::size_t>(prop)];
    auto it = models.find(model);
    if (it == models.end() || !it->second.human) return 0;
    if (prop != 0 && prop != 1 && prop != 2 && prop != 6) return 0;
    return static_cast<int>(mix(model, static_cast<std::uint32_t>(prop) + 100u) % 5);
}

int World::propTextureCount(std::uint32_t model, int prop, int drawable) const {
    // Any existing prop drawable has one to four textures; the +200 offset keeps these hash inputs
    // apart from the prop counts.
    if (drawable < 0 || drawable >= propCount(model, prop)) return 0;
    return 1 +
           static_cast<int>(
               mix(model, static_cast<std::uint32_t>(prop) + 200u, static_cast<std::uint32_t>(drawable)) % 4);
}

bool World::hasComponentVariation(std::uint32_t model, int component, int drawable, int texture) const {
    // Checks the texture only after the drawable is in range, because textureCount depends on it.
    return drawable >= 0 && drawable < drawableCount(model, component) && texture >= 0 &&
           texture < textureCount(model, component, drawable);
}

bool World::isParentHead(int id) const {
    // A parent head is an id inside [first, first + count) of any parent type.
    for (std::size_t type = 0; type < parentCounts.size(); ++type)
        if (id >= parentFirstIds[type] && id < parentFirstIds[type] + parentCounts[type]) return true;
    return false;
}

void World::outOfRange(const std::string& what) {
    valuesOutOfRange.push_back(what);
}

void World::checkUnit(const char* what, float value, float low) {
    // The negated test also catches NaN, which fails every comparison. Values outside [low, 1] are
    // recorded, not failed, so the call goes on.
    if (!(value >= low && value <= 1.0f)) outOfRange(std::string(what) + " " + std::to_string(value));
}

std::int32_t World::spawnPlayer(std::uint32_t model, std::int32_t handle) {
    // The new ped stands where the old one stood, facing the same way; the first stands on a terrace, turned
    // away from every axis so that a heading left out or taken the wrong way round shows.
    Vec3 position{-813.6f, 179.5f, 76.7f};
    float heading = 111.0f;
    // Reads the current player before it is erased, so the replacement takes its place and
    // heading.
    if (auto old = peds.find(playerPed); old != peds.end()) {
        position = old->second.position;
        heading = old->second.heading;
    }
    if (playerPed != 0) {
        leaveVehicle(playerPed); // the new ped is on foot: the seat is free
        peds.erase(playerPed);
    }
    // The old player is already erased, so the new ped may reuse its handle. A handle still held
    // by another ped or an object is refused with a failure, and a fresh handle is taken.
    if (handle != 0 && (peds.count(handle) != 0 || objects.count(handle) != 0)) {
        fail("a handle still in use given to a new ped");
        handle = 0;
    }
    playerPed = makePed(model, handle);
    peds.at(playerPed).position = position;
    peds.at(playerPed).heading = heading;
    return playerPed;
}

std::int32_t World::makePed(std::uint32_t model, std::int32_t handle) {
    Ped ped;
    // Handle 0 asks for the next free number. The counter is shared with weapon objects, so peds
    // and objects never collide on fresh handles.
    ped.handle = handle != 0 ? handle : nextHandle_++;
    ped.model = model;
    auto it = models.find(model);
    // A model missing from the models table counts as human.
    ped.human = it == models.end() ? true : it->second.human;
    // People have 200; an animal has its kind's own, so that a share of it is not the same number.
    ped.maxHealth = ped.human ? 200 : 100 + 50 * static_cast<int>(mix(model, 0xA11) % 5);
    ped.health = ped.maxHealth;
    ped.armour = 0;
    // -1 marks an empty prop slot; components start at 0.
    ped.propDrawable.fill(-1);
    ped.propTexture.fill(-1);
    peds[ped.handle] = ped;
    return ped.handle;
}

std::int32_t World::switchCharacter(const std::string& protagonist) {
    const std::uint32_t model = joaat(protagonist);
    std::int32_t target = 0;
    // An existing ped of that model, other than the current player, is reused, and the last match
    // the loop sees wins. Otherwise a new ped is made with a fresh handle.
    for (const auto& [handle, ped] : peds)
        if (handle != playerPed && ped.model == model) target = handle;
    if (target == 0) target = makePed(model, 0);
    // The ped switched to is alive and free; the one left behind stays where it was.
    playerPed = target;
    deadFramesLeft = 0;
    arrestFramesLeft = 0;
    return target;
}

bool World::isKnownWeapon(std::uint32_t weapon) const {
    return gameIndex().weapons.count(weapon) != 0;
}

int World::weaponTints(std::uint32_t weapon) const {
    auto it = gameIndex().weapons.find(weapon);
    // An unknown weapon has 0 tints, so any tint index for it is out of range.
    return it == gameIndex().weapons.end() ? 0 : it->second->tints;
}

int World::weaponMaxAmmo(std::uint32_t weapon) const {
    auto it = gameIndex().weapons.find(weapon);
    return it == gameIndex().weapons.end() ? 0 : it->second->maxAmmo;
}

std::string World::weaponName(std::uint32_t weapon) const {
    auto it = gameIndex().weapons.find(weapon);
    // An unknown weapon is named by its hash in hex, so failure messages stay readable.
    return it == gameIndex().weapons.end() ? hex(weapon) : std::string(it->second->name);
}

std::string World::componentName(std::uint32_t component) const {
    auto it = gameIndex().componentNames.find(component);
    return it == gameIndex().componentNames.end() ? hex(component) : it->second;
}

bool World::weaponHasComponent(std::uint32_t weapon, std::uint32_t component) const {
    // Uses the same packing as the index: the weapon in the high 32 bits and the component in the
    // low.
    return gameIndex().weaponComponents.count(std::uint64_t{weapon} << 32 | component) != 0;
}

void World::fitComponent(std::uint32_t weapon, WeaponState& state, std::uint32_t component) {
    // Every fitted component in the new one's group is removed together with its camo colour, and
    // then the new one is inserted. Fitting an extended clip therefore removes a fitted _CLIP_01,
    // and refitting the same camo resets its colour.
    const std::string group = componentGroup(componentName(component));
    for (auto it = state.components.begin(); it != state.components.end();) {
        if (componentGroup(componentName(*it)) == group) {
            state.camoColours.erase(*it); // a camo fitted again starts in the first colour
            it = state.components.erase(it);
        } else {
            ++it;
        }
    }
    (void)weapon;
    state.components.insert(component);
}

void World::fitDefaultComponents(std::uint32_t weapon, WeaponState& state) {
    auto list = gameIndex().componentsOf.find(weapon);
    if (list == gameIndex().componentsOf.end()) return;
    for (std::uint32_t component : list->second) {
        std::string upper = componentName(component);
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        // "_CLIP_01" is exactly 8 characters, so the size test requires something before it.
        const bool standardClip = upper.size() > 8 && upper.ends_with("_CLIP_01");
        const bool baseVariant = upper.ends_with("_VARMOD_BASE");
        // Besides standard clips and base variants, the two sniper rifles come with the large
        // scope fitted.
        const bool sniperScope =
            upper == "COMPONENT_AT_SCOPE_LARGE" &&
            (weapon == joaat("WEAPON_SNIPERRIFLE") || weapon == joaat("WEAPON_HEAVYSNIPER"));
        if (standardClip || baseVariant || sniperScope) fitComponent(weapon, state, component);
    }
}

void World::giveWeapon(Ped& ped, std::uint32_t weapon, int ammo) {
    // try_emplace keeps the components of a weapon already owned; only a newly added weapon gets
    // its default components.
    auto [it, inserted] = ped.weapons.try_emplace(weapon);
    if (inserted) fitDefaultComponents(weapon, it->second);
    const std::uint32_t type = ammoTypeOf(ped, weapon);
    // No more than the game holds of the type.
    if (type != 0) ped.ammo[type] = ammo < 0 ? ammoTypeMax(type) : std::min(ammo, ammoTypeMax(type));
}

std::uint32_t World::baseAmmoType(std::uint32_t weapon) const {
    auto it = gameIndex().weapons.find(weapon);
    if (it == gameIndex().weapons.end() || *it->second->ammoType == '\0') return 0;
    return joaat(it->second->ammoType);
}

std::uint32_t World::ammoTypeOf(const Ped& ped, std::uint32_t weapon) const {
    auto info = gameIndex().weapons.find(weapon);
    // Weapons unknown to the index, or with no ammunition type, use none (0), which every pool
    // helper ignores.
    if (info == gameIndex().weapons.end() || *info->second->ammoType == '\0') return 0;
    const std::string base = info->second->ammoType;
    auto owned = ped.weapons.find(weapon);
    if (owned != ped.weapons.end()) {
        // A fitted special-rounds clip moves the weapon to its own pool. With base type T and a
        // component ending in "_CLIP_FMJ", the weapon draws on T_FMJ; otherwise it uses T.
        for (std::uint32_t component : owned->second.components) {
            const std::string name = componentName(component);
            for (const char* rounds : kSpecialRounds)
                if (name.ends_with(std::string("_CLIP_") + rounds)) return joaat(base + "_" + rounds);
        }
    }
    return joaat(base);
}

int World::ammoTypeMax(std::uint32_t type) const {
    auto it = gameIndex().ammoMax.find(type);
    // An unknown type has maximum 0. addAmmo then leaves totals uncapped, while setPool clamps
    // them to 0.
    return it == gameIndex().ammoMax.end() ? 0 : it->second;
}

int World::pool(const Ped& ped, std::uint32_t type) const {
    auto it = ped.ammo.find(type);
    // Type 0 always reads as empty, as does a type the ped has no entry for.
    return type == 0 || it == ped.ammo.end() ? 0 : it->second;
}

int World::ammoIn(const Ped& ped, std::uint32_t weapon) const {
    // A weapon the ped does not own holds nothing, even when the pool for its type has rounds.
    return ped.weapons.count(weapon) ? pool(ped, ammoTypeOf(ped, weapon)) : 0;
}

std::uint32_t World::weaponModel(std::uint32_t weapon) const {
    auto it = gameIndex().weapons.find(weapon);
    return it == gameIndex().weapons.end() || *it->second->objectModel == '\0'
               ? 0
               : joaat(it->second->objectModel);
}

// Gives add up to the type's maximum, never taking away what the pool holds beyond it.
void World::addAmmo(Ped& ped, std::uint32_t type, long long rounds) {
    if (type == 0) return;
    const int had = pool(ped, type);
    // long long keeps large or negative gives from overflowing before the clamp.
    long long total = had + rounds;
    const int max = ammoTypeMax(type);
    // The cap is the larger of the maximum and what was held. With max 250: 100 plus 200 gives
    // 250, while a held 300 plus 20 stays 300. Negative rounds can lower the pool, down to 0.
    if (max > 0) total = std::min<long long>(total, std::max(max, had));
    ped.ammo[type] = static_cast<int>(std::clamp<long long>(total, 0, 0x7FFFFFFF));
}

void World::setPool(Ped& ped, std::uint32_t type, long long rounds) {
    if (type == 0) return;
    // Unlike addAmmo, this replaces the pool and clamps to [0, max], so an unknown type (max 0)
    // always ends at 0.
    ped.ammo[type] = static_cast<int>(std::clamp<long long>(rounds, 0, ammoTypeMax(type)));
}

std::int32_t World::objectHandle() {
    // Handles freed by clean-up are reused, oldest first, before the shared counter grows.
    if (freedObjectHandles_.empty()) return nextHandle_++;
    const std::int32_t handle = freedObjectHandles_.front();
    freedObjectHandles_.erase(freedObjectHandles_.begin());
    return handle;
}

std::int32_t World::placeWeaponObject(std::uint32_t weapon, int ammo) {
    // The object is stamped with the current frame, from which cleanUpWeaponObjects counts its
    // age. It gets the weapon's default components, not a ped's fitted ones.
    WeaponObject o{objectHandle(), weapon, weaponModel(weapon), WeaponState{}, ammo, true, frameNumber};
    fitDefaultComponents(weapon, o.state);
    objects[o.handle] = o;
    return o.handle;
}

void World::giveCollectedWeapons(Ped& ped) {
    for (const CollectedWeapon& c : kCollectedWeapons) {
        const std::uint32_t weapon = joaat(c.weapon);
        // giveWeapon sets the pool outright, so each entry's ammo replaces what the pool held.
        giveWeapon(ped, weapon, c.ammo);
        WeaponState& state = ped.weapons.at(weapon);
        state.tint = c.tint;
        // The finish is fitted as a component and displaces any other in its group. A camo colour
        // is kept only for an entry that has a finish.
        if (c.finish != nullptr) fitComponent(weapon, state, joaat(c.finish));
        if (c.finish != nullptr && c.camoColour >= 0) state.camoColours[joaat(c.finish)] = c.camoColour;
    }
}

// What the give natives do. The game gives a ped each weapon once: a give of one it has adds the ammunition
// to what it has, up to the weapon's maximum (never below what it had).
void World::giveByNative(Ped& ped, std::uint32_t weapon, int ammo) {
    auto [it, inserted] = ped.weapons.try_emplace(weapon);
    if (inserted) fitDefaultComponents(weapon, it->second);
    const std::uint32_t type = ammoTypeOf(ped, weapon);
    // A negative ammo adds the type's maximum, which addAmmo then caps as usual.
    addAmmo(ped, type, ammo < 0 ? ammoTypeMax(type) : ammo);
}

void World::cleanUpWeaponObjects() {
    // A setting of 0 or less turns clean-up off.
    if (weaponObjectCleanupFrames <= 0) return;
    std::erase_if(objects, [&](const auto& entry) {
        const bool old =
            frameNumber >= entry.second.droppedAt + static_cast<std::uint64_t>(weaponObjectCleanupFrames);
        // The handle goes back to the free list, so the next weapon object takes it.
        if (old) freedObjectHandles_.push_back(entry.first);
        return old;
    });
}

std::string World::headOverlayName(int id) const {
    // Ids outside 0–12 give an empty name.
    return id >= 0 && id < 13 ? kOverlayNames[static_cast<std::size_t>(id)] : "";
}

int World::zoneOf(std::uint32_t collection, std::uint32_t overlay) const {
    auto it = gameIndex().tattooZones.find(std::uint64_t{collection} << 32 | overlay);
    // 7 is the answer for a pair missing from the table; ADD_PED_DECORATION treats that answer as
    // unknown.
    return it == gameIndex().tattooZones.end() ? 7 : it->second;
}

float World::textWidthOf(const std::string& text, float scale, int font) const {
    // The heading font (1) is narrower than the menu's font (0).
    if (font != 1) return textWidthOf(letterCount(text), scale);
    float letters = 0;
    for (char c : text) {
        if (continues(c)) continue;
        const bool wide = c == 'M' || c == 'W' || c == 'm' || c == 'w';
        // Each heading letter counts as a fraction of a menu letter: "Mw" gives about 2 × 0.59 =
        // 1.18 menu letters, and "Ab" about 2 × 0.57 = 1.13.
        letters += (wide ? kHeadingWideLetterWidth : kHeadingLetterWidth) / kMenuLetterWidth;
    }
    return textWidthOf(1, scale) * letters;
}

float World::textWidthOf(std::size_t characters, float scale) const {
    // Text is sized by the screen's height: a wider screen gives it a smaller part of the width. A ratio
    // the game could not draw at is taken as 16:9.
    constexpr float kWide = 16.0f / 9.0f;
    const bool drawable = std::isfinite(aspectRatio) && aspectRatio > 0.1f;
    // Example: at scale 0.5 on 16:9, each letter takes 0.01325 of the width. At a 21:9 ratio
    // (about 2.33), it takes about 0.0101. A NaN or tiny ratio uses the 16:9 width.
    const float charWidth = kMenuLetterWidth * scale * (drawable ? kWide / aspectRatio : 1.0f);
    return static_cast<float>(characters) * charWidth;
}

bool World::playerHeldDown() const {
    // True while the player lies dead or is being arrested. Weapon handling and dropping check it.
    return deadFramesLeft > 0 || arrestFramesLeft > 0;
}

ArrestPhase World::arrestPhase() const {
    if (arrestFramesLeft <= 0) return ArrestPhase::None;
    // Example: with bustedScreenFrames 60 and a bust at the end, the player is HandsUp while more
    // than 60 frames remain and Busted for the last 60. Without a bust, the whole arrest is
    // HandsUp.
    return arrestEndsInBust && arrestFramesLeft <= bustedScreenFrames ? ArrestPhase::Busted
                                                                      : ArrestPhase::HandsUp;
}

bool World::canTakeWeapons(const Ped& ped) const {
    // The game hands nothing to an animal, nor to a player lying dead or being cuffed: the weapon is lost.
    return ped.human && !(ped.handle == playerPed && playerHeldDown());
}

Ped* World::pedOf(std::uint64_t handle) {
    // The handle comes from the slot's low bits through argInt. An unknown handle gives null,
    // which every handler checks.
    auto it = peds.find(argInt(handle));
    return it == peds.end() ? nullptr : &it->second;
}

void World::beginFrame(std::uint32_t frameMs) {
    // Both advance by frameMs: clock drives script waits and advanceMs, and gameTimer answers
    // GET_GAME_TIMER.
    clock += frameMs;
    gameTimer += frameMs;
    ++frameNumber;
    frame = Frame{};
    // Disabling lasts only one frame, so a script must disable its controls again every frame.
    disabledControls.clear();
    // The respawned player is whole again.
    if (deadFramesLeft > 0 && --deadFramesLeft == 0 && peds.count(playerPed))
        player().health = player().maxHealth;
    if (arrestFramesLeft > 0) --arrestFramesLeft;
    // A fall that runs out lands the player and then kills it, and counts one fall death.
    if (fallFramesLeft > 0 && --fallFramesLeft == 0) {
        landPlayer();
        killPlayer();
        ++fallDeaths;
    }
    // The on-screen keyboard's editing time counts down only while it is shown and undecided.
    if (keyboardShown && keyboardStatus == 0 && keyboardFramesLeft > 0) --keyboardFramesLeft;
    cleanUpWeaponObjects();
}

void World::endFrame() {
    // The game acts on its pause controls after the scripts of the frame had their chance to disable them.
    for (int pause : {199, 200}) {
        // A pause control opens the pause menu if it is held or was just released, unless it was
        // disabled this frame, the on-screen keyboard is up, or the menu is already open. Each
        // opening is counted.
        const bool used = heldControls.count(pause) != 0 || releasedThisFrame.count(pause) != 0;
        if (used && disabledControls.count(pause) == 0 && !keyboardOnScreen() && !pauseMenuActive) {
            pauseMenuActive = true;
            ++pauseMenuOpenings;
        }
    }
    lastFrame = std::move(frame);
    frame = Frame{};
    // Clearing here ensures a release is seen in one frame only.
    releasedThisFrame.clear();
}

void World::nativeInit(std::uint64_t hash) {
    // Calls must run init, pushes, then call. A second init without a call reports a failure but
    // still starts the new call.
    if (inCall_)
        fail("nativeInit(" + hex(hash) + ") while the call of " + hex(pendingHash_) + " was not made");
    pendingHash_ = hash;
    pendingArgs_.clear();
    inCall_ = true;
}

void World::nativePush(std::uint64_t value) {
    // A push without init is reported but still appended.
    if (!inCall_) fail("nativePush64 without nativeInit");
    pendingArgs_.push_back(value);
}

std::uint64_t* World::nativeCall() {
    if (!inCall_) fail("nativeCall without nativeInit");
    inCall_ = false;
    const NativeInfo* info = findNative(pendingHash_);
    // An unknown hash is reported and answers 0, without being counted, recorded or dispatched.
    if (info == nullptr) {
        fail("unknown native " + hex(pendingHash_));
        result_[0] = 0;
        return result_.data();
    }
    // A wrong argument count is reported, but the call is still dispatched; missing arguments read
    // as 0.
    if (static_cast<int>(pendingArgs_.size()) != info->args) {
        fail(std::string(info->name) + " called with " + std::to_string(pendingArgs_.size()) +
             " arguments, takes " + std::to_string(info->args));
    }
    // The injection fires once: it is cleared before the throw, and the throw comes before the
    // call is counted or recorded.
    if (throwOnNative != 0 && throwOnNative == pendingHash_) {
        throwOnNative = 0;
        throw std::runtime_error("a failure injected by the test");
    }
    ++callCounts[pendingHash_];
    if (recordCalls) frame.calls.push_back(NativeCall{pendingHash_, pendingArgs_});
    // The keyboard's result text is valid only until the next native call.
    if (pendingHash_ != GET_ONSCREEN_KEYBOARD_RESULT && !keyboardResultBuffer_.empty())
        std::fill(keyboardResultBuffer_.begin(), keyboardResultBuffer_.end() - 1, '#');
    // The index of the entry just recorded. The result is written back into that entry after
    // dispatch, and the bounds check keeps the write inside the list.
    const std::size_t recorded = frame.calls.size();
    // The caller gets a pointer to result_, so handlers can leave values in its later slots beside
    // the main answer, and the frame records them too.
    result_[0] = dispatch(pendingHash_, pendingArgs_);
    if (recordCalls && recorded > 0 && recorded <= frame.calls.size()) {
        frame.calls[recorded - 1].result = result_[0];
        frame.calls[recorded - 1].moreResults = {result_[1], result_[2]};
    }
    return result_.data();
}

std::uint64_t World::dispatch(std::uint64_t hash, const std::vector<std::uint64_t>& a) {
    // An argument past the pushed ones reads as 0, so a short call yields default answers instead
    // of reading past the vector.
    auto arg = [&](std::size_t i) -> std::uint64_t { return i < a.size() ? a[i] : 0; };
    switch (hash) {
    // ---- screen and text
    case GET_SCREEN_RESOLUTION:
        // The results go through the caller's pointers, and a null pointer is skipped.
        if (int* w = ptr<int>(arg(0))) *w = screenWidth;
        if (int* h = ptr<int>(arg(1))) *h = screenHeight;
        return 0;
    case GET_ASPECT_RATIO: return floatSlot(aspectRatio);
    case SET_TEXT_FONT: style_.font = argInt(arg(0)); return 0;
    // The scale comes from the second argument; the first is not read.
    case SET_TEXT_SCALE: style_.scale = argFloat(arg(1)); return 0;
    case SET_TEXT_COLOUR:
        style_.colour = packColour(argInt(arg(0)), argInt(arg(1)), argInt(arg(2)), argInt(arg(3)));
        return 0;
    case SET_TEXT_CENTRE: style_.centred = argU32(arg(0)) != 0; return 0;
    case SET_TEXT_DROPSHADOW:
    // Accepted and ignored: neither changes the recorded style.
    case SET_TEXT_EDGE: return 0;
    case BEGIN_TEXT_DISPLAY:
        textMode_ = TextMode::Draw;
        pendingText_.clear();
        return 0;
    case BEGIN_LINE_COUNT:
        textMode_ = TextMode::LineCount;
        pendingText_.clear();
        return 0;
    case BEGIN_FEED_POST: {
        // The game shows a notification's text through the "STRING" label: one component, whole.
        const char* label = cstr(arg(0));
        if (label == nullptr || std::string(label) != "STRING")
            fail("a notification under the label \"" + std::string(label ? label : "") +
                 "\", not \"STRING\"");
        textMode_ = TextMode::Notification;
        pendingText_.clear();
        notificationComponents_ = 0;
        return 0;
    }
    case ADD_TEXT_STRING:
        // Only in notification mode are components counted; a second one is reported.
        if (textMode_ == TextMode::Notification && ++notificationComponents_ > 1)
            fail("a notification split into several text components: \"STRING\" shows only the first");
        if (const char* s = cstr(arg(0))) {
            // The game keeps 99 characters of a component and drops the rest; counted here in bytes, the
            // stricter reading.
            const std::size_t length = std::strlen(s);
            if (length > kMaxTextComponent)
                fail("a text component of " + std::to_string(length) + " bytes: the game keeps " +
                     std::to_string(kMaxTextComponent));
            // The kept bytes may cut a UTF-8 letter in the middle, since the count is in bytes.
            pendingText_.append(s, std::min(length, kMaxTextComponent));
        }
        return 0;
    case END_TEXT_DISPLAY: {
        if (textMode_ != TextMode::Draw) fail("text drawn without BEGIN_TEXT_COMMAND_DISPLAY_TEXT");
        // The drawn text leaves out formatting codes. Font, scale, colour and centring come from
        // the style set since the last draw.
        TextDraw t{shownByGame(pendingText_), style_.font,     style_.scale, style_.colour, style_.centred,
                   argFloat(arg(0)),          argFloat(arg(1))};
        frame.texts.push_back(std::move(t));
        style_ = TextStyle{}; // the game resets the text style after each draw
        textMode_ = TextMode::None;
        return 0;
    }
    case END_LINE_COUNT: {
        if (textMode_ != TextMode::LineCount) fail("line count without its begin");
        // Lines at the text scale in force now (the game resets it after each draw); the game wraps at the
        // right edge of the screen.
        const float x = argFloat(arg(0));
        const float textWidth = textWidthOf(shownByGame(pendingText_), style_.scale, style_.font);
        // The room is at least 0.05, so text at or past the right edge does not divide by zero or
        // a negative number. Example: 40 letters at scale 0.35 on 16:9 are 0.371 wide; from x =
        // 0.8 the room is 0.2, giving ceil(1.855) = 2 lines. Even empty text gives 1.
        const float room = std::max(0.05f, 1.0f - x);
        textMode_ = TextMode::None;
        return static_cast<std::uint32_t>(std::max(1, static_cast<int>(std::ceil(textWidth / room))));
    }
    case CHARACTER_HEIGHT: return floatSlot(argFloat(arg(0)) * 0.0555f);
    case DRAW_RECT:
        frame.rects.push_back(
            RectDraw{argFloat(arg(0)), argFloat(arg(1)), argFloat(arg(2)), argFloat(arg(3)),
                     packColour(argInt(arg(4)), argInt(arg(5)), argInt(arg(6)), argInt(arg(7)))});
        return 0;
    case END_FEED_POST:
        if (textMode_ != TextMode::Notification) fail("notification without its begin");
        notifications.push_back(shownByGame(pendingText_));
        textMode_ = TextMode::None;
        // A posted notification answers 1 and adds the shown text to notifications.
        return 1;

    // ---- player and controls
    case PLAYER_ID: return static_cast<std::uint32_t>(playerIndex);
    case PLAYER_PED_ID: return static_cast<std::uint32_t>(playerPed);
    case SET_PLAYER_CONTROL:
        if (argInt(arg(0)) != playerIndex) fail("SET_PLAYER_CONTROL for another player");
        playerControl = argU32(arg(1)) != 0;
        playerControlFlags = argInt(arg(2));
        return 0;
    case IS_CONTROL_PRESSED:
        // Only control group 2 is answered. A control disabled this frame reads as not pressed,
        // while the IS_DISABLED_ variants below ignore disabling.
        return argInt(arg(0)) == 2 && heldControls.count(argInt(arg(1))) &&
                       !disabledControls.count(argInt(arg(1)))
                   ? 1
                   : 0;
    case IS_CONTROL_JUST_RELEASED:
        return argInt(arg(0)) == 2 && releasedThisFrame.count(argInt(arg(1))) &&
                       !disabledControls.count(argInt(arg(1)))
                   ? 1
                   : 0;
    case IS_DISABLED_CONTROL_PRESSED:
        return argInt(arg(0)) == 2 && heldControls.count(argInt(arg(1))) ? 1 : 0;
    case IS_DISABLED_CONTROL_JUST_RELEASED:
        return argInt(arg(0)) == 2 && releasedThisFrame.count(argInt(arg(1))) ? 1 : 0;
    case DISABLE_CONTROL_ACTION:
        // A control is disabled only when the third argument is nonzero.
        if (argU32(arg(2)) != 0) disabledControls.insert(argInt(arg(1)));
        return 0;
    case IS_PAUSE_MENU_ACTIVE: return pauseMenuActive ? 1 : 0;
    case IS_CUTSCENE_PLAYING: return cutscenePlaying ? 1 : 0;
    case IS_PLAYER_CONTROL_ON: return argInt(arg(0)) == playerIndex && playerHasControl() ? 1 : 0;
    case GET_GAME_TIMER: return gameTimer;
    case IS_USING_KEYBOARD_AND_MOUSE: return usingKeyboardAndMouse ? 1 : 0; // the group is not looked at
    case IS_PLAYER_BEING_ARRESTED: {
        // With the flag set it answers from the hands going up; without it only while the busted screen
        // shows.
        if (argInt(arg(0)) != playerIndex) return 0;
        const ArrestPhase phase = arrestPhase();
        return phase == ArrestPhase::Busted || (phase == ArrestPhase::HandsUp && argU32(arg(1)) != 0) ? 1 : 0;
    }

    // ---- entities and models
    case DOES_ENTITY_EXIST:
        // A handle exists if it names a ped, an object or a vehicle.
        return pedOf(arg(0)) != nullptr || objects.count(argInt(arg(0))) || vehicles.count(argInt(arg(0)))
                   ? 1
                   : 0;
    case GET_ENTITY_MODEL: {
        if (Ped* p = pedOf(arg(0))) return p->model;
        if (auto v = vehicles.find(argInt(arg(0))); v != vehicles.end()) return v->second.model;
        auto it = objects.find(argInt(arg(0)));
        return it == objects.end() ? 0 : it->second.model;
    }
    case GET_ENTITY_HEALTH: {
        Ped* p = pedOf(arg(0));
        return p ? static_cast<std::uint32_t>(p->health) : 0;
    }
    case GET_ENTITY_MAX_HEALTH: {
        Ped* p = pedOf(arg(0));
        return p ? static_cast<std::uint32_t>(p->maxHealth) : 0;
    }
    case SET_ENTITY_HEALTH:
        // Health is clamped to 0..maxHealth. IS_ENTITY_DEAD answers from deadFramesLeft, not from
        // health.
        if (Ped* p = pedOf(arg(0))) p->health = std::clamp(argInt(arg(1)), 0, p->maxHealth);
        return 0;
    case GET_PED_ARMOUR: {
        Ped* p = pedOf(arg(0));
        return p ? static_cast<std::uint32_t>(p->armour) : 0;
    }
    case SET_PED_ARMOUR:
        // The story players' maximum.
        if (Ped* p = pedOf(arg(0))) p->armour = std::clamp(argInt(arg(1)), 0, 100);
        return 0;
    // Only the player can read as dead, and only while its dead count runs.
    case IS_ENTITY_DEAD: return argInt(arg(0)) == playerPed && deadFramesLeft > 0 ? 1 : 0;
    case SET_ENTITY_VISIBLE: {
        auto it = objects.find(argInt(arg(0)));
        // Only weapon objects take visibility; a ped or vehicle handle does nothing.
        if (it != objects.end()) it->second.visible = argU32(arg(1)) != 0;
        return 0;
    }
    case IS_PED_HUMAN: {
        Ped* p = pedOf(arg(0));
        return p && p->human ? 1 : 0;
    }
    case GET_HASH_KEY: {
        const char* s = cstr(arg(0));
        return s ? joaat(s) : 0;
    }
    case IS_MODEL_VALID: {
        auto it = models.find(argU32(arg(0)));
        return it != models.end() && it->second.valid ? 1 : 0;
    }
    case IS_MODEL_IN_CDIMAGE: {
        auto it = models.find(argU32(arg(0)));
        return it != models.end() && it->second.valid && it->second.inImage ? 1 : 0;
    }
    case IS_MODEL_A_PED: {
        auto it = models.find(argU32(arg(0)));
        return it != models.end() && it->second.valid && it->second.ped ? 1 : 0;
    }
    case REQUEST_MODEL: {
        const std::uint32_t m = argU32(arg(0));
        // The frame of the first request is kept, and repeated requests do not restart the wait.
        if (!loadedModels.count(m) && !modelRequests.count(m)) modelRequests[m] = frameNumber;
        return 0;
    }
    case HAS_MODEL_LOADED: {
        const std::uint32_t m = argU32(arg(0));
        if (loadedModels.count(m)) return 1;
        auto it = modelRequests.find(m);
        auto info = models.find(m);
        // A model loads only if it is known, in the image and marked as loading, and
        // streamingFrames have passed since the first request. Example: requested at frame 10 with
        // 3 streaming frames, it answers 1 from frame 13. A model never requested never loads.
        if (it != modelRequests.end() && info != models.end() && info->second.inImage && info->second.loads &&
            frameNumber >= it->second + static_cast<std::uint64_t>(streamingFrames)) {
            loadedModels.insert(m);
            modelRequests.erase(it);
            return 1;
        }
        return 0;
    }
    case SET_MODEL_AS_NO_LONGER_NEEDED:
        // Dropping a model forgets both its loaded state and any request, so the next use must
        // request it again.
        loadedModels.erase(argU32(arg(0)));
        modelRequests.erase(argU32(arg(0)));
        return 0;
    case SET_PLAYER_MODEL: {
        const std::uint32_t m = argU32(arg(1));
        // The model must be loaded first; otherwise the call is reported and the player is kept.
        if (!loadedModels.count(m)) {
            fail("SET_PLAYER_MODEL with a model that is not loaded");
            return 0;
        }
        if (auto info = models.find(m); info != models.end() && !info->second.ped) {
            fail("SET_PLAYER_MODEL with a model that is not a ped: the game does not survive it");
            return 0;
        }
        // Read before spawnPlayer replaces the ped, since the new ped would always be on foot.
        const bool wasAirborne = player().posture.airborne();
        spawnPlayer(m); // a new ped: default clothing, no weapons, on foot
        afterModelChange(wasAirborne);
        ++modelChanges;
        if (!modelChangeKeepsPlayerDown) {
            deadFramesLeft = 0;
            arrestFramesLeft = 0;
        }
        return 0;
    }

    // ---- clothing
    case SET_PED_DEFAULT_COMPONENT_VARIATION:
        if (Ped* p = pedOf(arg(0))) {
            // Components return to drawable 0, texture 0 and palette 0, and every prop slot is
            // emptied.
            p->drawable.fill(0);
            p->texture.fill(0);
            p->palette.fill(0);
            p->propDrawable.fill(-1);
            p->propTexture.fill(-1);
        }
        return 0;
    case GET_PED_DRAWABLE_VARIATION: {
        Ped* p = pedOf(arg(0));
        const int c = argInt(arg(1));
        // A missing ped or a component outside 0–11 reads as 0.
        return p && c >= 0 && c < 12 ? static_cast<std::uint32_t>(p->drawable[static_cast<std::size_t>(c)])
                                     : 0;
    }
    case GET_PED_TEXTURE_VARIATION: {
        Ped* p = pedOf(arg(0));
        const int c = argInt(arg(1));
        return p && c >= 0 && c < 12 ? static_cast<std::uint32_t>(p->texture[static_cast<std::size_t>(c)])
                                     : 0;
    }
    case GET_PED_PALETTE_VARIATION: {
        Ped* p = pedOf(arg(0));
        const int c = argInt(arg(1));
        return p && c >= 0 && c < 12 ? static_cast<std::uint32_t>(p->palette[static_cast<std::size_t>(c)])
                                     : 0;
    }
    case SET_PED_COMPONENT_VARIATION: {
        Ped* p = pedOf(arg(0));
        const int c = argInt(arg(1)), d = argInt(arg(2)), t = argInt(arg(3));
        // A missing ped or an out-of-range component is ignored without a failure.
        if (!p || c < 0 || c >= 12) return 0;
        // A drawable or texture the model does not have (a look made with other clothing, a -1) crashes the
        // game.
        if (!hasComponentVariation(p->model, c, d, t)) {
            fail("SET_PED_COMPONENT_VARIATION(" + std::to_string(c) + ", " + std::to_string(d) + ", " +
                 std::to_string(t) + ") the model does not have: the game does not survive it");
            return 0;
        }
        p->drawable[static_cast<std::size_t>(c)] = d;
        p->texture[static_cast<std::size_t>(c)] = t;
        // The palette is stored without any check.
        p->palette[static_cast<std::size_t>(c)] = argInt(arg(4));
        return 0;
    }
    case IS_PED_COMPONENT_VARIATION_VALID: {
        Ped* p = pedOf(arg(0));
        return p && hasComponentVariation(p->model, argInt(arg(1)), argInt(arg(2)), argInt(arg(3))) ? 1 : 0;
    }
    case GET_PED_PROP_INDEX: {
        Ped* p = pedOf(arg(0));
        const int q = argInt(arg(1));
        // A missing ped or a slot outside 0–9 reads as -1, the same as an empty slot.
        return p && q >= 0 && q < 10
                   ? static_cast<std::uint32_t>(p->propDrawable[static_cast<std::size_t>(q)])
                   : 0xFFFFFFFFu;
    }
    case GET_PED_PROP_TEXTURE_INDEX: {
        Ped* p = pedOf(arg(0));
        const int q = argInt(arg(1));
        return p && q >= 0 && q < 10 ? static_cast<std::uint32_t>(p->propTexture[static_cast<std::size_t>(q)])
                                     : 0xFFFFFFFFu;
    }
    case CLEAR_PED_PROP:
        if (Ped* p = pedOf(arg(0)); p && argInt(arg(1)) >= 0 && argInt(arg(1)) < 10) {
            p->propDrawable[static_cast<std::size_t>(argInt(arg(1)))] = -1;
            p->propTexture[static_cast<std::size_t>(argInt(arg(1)))] = -1;
        }
        return 0;
    case SET_PED_PROP_INDEX: {
        Ped* p = pedOf(arg(0));
        const int q = argInt(arg(1)), d = argInt(arg(2)), t = argInt(arg(3));
        if (!p) return 0;
        // Any bad slot, drawable or texture is reported, and the ped's props stay unchanged.
        if (q < 0 || q >= 10 || d < 0 || d >= propCount(p->model, q) || t < 0 ||
            t >= propTextureCount(p->model, q, d)) {
            fail("SET_PED_PROP_INDEX(" + std::to_string(q) + ", " + std::to_string(d) + ", " +
                 std::to_string(t) + ") the model does not have: the game does not survive it");
            return 0;
        }
        p->propDrawable[static_cast<std::size_t>(q)] = d;
        p->propTexture[static_cast<std::size_t>(q)] = t;
        return 0;
    }
    case GET_NUMBER_OF_DRAWABLES: {
        Ped* p = pedOf(arg(0));
        return p ? static_cast<std::uint32_t>(drawableCount(p->model, argInt(arg(1)))) : 0;
    }
    case GET_NUMBER_OF_TEXTURES: {
        Ped* p = pedOf(arg(0));
        return p ? static_cast<std::uint32_t>(textureCount(p->model, argInt(arg(1)), argInt(arg(2)))) : 0;
    }
    case GET_NUMBER_OF_PROP_DRAWABLES: {
        Ped* p = pedOf(arg(0));
        return p ? static_cast<std::uint32_t>(propCount(p->model, argInt(arg(1)))) : 0;
    }
    case GET_NUMBER_OF_PROP_TEXTURES: {
        Ped* p = pedOf(arg(0));
        return p ? static_cast<std::uint32_t>(propTextureCount(p->model, argInt(arg(1)), argInt(arg(2)))) : 0;
    }

    // ---- head blend, features, hair, overlays
    case GET_PED_HEAD_BLEND_DATA: {
        Ped* p = pedOf(arg(0));
        auto* out = ptr<std::uint64_t>(arg(1));
        if (!p || !out) return 0;
        const HeadBlend& b = p->headBlend;
        // The caller's block holds ten 64-bit slots: six ints in the low 32 bits, three floats
        // packed by floatSlot, and the parent flag.
        out[0] = static_cast<std::uint32_t>(b.shape[0]);
        out[1] = static_cast<std::uint32_t>(b.shape[1]);
        out[2] = static_cast<std::uint32_t>(b.shape[2]);
        out[3] = static_cast<std::uint32_t>(b.skin[0]);
        out[4] = static_cast<std::uint32_t>(b.skin[1]);
        out[5] = static_cast<std::uint32_t>(b.skin[2]);
        out[6] = floatSlot(b.shapeMix);
        out[7] = floatSlot(b.skinMix);
        out[8] = floatSlot(b.thirdMix);
        out[9] = b.isParent ? 1 : 0;
        return 1;
    }
    case GET_HEAD_BLEND_FIRST_INDEX: {
        const int t = argInt(arg(0));
        // Parent types 0 to 3 are answered; any other type gives 0.
        return t >= 0 && t < 4 ? static_cast<std::uint32_t>(parentFirstIds[static_cast<std::size_t>(t)]) : 0;
    }
    case GET_HEAD_BLEND_NUM_HEADS: {
        const int t = argInt(arg(0));
        return t >= 0 && t < 4 ? static_cast<std::uint32_t>(parentCounts[static_cast<std::size_t>(t)]) : 0;
    }
    // std::lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    case ROUND: return static_cast<std::uint32_t>(static_cast<int>(std::lround(argFloat(arg(0)))));
    case SET_PED_HEAD_BLEND_DATA:
        if (Ped* p = pedOf(arg(0))) {
            // Only arguments 1, 2, 4 and 5 are checked as parent heads; the third shape and skin
            // (3 and 6) are skipped by i % 3.
            for (std::size_t i = 1; i <= 6; ++i)
                if (i % 3 != 0 && !isParentHead(argInt(arg(i))))
                    outOfRange("SET_PED_HEAD_BLEND_DATA head " + std::to_string(argInt(arg(i))));
            for (std::size_t i = 7; i <= 9; ++i)
                checkUnit("SET_PED_HEAD_BLEND_DATA mix", argFloat(arg(i)), 0.0f);
            HeadBlend& b = p->headBlend;
            for (std::size_t i = 0; i < 3; ++i) {
                b.shape[i] = argInt(arg(1 + i));
                b.skin[i] = argInt(arg(4 + i));
            }
            b.shapeMix = argFloat(arg(7));
            b.skinMix = argFloat(arg(8));
            b.thirdMix = argFloat(arg(9));
            b.isParent = argU32(arg(10)) != 0;
        }
        return 0;
    case UPDATE_PED_HEAD_BLEND_DATA:
        // The mixes are checked even when the ped does not exist.
        for (std::size_t i = 1; i <= 3; ++i)
            checkUnit("UPDATE_PED_HEAD_BLEND_DATA mix", argFloat(arg(i)), 0.0f);
        if (Ped* p = pedOf(arg(0))) {
            p->headBlend.shapeMix = argFloat(arg(1));
            p->headBlend.skinMix = argFloat(arg(2));
            p->headBlend.thirdMix = argFloat(arg(3));
        }
        return 0;
    case SET_PED_FACE_FEATURE:
        // Feature values must lie in [-1, 1]. The index must be 0–19, or the value is not stored.
        checkUnit("SET_PED_FACE_FEATURE", argFloat(arg(2)), -1.0f);
        if (Ped* p = pedOf(arg(0)); p && argInt(arg(1)) >= 0 && argInt(arg(1)) < 20)
            p->faceFeatures[static_cast<std::size_t>(argInt(arg(1)))] = argFloat(arg(2));
        return 0;
    case SET_PED_HAIR_TINT:
        for (std::size_t i = 1; i <= 2; ++i)
            if (argInt(arg(i)) < 0 || argInt(arg(i)) >= hairColourCount)
                outOfRange("SET_PED_HAIR_TINT colour " + std::to_string(argInt(arg(i))));
        if (Ped* p = pedOf(arg(0))) {
            p->hairColour = argInt(arg(1));
            p->highlightColour = argInt(arg(2));
        }
        return 0;
    case SET_EYE_COLOR:
        if (argInt(arg(1)) < 0 || argInt(arg(1)) >= kEyeColours)
            outOfRange("SET_HEAD_BLEND_EYE_COLOR " + std::to_string(argInt(arg(1))));
        if (Ped* p = pedOf(arg(0))) p->eyeColour = argInt(arg(1));
        return 0;
    case GET_PED_HEAD_OVERLAY: {
        Ped* p = pedOf(arg(0));
        const int id = argInt(arg(1));
        // A missing ped or an id outside 0–12 reads as 255.
        return p && id >= 0 && id < 13
                   ? static_cast<std::uint32_t>(p->overlays[static_cast<std::size_t>(id)].value)
                   : 255;
    }
    case SET_PED_HEAD_OVERLAY: {
        Ped* p = pedOf(arg(0));
        const int id = argInt(arg(1));
        const int value = argInt(arg(2));
        // 255 passes for any valid id. Out-of-range values are only recorded and are still stored
        // below when the id is 0–12.
        if (id < 0 || id >= 13 ||
            (value != 255 && (value < 0 || value >= kOverlayVariants[static_cast<std::size_t>(id)])))
            outOfRange("SET_PED_HEAD_OVERLAY(" + std::to_string(id) + ", " + std::to_string(value) + ")");
        checkUnit("SET_PED_HEAD_OVERLAY opacity", argFloat(arg(3)), 0.0f);
        if (p && id >= 0 && id < 13) {
            HeadOverlay& o = p->overlays[static_cast<std::size_t>(id)];
            o.value = value;
            o.opacity = argFloat(arg(3));
        }
        return 0;
    }
    case SET_PED_HEAD_OVERLAY_TINT: {
        Ped* p = pedOf(arg(0));
        const int id = argInt(arg(1));
        for (std::size_t i = 3; i <= 4; ++i)
            if (argInt(arg(i)) < 0 || argInt(arg(i)) >= hairColourCount)
                outOfRange("SET_PED_HEAD_OVERLAY_TINT colour " + std::to_string(argInt(arg(i))));
        if (p && id >= 0 && id < 13) {
            HeadOverlay& o = p->overlays[static_cast<std::size_t>(id)];
            o.colourType = argInt(arg(2));
            o.colour = argInt(arg(3));
            o.secondColour = argInt(arg(4));
        }
        return 0;
    }
    case GET_NUM_HAIR_TINTS: return static_cast<std::uint32_t>(hairColourCount);
    case GET_HEAD_OVERLAY_NUM: {
        const int id = argInt(arg(0));
        return id >= 0 && id < 13 ? static_cast<std::uint32_t>(kOverlayVariants[static_cast<std::size_t>(id)])
                                  : 0;
    }

    // ---- tattoos
    case GET_DECORATION_ZONE: return static_cast<std::uint32_t>(zoneOf(argU32(arg(0)), argU32(arg(1))));
    case CLEAR_PED_DECORATIONS:
        if (Ped* p = pedOf(arg(0))) p->decorations.clear();
        return 0;
    case ADD_PED_DECORATION:
        // A pair missing from the table is recorded, yet still added to the ped.
        if (zoneOf(argU32(arg(1)), argU32(arg(2))) == 7)
            outOfRange("ADD_PED_DECORATION_FROM_HASHES with a pair the game does not know: " +
                       hex(argU32(arg(1))) + " " + hex(argU32(arg(2))));
        // Decorations are appended without removing duplicates, so the same pair can appear twice.
        if (Ped* p = pedOf(arg(0))) p->decorations.emplace_back(argU32(arg(1)), argU32(arg(2)));
        return 0;

    // ---- weapons
    case HAS_PED_GOT_WEAPON: {
        Ped* p = pedOf(arg(0));
        return p && p->weapons.count(argU32(arg(1))) ? 1 : 0;
    }
    case GET_CURRENT_PED_WEAPON: {
        Ped* p = pedOf(arg(0));
        // A missing ped still writes the unarmed hash to the output but answers 0.
        if (auto* out = ptr<std::uint32_t>(arg(1))) *out = p ? p->currentWeapon : kUnarmed;
        return p ? 1 : 0;
    }
    case SET_CURRENT_PED_WEAPON: {
        Ped* p = pedOf(arg(0));
        const std::uint32_t w = argU32(arg(1));
        // The switch requires all of these: the weapon is owned or unarmed, is not listed in
        // weaponsNotHeld, and the hand accepts it. It must also differ from the current weapon, so
        // selecting the held weapon again keeps its equippedAt.
        if (p && (w == kUnarmed || p->weapons.count(w)) && !weaponsNotHeld.count(w) && !handRefuses(*p, w) &&
            p->currentWeapon != w) {
            p->currentWeapon = w;
            p->equippedAt = frameNumber;
        }
        return 0;
    }
    case GIVE_WEAPON_TO_PED: {
        Ped* p = pedOf(arg(0));
        const std::uint32_t w = argU32(arg(1));
        if (p && canTakeWeapons(*p) && isKnownWeapon(w) && w != kUnarmed) {
            giveByNative(*p, w, argInt(arg(2)));
            // A nonzero fifth argument also equips the weapon, under the same conditions as
            // SET_CURRENT_PED_WEAPON.
            if (argU32(arg(4)) != 0 && !weaponsNotHeld.count(w) && !handRefuses(*p, w) &&
                p->currentWeapon != w) {
                p->currentWeapon = w;
                p->equippedAt = frameNumber;
            }
        }
        return 0;
    }
    case GIVE_DELAYED_WEAPON_TO_PED: {
        Ped* p = pedOf(arg(0));
        const std::uint32_t w = argU32(arg(1));
        // The delayed give never equips the weapon.
        if (p && canTakeWeapons(*p) && isKnownWeapon(w) && w != kUnarmed) giveByNative(*p, w, argInt(arg(2)));
        return 0;
    }
    case REMOVE_WEAPON_FROM_PED: {
        Ped* p = pedOf(arg(0));
        const std::uint32_t w = argU32(arg(1));
        // erase returns the count removed. Only a removed weapon that was in hand leaves the ped
        // unarmed.
        if (p && p->weapons.erase(w) && p->currentWeapon == w) p->currentWeapon = kUnarmed;
        return 0;
    }
    case GET_MAX_AMMO: {
        const std::uint32_t w = argU32(arg(1));
        // An unknown weapon answers 0 and leaves the output untouched.
        if (!isKnownWeapon(w)) return 0;
        if (int* out = ptr<int>(arg(2))) *out = weaponMaxAmmo(w);
        return 1;
    }
    case GET_AMMO_IN_PED_WEAPON: {
        Ped* p = pedOf(arg(0));
        // Reads the pool of the weapon's current ammunition type, and 0 for a weapon not owned.
        return p ? static_cast<std::uint32_t>(ammoIn(*p, argU32(arg(1)))) : 0;
    }
    case GET_PED_AMMO_TYPE_FROM_WEAPON: {
        Ped* p = pedOf(arg(0));
        return p ? ammoTypeOf(*p, argU32(arg(1))) : 0;
    }
    case GET_PED_AMMO_BY_TYPE: {
        Ped* p = pedOf(arg(0));
        return p ? static_cast<std::uint32_t>(pool(*p, argU32(arg(1)))) : 0;
    }
    case SET_PED_AMMO_BY_TYPE:
        if (Ped* p = pedOf(arg(0))) setPool(*p, argU32(arg(1)), argInt(arg(2)));
        return 0;
    case SET_PED_AMMO:
        // Sets the pool of the weapon's current type, so a fitted special-rounds clip changes
        // which pool is set.
        if (Ped* p = pedOf(arg(0))) setPool(*p, ammoTypeOf(*p, argU32(arg(1))), argInt(arg(2)));
        return 0;
    case ADD_AMMO_TO_PED:
        if (Ped* p = pedOf(arg(0))) addAmmo(*p, ammoTypeOf(*p, argU32(arg(1))), argInt(arg(2)));
        return 0;
    case GET_WEAPONTYPE_MODEL: return weaponModel(argU32(arg(0)));
    case GET_PED_WEAPON_COMPONENT_TINT_INDEX: {
        // -1 for a component that is not fitted or takes no colour.
        Ped* p = pedOf(arg(0));
        if (!p) return 0xFFFFFFFFu;
        auto it = p->weapons.find(argU32(arg(1)));
        // Only a fitted camo component has a colour; anything else reads as -1.
        if (it == p->weapons.end() || !it->second.components.count(argU32(arg(2)))) return 0xFFFFFFFFu;
        if (componentName(argU32(arg(2))).find("_CAMO") == std::string::npos) return 0xFFFFFFFFu;
        // A camo fitted and never coloured wears the first colour.
        auto colour = it->second.camoColours.find(argU32(arg(2)));
        return colour == it->second.camoColours.end() ? 0u : static_cast<std::uint32_t>(colour->second);
    }
    case SET_PED_WEAPON_COMPONENT_TINT_INDEX: {
        Ped* p = pedOf(arg(0));
        if (!p) return 0;
        auto it = p->weapons.find(argU32(arg(1)));
        const int colour = argInt(arg(3));
        // Only colours 0–31 on a fitted camo component are stored; other calls are ignored without
        // a report.
        if (it != p->weapons.end() && componentName(argU32(arg(2))).find("_CAMO") != std::string::npos &&
            it->second.components.count(argU32(arg(2))) && colour >= 0 && colour < 32)
            it->second.camoColours[argU32(arg(2))] = colour;
        return 0;
    }
    case HAS_PED_GOT_WEAPON_COMPONENT: {
        Ped* p = pedOf(arg(0));
        if (!p) return 0;
        auto it = p->weapons.find(argU32(arg(1)));
        return it != p->weapons.end() && it->second.components.count(argU32(arg(2))) ? 1 : 0;
    }
    case GIVE_WEAPON_COMPONENT_TO_PED: {
        Ped* p = pedOf(arg(0));
        if (!p) return 0;
        const std::uint32_t w = argU32(arg(1)), c = argU32(arg(2));
        auto it = p->weapons.find(w);
        // An incompatible component is recorded and never fitted. A weapon the ped does not own
        // takes nothing.
        if (!weaponHasComponent(w, c))
            outOfRange("GIVE_WEAPON_COMPONENT_TO_PED " + componentName(c) + " to " + weaponName(w));
        if (it != p->weapons.end() && weaponHasComponent(w, c)) fitComponent(w, it->second, c);
        return 0;
    }
    case REMOVE_WEAPON_COMPONENT_FROM_PED: {
        Ped* p = pedOf(arg(0));
        if (!p) return 0;
        auto it = p->weapons.find(argU32(arg(1)));
        if (it != p->weapons.end()) {
            it->second.components.erase(argU32(arg(2)));
            it->second.camoColours.erase(argU32(arg(2)));
        }
        return 0;
    }
    case SET_PED_WEAPON_TINT_INDEX: {
        Ped* p = pedOf(arg(0));
        if (!p) return 0;
        const std::uint32_t w = argU32(arg(1));
        const int t = argInt(arg(2));
        auto it = p->weapons.find(w);
        if (t < 0 || t >= weaponTints(w))
            outOfRange("SET_PED_WEAPON_TINT_INDEX " + std::to_string(t) + " of " + weaponName(w));
        // The tint is stored only when it is in range and the weapon is owned; an out-of-range
        // tint is recorded above.
        if (it != p->weapons.end() && t >= 0 && t < weaponTints(w)) it->second.tint = t;
        return 0;
    }
    case GET_PED_WEAPON_TINT_INDEX: {
        Ped* p = pedOf(arg(0));
        if (!p) return 0xFFFFFFFFu;
        auto it = p->weapons.find(argU32(arg(1)));
        // A weapon the ped does not own, or a missing ped, reads as -1.
        return it == p->weapons.end() ? 0xFFFFFFFFu : static_cast<std::uint32_t>(it->second.tint);
    }
    case GET_WEAPON_OBJECT_FROM_PED: {
        Ped* p = pedOf(arg(0));
        if (!p || p->currentWeapon == kUnarmed) return 0;
        // Nothing to drop from a player lying dead or held by the police, nor before the weapon's model is
        // in hand: the ped keeps the weapon and the game answers 0.
        if (p->handle == playerPed && playerHeldDown()) return 0;
        // Example: with a delay of 5 frames and the weapon equipped at frame 20, the call answers
        // 0 through frame 24 and drops the weapon at frame 25.
        if (frameNumber < p->equippedAt + static_cast<std::uint64_t>(std::max(0, weaponObjectDelayFrames)))
            return 0;
        auto it = p->weapons.find(p->currentWeapon);
        if (it == p->weapons.end()) return 0;
        // The weapon in hand becomes an object in the world with the rounds it holds; the ped no longer
        // carries it, but keeps the pool.
        WeaponObject o{objectHandle(),
                       p->currentWeapon,
                       weaponModel(p->currentWeapon),
                       it->second,
                       ammoIn(*p, p->currentWeapon),
                       true,
                       frameNumber};
        // The state and ammunition are copied into the object first, because erasing the weapon
        // invalidates it.
        p->weapons.erase(it);
        p->currentWeapon = kUnarmed;
        objects[o.handle] = o;
        return static_cast<std::uint32_t>(o.handle);
    }
    case GIVE_WEAPON_OBJECT_TO_PED: {
        auto it = objects.find(argInt(arg(0)));
        Ped* p = pedOf(arg(1));
        if (it == objects.end() || !p || !canTakeWeapons(*p)) return 0;
        // Replaces any weapon of the same hash, components included. The object's rounds are added
        // to the pool and capped as usual.
        p->weapons[it->second.weapon] = it->second.state;
        addAmmo(*p, ammoTypeOf(*p, it->second.weapon), it->second.ammo);
        if (!handRefuses(*p, it->second.weapon)) {
            p->currentWeapon = it->second.weapon;
            p->equippedAt = frameNumber;
        }
        // The object is consumed, but its handle is not added to the free list.
        objects.erase(it);
        return 0;
    }

    // ---- on-screen keyboard
    case DISPLAY_ONSCREEN_KEYBOARD: {
        ++keyboardDisplays;
        // All ones, so no frame matches until an update answers 1.
        keyboardDoneFrame_ = ~std::uint64_t{0};
        keyboardShown = true;
        keyboardStatus = 0;
        keyboardTitle = cstr(arg(1)) ? cstr(arg(1)) : "";
        keyboardInitial = cstr(arg(3)) ? cstr(arg(3)) : "";
        keyboardMaxLength = argInt(arg(7));
        KeyboardScript script;
        script.text = keyboardInitial;
        // Keyboard scripts queue in order. Without one, the result is the initial text.
        if (!keyboardScripts.empty()) {
            script = keyboardScripts.front();
            keyboardScripts.erase(keyboardScripts.begin());
        }
        keyboardFramesLeft = script.editingFrames;
        // The limit counts letters, not bytes: a name of 64 accented letters is whole.
        keyboardResult_ = script.text.substr(0, lettersBytes(script.text, std::max(0, keyboardMaxLength)));
        keyboardStatus = 0;
        pendingOutcome_ = script.outcome;
        return 0;
    }
    case UPDATE_ONSCREEN_KEYBOARD:
        if (!keyboardShown) return 0xFFFFFFFFu;
        if (keyboardStatus == 0 && keyboardFramesLeft <= 0) {
            // Confirm answers 1, Cancel answers 2, and any other outcome answers 3.
            keyboardStatus = pendingOutcome_ == KeyboardOutcome::Confirm  ? 1
                             : pendingOutcome_ == KeyboardOutcome::Cancel ? 2
                                                                          : 3;
        }
        // Each update that answers 1 stamps the current frame, which GET_ONSCREEN_KEYBOARD_RESULT
        // compares against.
        if (keyboardStatus == 1) keyboardDoneFrame_ = frameNumber;
        return static_cast<std::uint32_t>(keyboardStatus);
    case FORCE_CLOSE_TEXT_INPUT_BOX:
        if (keyboardShown) ++keyboardForceCloses;
        keyboardShown = false;
        // Once the keyboard is closed, UPDATE_ONSCREEN_KEYBOARD answers -1 because keyboardShown
        // is false.
        keyboardStatus = -1;
        return 0;
    case GET_ONSCREEN_KEYBOARD_RESULT:
        // The text is there only in a frame in which UPDATE_ONSCREEN_KEYBOARD answered 1.
        if (!keyboardShown || keyboardStatus != 1 || keyboardDoneFrame_ != frameNumber) return 0;
        // The text is copied into a buffer owned by the world. The pointer stays readable until
        // the next call of any other native overwrites it.
        keyboardResultBuffer_ = keyboardResult_;
        keyboardResultBuffer_.push_back('\0');
        return reinterpret_cast<std::uintptr_t>(keyboardResultBuffer_.data());
    default: {
        std::uint64_t result = 0;
        // The vehicle handler reports whether it took the hash; any hash it does not take goes to
        // the camera handler.
        if (dispatchVehicle(hash, a, result)) return result;
        return dispatchCamera(hash, a);
    }
    }
}

} // namespace sim
