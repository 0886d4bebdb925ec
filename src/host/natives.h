#pragma once
// Typed wrappers for every game native the plug-in calls, named as the plug-in's documentation names them,
// each with its hash. Each pushes exactly the arguments listed; nothing more.
#include "host/native_call.h"

#include <cstdint>

using Ped = std::int32_t;
using Player = std::int32_t;
using Entity = std::int32_t;
using Object = std::int32_t;
using Hash = std::uint32_t;
using Cam = std::int32_t;
using Vehicle = std::int32_t;
using Vector3 = host::Vector3;

// clang-format off

namespace SYSTEM {
inline int ROUND(float value) { return host::invokeNative<int>(0xF2DB717A73826179, value); }
} // namespace SYSTEM

namespace GAMEPLAY {
inline Hash GET_HASH_KEY(const char* name) { return host::invokeNative<Hash>(0xD24D37CC275948CC, name); }
inline void DISPLAY_ONSCREEN_KEYBOARD(int p0, const char* title, const char* p2, const char* initial, const char* p4,
                                      const char* p5, const char* p6, int maxLength) {
    host::invokeNative(0x00DC833F2568DBF6, p0, title, p2, initial, p4, p5, p6, maxLength);
}
inline int UPDATE_ONSCREEN_KEYBOARD() { return host::invokeNative<int>(0x0CF2B696BBF945AE); }
inline const char* GET_ONSCREEN_KEYBOARD_RESULT() { return host::invokeNative<const char*>(0x8362B09B91893647); }
// Milliseconds of game time: it stands still while the game makes no frames (alt-tab, a loading stall).
inline int GET_GAME_TIMER() { return host::invokeNative<int>(0x9CD27B0045628463); }
} // namespace GAMEPLAY

namespace HUD {
// Closes the game's on-screen keyboard; cancelling it instead can leave it stuck on screen.
inline void FORCE_CLOSE_TEXT_INPUT_BOX() { host::invokeNative(0x8817605C2BA76200); }
inline bool IS_PAUSE_MENU_ACTIVE() { return host::invokeNative<bool>(0xB0034A223497FFCB); }
} // namespace HUD

namespace CUTSCENE {
inline bool IS_CUTSCENE_PLAYING() { return host::invokeNative<bool>(0xD3C2E180A40F031E); }
} // namespace CUTSCENE

namespace GRAPHICS {
inline void GET_SCREEN_RESOLUTION(int* width, int* height) { host::invokeNative(0x888D57E407E63624, width, height); }
// Width over height of the picture; false: of the whole render area, every monitor of a spanned desktop.
inline float GET_ASPECT_RATIO(bool physical) { return host::invokeNative<float>(0xF1307EF624A80D87, physical); }
inline void DRAW_RECT(float x, float y, float width, float height, int r, int g, int b, int a) {
    host::invokeNative(0x3A618A217E5154F0, x, y, width, height, r, g, b, a);
}
} // namespace GRAPHICS

namespace UI {
inline void SET_TEXT_FONT(int font) { host::invokeNative(0x66E0276CC5F6B9DA, font); }
inline void SET_TEXT_SCALE(float p0, float scale) { host::invokeNative(0x07C837F9A01C34C9, p0, scale); }
inline void SET_TEXT_COLOUR(int r, int g, int b, int a) { host::invokeNative(0xBE6B23FFA53FB442, r, g, b, a); }
inline void SET_TEXT_CENTRE(bool centred) { host::invokeNative(0xC02F4DBFB51D988B, centred); }
inline void SET_TEXT_DROPSHADOW(int distance, int r, int g, int b, int a) {
    host::invokeNative(0x465C84BC39F1C351, distance, r, g, b, a);
}
inline void SET_TEXT_EDGE(int p0, int r, int g, int b, int a) { host::invokeNative(0x441603240D202FA6, p0, r, g, b, a); }
inline void _SET_TEXT_ENTRY(const char* type) { host::invokeNative(0x25FBB336DF1804CB, type); }
inline void _ADD_TEXT_COMPONENT_STRING(const char* text) { host::invokeNative(0x6C188BE134E074AA, text); }
inline void _DRAW_TEXT(float x, float y) { host::invokeNative(0xCD015E5BB0D96A57, x, y); }
// Begins a line-count query for the text that follows.
inline void _BEGIN_TEXT_LINE_COUNT(const char* type) { host::invokeNative(0x521FB041D93DD0E4, type); }
// Number of lines the prepared text occupies at (x, y).
inline int _GET_TEXT_LINE_COUNT(float x, float y) { return host::invokeNative<int>(0x9040DFB09BE75706, x, y); }
// Height of one text line at that scale, as a fraction of the screen height.
inline float _GET_TEXT_LINE_HEIGHT(float scale, int font) {
    return host::invokeNative<float>(0xDB88A37483346780, scale, font);
}
inline void _SET_NOTIFICATION_TEXT_ENTRY(const char* type) { host::invokeNative(0x202709F4C58A0424, type); }
inline void _DRAW_NOTIFICATION(bool blink, bool p1) { host::invokeNative<int>(0x2ED7843F8F801023, blink, p1); }
} // namespace UI

namespace CONTROLS {
inline bool IS_CONTROL_PRESSED(int group, int control) {
    return host::invokeNative<bool>(0xF3A21BCD95725A4A, group, control);
}
inline bool IS_CONTROL_JUST_RELEASED(int group, int control) {
    return host::invokeNative<bool>(0x50F940259D3841E6, group, control);
}
} // namespace CONTROLS

namespace PAD {
// For this frame only: the game does not act on the control, and IS_CONTROL_* reads it as not pressed.
inline void DISABLE_CONTROL_ACTION(int group, int control, bool disable) {
    host::invokeNative(0xFE99B66D079CF6BC, group, control, disable);
}
// The control's state whether or not it is disabled in this frame.
inline bool IS_DISABLED_CONTROL_PRESSED(int group, int control) {
    return host::invokeNative<bool>(0xE2587F8CBBD87B1D, group, control);
}
// True while the player uses keyboard and mouse rather than a controller; the game ignores the input group.
inline bool IS_USING_KEYBOARD_AND_MOUSE(int group) { return host::invokeNative<bool>(0xA571D46727E2B718, group); }
} // namespace PAD

namespace PLAYER {
inline Player PLAYER_ID() { return host::invokeNative<Player>(0x4F8644AF03D0E0D6); }
inline Ped PLAYER_PED_ID() { return host::invokeNative<Ped>(0xD80958FC74E988A6); }
// False while anyone has taken the player's control: a cut-scene, a mission, or the menu itself.
inline bool IS_PLAYER_CONTROL_ON(Player player) { return host::invokeNative<bool>(0x49C32D60007AFA47, player); }
inline void SET_PLAYER_CONTROL(Player player, bool enabled, int flags) {
    host::invokeNative(0x8D32347D6D4C40A2, player, enabled, flags);
}
inline bool IS_PLAYER_BEING_ARRESTED(Player player, bool atArresting) {
    return host::invokeNative<bool>(0x388A47C51ABDAC8E, player, atArresting);
}
inline void SET_PLAYER_MODEL(Player player, Hash model) { host::invokeNative(0x00A1CADD00108836, player, model); }
} // namespace PLAYER

namespace ENTITY {
inline bool DOES_ENTITY_EXIST(Entity entity) { return host::invokeNative<bool>(0x7239B21A38F536BA, entity); }
inline Hash GET_ENTITY_MODEL(Entity entity) { return host::invokeNative<Hash>(0x9F47B058362C84B5, entity); }
inline bool IS_ENTITY_DEAD(Entity entity) { return host::invokeNative<bool>(0x5F9532F3B5CC2551, entity); }
inline void SET_ENTITY_VISIBLE(Entity entity, bool visible) { host::invokeNative(0xEA1C610A04DB6BBB, entity, visible); }
inline bool IS_ENTITY_IN_AIR(Entity entity) { return host::invokeNative<bool>(0x886E37EC497200B6, entity); }
// Degrees, 0 facing north (+y), counter-clockwise.
inline float GET_ENTITY_HEADING(Entity entity) { return host::invokeNative<float>(0xE83D4F9BA2A38914, entity); }
inline int GET_ENTITY_HEALTH(Entity entity) { return host::invokeNative<int>(0xEEF059FAD016D209, entity); }
inline int GET_ENTITY_MAX_HEALTH(Entity entity) { return host::invokeNative<int>(0x15D757606D170C3C, entity); }
// Four arguments, as the game takes them: the entity, its health, and who and what did it (none here).
inline void SET_ENTITY_HEALTH(Entity entity, int health, Entity source, Hash weapon) {
    host::invokeNative(0x6B76DC1F3AE6E6A3, entity, health, source, weapon);
}
} // namespace ENTITY

namespace STREAMING {
inline bool IS_MODEL_VALID(Hash model) { return host::invokeNative<bool>(0xC0296A2EDF545E92, model); }
inline bool IS_MODEL_IN_CDIMAGE(Hash model) { return host::invokeNative<bool>(0x35B9E0803292B641, model); }
inline bool IS_MODEL_A_PED(Hash model) { return host::invokeNative<bool>(0x75816577FEA6DAD5, model); }
inline void REQUEST_MODEL(Hash model) { host::invokeNative(0x963D27A58DF860AC, model); }
inline bool HAS_MODEL_LOADED(Hash model) { return host::invokeNative<bool>(0x98A4EB5D89A0C952, model); }
inline void SET_MODEL_AS_NO_LONGER_NEEDED(Hash model) { host::invokeNative(0xE532F5D78798DAAB, model); }
} // namespace STREAMING

namespace PED {
inline bool IS_PED_HUMAN(Ped ped) { return host::invokeNative<bool>(0xB980061DA992779D, ped); }
inline void SET_PED_DEFAULT_COMPONENT_VARIATION(Ped ped) { host::invokeNative(0x45EEE61580806D63, ped); }
inline int GET_PED_ARMOUR(Ped ped) { return host::invokeNative<int>(0x9483AF821605B1D8, ped); }
inline void SET_PED_ARMOUR(Ped ped, int amount) { host::invokeNative(0xCEA04D83135264CC, ped, amount); }
// atGetIn: true already while the ped gets in; false once it sits.
inline bool IS_PED_IN_ANY_VEHICLE(Ped ped, bool atGetIn) { return host::invokeNative<bool>(0x997ABD671D25CA0B, ped, atGetIn); }
// lastVehicle: also the vehicle it got out of; 0 when none.
inline Vehicle GET_VEHICLE_PED_IS_IN(Ped ped, bool lastVehicle) {
    return host::invokeNative<Vehicle>(0x9A9112A0FE9A4713, ped, lastVehicle);
}
// Seat -1 is the driver's, the passengers' count from 0.
inline void SET_PED_INTO_VEHICLE(Ped ped, Vehicle vehicle, int seat) { host::invokeNative(0xF75B0D629E1C063D, ped, vehicle, seat); }
inline bool IS_PED_FALLING(Ped ped) { return host::invokeNative<bool>(0xFB92A102F1C4DFA3, ped); }
inline bool IS_PED_IN_PARACHUTE_FREE_FALL(Ped ped) { return host::invokeNative<bool>(0x7DCE8BDA0F1C1200, ped); }
// -1 none, 0 worn on the back, 1 opening, 2 open, 3 falling to doom (left the parachute).
inline int GET_PED_PARACHUTE_STATE(Ped ped) { return host::invokeNative<int>(0x79CFD9827CC979B6, ped); }
inline bool IS_PED_RAGDOLL(Ped ped) { return host::invokeNative<bool>(0x47E4E977581C5B55, ped); }
// Fills ten 8-byte slots: shape ids 1-3, skin ids 1-3, shape mix, skin mix, third mix (floats), is-parent.
inline bool _GET_PED_HEAD_BLEND_DATA(Ped ped, std::uint64_t* buffer) {
    return host::invokeNative<bool>(0x2746BD9D88C5C5D0, ped, buffer);
}
inline int _GET_FIRST_PARENT_ID_FOR_PED_TYPE(int type) { return host::invokeNative<int>(0x68D353AB88B97E0C, type); }
inline int _GET_NUM_PARENT_PEDS_OF_TYPE(int type) { return host::invokeNative<int>(0x5EF37013A6539C9D, type); }
inline int GET_PED_DRAWABLE_VARIATION(Ped ped, int component) {
    return host::invokeNative<int>(0x67F3780DD425D4FC, ped, component);
}
inline int GET_PED_TEXTURE_VARIATION(Ped ped, int component) {
    return host::invokeNative<int>(0x04A355E041E004E6, ped, component);
}
inline int GET_PED_PALETTE_VARIATION(Ped ped, int component) {
    return host::invokeNative<int>(0xE3DD5F2A84B42281, ped, component);
}
inline int GET_PED_PROP_INDEX(Ped ped, int prop) { return host::invokeNative<int>(0x898CC20EA75BACD8, ped, prop); }
inline int GET_PED_PROP_TEXTURE_INDEX(Ped ped, int prop) {
    return host::invokeNative<int>(0xE131A28626F81AB2, ped, prop);
}
inline int _GET_PED_HEAD_OVERLAY_VALUE(Ped ped, int overlay) {
    return host::invokeNative<int>(0xA60EF3B6461A4D43, ped, overlay);
}
inline void SET_PED_HEAD_BLEND_DATA(Ped ped, int shapeFirst, int shapeSecond, int shapeThird, int skinFirst,
                                    int skinSecond, int skinThird, float shapeMix, float skinMix, float thirdMix,
                                    bool isParent) {
    host::invokeNative(0x9414E18B9434C2FE, ped, shapeFirst, shapeSecond, shapeThird, skinFirst, skinSecond, skinThird,
                       shapeMix, skinMix, thirdMix, isParent);
}
inline void UPDATE_PED_HEAD_BLEND_DATA(Ped ped, float shapeMix, float skinMix, float thirdMix) {
    host::invokeNative(0x723538F61C647C5A, ped, shapeMix, skinMix, thirdMix);
}
inline void _SET_PED_FACE_FEATURE(Ped ped, int feature, float value) {
    host::invokeNative(0x71A5C1DBA060049E, ped, feature, value);
}
inline void SET_PED_COMPONENT_VARIATION(Ped ped, int component, int drawable, int texture, int palette) {
    host::invokeNative(0x262B14F48D29DE80, ped, component, drawable, texture, palette);
}
inline void _SET_PED_HAIR_COLOR(Ped ped, int colour, int highlight) {
    host::invokeNative(0x4CFFC65454C93A49, ped, colour, highlight);
}
inline void _SET_PED_EYE_COLOR(Ped ped, int colour) { host::invokeNative(0x50B56988B170AFDF, ped, colour); }
inline void SET_PED_HEAD_OVERLAY(Ped ped, int overlay, int variant, float opacity) {
    host::invokeNative(0x48F44967FA05CC1E, ped, overlay, variant, opacity);
}
inline void _SET_PED_HEAD_OVERLAY_COLOR(Ped ped, int overlay, int colourType, int colour, int secondColour) {
    host::invokeNative(0x497BF74A7B9CB952, ped, overlay, colourType, colour, secondColour);
}
inline void CLEAR_PED_PROP(Ped ped, int prop) { host::invokeNative(0x0943E5B8E078E76E, ped, prop); }
inline void SET_PED_PROP_INDEX(Ped ped, int prop, int drawable, int texture, bool attach) {
    host::invokeNative(0x93376B65A266EB5F, ped, prop, drawable, texture, attach);
}
inline bool IS_PED_COMPONENT_VARIATION_VALID(Ped ped, int component, int drawable, int texture) {
    return host::invokeNative<bool>(0xE825F6B6CEA7671D, ped, component, drawable, texture);
}
inline int GET_NUMBER_OF_PED_DRAWABLE_VARIATIONS(Ped ped, int component) {
    return host::invokeNative<int>(0x27561561732A7842, ped, component);
}
inline int GET_NUMBER_OF_PED_TEXTURE_VARIATIONS(Ped ped, int component, int drawable) {
    return host::invokeNative<int>(0x8F7156A3142A6BAD, ped, component, drawable);
}
inline int GET_NUMBER_OF_PED_PROP_DRAWABLE_VARIATIONS(Ped ped, int prop) {
    return host::invokeNative<int>(0x5FAF9754E789FB47, ped, prop);
}
inline int GET_NUMBER_OF_PED_PROP_TEXTURE_VARIATIONS(Ped ped, int prop, int drawable) {
    return host::invokeNative<int>(0xA6E7F1CEB523E171, ped, prop, drawable);
}
inline int _GET_NUM_HAIR_COLORS() { return host::invokeNative<int>(0xE5C0CF872C2AD150); }
inline int _GET_NUM_HEAD_OVERLAY_VALUES(int overlay) { return host::invokeNative<int>(0xCF1CE768BB43480E, overlay); }
// Zone of a tattoo overlay within a collection; 7 when the overlay is not part of it.
inline int _GET_TATTOO_ZONE(Hash collection, Hash overlay) {
    return host::invokeNative<int>(0x9FD452BFBE7A7A8B, collection, overlay);
}
// Where a bone of the ped is, in world coordinates; the offset is along the bone's own axes.
inline Vector3 GET_PED_BONE_COORDS(Ped ped, int boneId, float offsetX, float offsetY, float offsetZ) {
    return host::invokeNative<Vector3>(0x17C07FC640E86B4E, ped, boneId, offsetX, offsetY, offsetZ);
}
inline void CLEAR_PED_DECORATIONS(Ped ped) { host::invokeNative(0x0E5173C163976E38, ped); }
inline void _ADD_PED_DECORATION(Ped ped, Hash collection, Hash overlay) {
    host::invokeNative(0x5F5D1665E352A839, ped, collection, overlay);
}
} // namespace PED

namespace VEHICLE {
// Of a free seat of the game's traffic the game makes up an occupant: ask IS_VEHICLE_SEAT_FREE first.
inline Ped GET_PED_IN_VEHICLE_SEAT(Vehicle vehicle, int seat, bool p2) {
    return host::invokeNative<Ped>(0xBB40DD2270B65366, vehicle, seat, p2);
}
// isTaskRunning: also not free while a ped is on its way into the seat.
inline bool IS_VEHICLE_SEAT_FREE(Vehicle vehicle, int seat, bool isTaskRunning) {
    return host::invokeNative<bool>(0x22AC59A870E6A669, vehicle, seat, isTaskRunning);
}
// Seats of the model, the driver's included.
inline int GET_VEHICLE_MODEL_NUMBER_OF_SEATS(Hash model) { return host::invokeNative<int>(0x2AD93716F184EDA4, model); }
} // namespace VEHICLE

namespace CAM {
inline Cam CREATE_CAM(const char* name, bool active) { return host::invokeNative<Cam>(0xC3981DCE61D9E13F, name, active); }
// thisScriptCheck: destroy only a camera of the calling script.
inline void DESTROY_CAM(Cam cam, bool thisScriptCheck) { host::invokeNative(0x865908C81A2C22E9, cam, thisScriptCheck); }
inline bool DOES_CAM_EXIST(Cam cam) { return host::invokeNative<bool>(0xA7A932170592B50E, cam); }
inline void SET_CAM_COORD(Cam cam, float x, float y, float z) { host::invokeNative(0x4D41783FB745E42E, cam, x, y, z); }
inline void SET_CAM_FOV(Cam cam, float degrees) { host::invokeNative(0xB13C14F66A00D047, cam, degrees); }
// relative: the offset is along the bone's axes; otherwise along the world's.
inline void POINT_CAM_AT_PED_BONE(Cam cam, Ped ped, int boneId, float x, float y, float z, bool relative) {
    host::invokeNative(0x68B2B5F33BA63C41, cam, ped, boneId, x, y, z, relative);
}
// Six arguments, as the game takes them: render, ease, ease time (ms), and three the game reads with them.
inline void RENDER_SCRIPT_CAMS(bool render, bool ease, int easeTimeMs, bool p3, bool p4, int p5) {
    host::invokeNative(0x07E5B515DB0636FC, render, ease, easeTimeMs, p3, p4, p5);
}
} // namespace CAM

namespace WEAPON {
inline void REMOVE_WEAPON_FROM_PED(Ped ped, Hash weapon) { host::invokeNative(0x4899CB088EDF59B8, ped, weapon); }
inline bool HAS_PED_GOT_WEAPON(Ped ped, Hash weapon, bool p2) {
    return host::invokeNative<bool>(0x8DECB02F88F428BC, ped, weapon, p2);
}
inline bool GET_CURRENT_PED_WEAPON(Ped ped, Hash* weapon, bool p2) {
    return host::invokeNative<bool>(0x3A87E44BB9A01D54, ped, weapon, p2);
}
inline void SET_CURRENT_PED_WEAPON(Ped ped, Hash weapon, bool equipNow) {
    host::invokeNative(0xADF692B254977C0C, ped, weapon, equipNow);
}
inline void GIVE_WEAPON_TO_PED(Ped ped, Hash weapon, int ammo, bool hidden, bool equipNow) {
    host::invokeNative(0xBF0FD6E56C964FCB, ped, weapon, ammo, hidden, equipNow);
}
inline bool GET_MAX_AMMO(Ped ped, Hash weapon, int* ammo) {
    return host::invokeNative<bool>(0xDC16122C7A20C933, ped, weapon, ammo);
}
inline bool HAS_PED_GOT_WEAPON_COMPONENT(Ped ped, Hash weapon, Hash component) {
    return host::invokeNative<bool>(0xC593212475FAE340, ped, weapon, component);
}
inline void GIVE_WEAPON_COMPONENT_TO_PED(Ped ped, Hash weapon, Hash component) {
    host::invokeNative(0xD966D51AA5B28BB9, ped, weapon, component);
}
inline void REMOVE_WEAPON_COMPONENT_FROM_PED(Ped ped, Hash weapon, Hash component) {
    host::invokeNative(0x1E8BE90C74FB4C09, ped, weapon, component);
}
inline void SET_PED_WEAPON_TINT_INDEX(Ped ped, Hash weapon, int tint) {
    host::invokeNative(0x50969B9B89ED5738, ped, weapon, tint);
}
inline int GET_PED_WEAPON_TINT_INDEX(Ped ped, Hash weapon) {
    return host::invokeNative<int>(0x2B9EEDC07BD06B9F, ped, weapon);
}
// A Mk II camo component's colour; -1 for one not fitted.
inline int GET_PED_WEAPON_COMPONENT_TINT_INDEX(Ped ped, Hash weapon, Hash camo) {
    return host::invokeNative<int>(0xF0A60040BE558F2D, ped, weapon, camo);
}
inline void SET_PED_WEAPON_COMPONENT_TINT_INDEX(Ped ped, Hash weapon, Hash camo, int colour) {
    host::invokeNative(0x9FE5633880ECD8ED, ped, weapon, camo, colour);
}
inline int GET_AMMO_IN_PED_WEAPON(Ped ped, Hash weapon) {
    return host::invokeNative<int>(0x015A522136D7F951, ped, weapon);
}
inline void GIVE_DELAYED_WEAPON_TO_PED(Ped ped, Hash weapon, int ammo, bool equipNow) {
    host::invokeNative(0xB282DC6EBD803C75, ped, weapon, ammo, equipNow);
}
inline Object GET_WEAPON_OBJECT_FROM_PED(Ped ped, bool p1) {
    return host::invokeNative<Object>(0xCAE1DC9A0E22A16D, ped, p1);
}
inline void GIVE_WEAPON_OBJECT_TO_PED(Object object, Ped ped) { host::invokeNative(0xB1FA61371AF7C4B7, object, ped); }
// The pool the weapon draws on as the ped has it now: a Mk II's special rounds are a type of their own.
inline Hash GET_PED_AMMO_TYPE_FROM_WEAPON(Ped ped, Hash weapon) {
    return host::invokeNative<Hash>(0x7FEAD38B326B9F74, ped, weapon);
}
inline int GET_PED_AMMO_BY_TYPE(Ped ped, Hash ammoType) {
    return host::invokeNative<int>(0x39D22031557946C1, ped, ammoType);
}
inline void SET_PED_AMMO_BY_TYPE(Ped ped, Hash ammoType, int ammo) {
    host::invokeNative(0x5FD1E1F011E76D7E, ped, ammoType, ammo);
}
// The model of the weapon's object in the world.
inline Hash GET_WEAPONTYPE_MODEL(Hash weapon) { return host::invokeNative<Hash>(0xF46CDC33180FDA94, weapon); }
} // namespace WEAPON
// clang-format on
