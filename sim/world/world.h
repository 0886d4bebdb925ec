#pragma once
// The simulated game: the state the plug-in's natives read and change, and what it drew each frame.
// Its data are the game's own (game_data.h and friends), never the plug-in's catalogues.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sim {

struct TextDraw {
    std::string text;
    int font = 0;
    float scale = 0;
    std::uint32_t colour = 0; // 0xRRGGBBAA
    bool centred = false;
    float x = 0, y = 0; // screen fractions
};

struct RectDraw {
    float x = 0, y = 0, width = 0, height = 0; // centre and size, screen fractions
    std::uint32_t colour = 0;
};

struct NativeCall {
    std::uint64_t hash = 0;
    std::vector<std::uint64_t> args;
    std::uint64_t result = 0;                   // the result slot as the native left it
    std::array<std::uint64_t, 2> moreResults{}; // the next two slots, which a Vector3 fills too
};

// Everything the plug-in showed and called in one frame.
struct Frame {
    std::vector<TextDraw> texts;
    std::vector<RectDraw> rects;
    std::vector<NativeCall> calls;
    const TextDraw* findText(const std::string& text) const;
    bool hasText(const std::string& text) const { return findText(text) != nullptr; }
};

struct HeadBlend {
    std::array<int, 3> shape{};
    std::array<int, 3> skin{};
    float shapeMix = 0, skinMix = 0, thirdMix = 0;
    bool isParent = false;
};

struct HeadOverlay {
    int value = 255; // 255: none
    float opacity = 0;
    int colourType = 0;
    int colour = 0;
    int secondColour = 0;
};

// World coordinates in metres: x east, y north, z up.
struct Vec3 {
    float x = 0, y = 0, z = 0;
};

// A weapon a ped owns. Its rounds are not its own: the ped keeps one pool per ammunition type (Ped::ammo),
// which every weapon of the type draws on.
struct WeaponState {
    int tint = 0;
    std::set<std::uint32_t> components;
    std::map<std::uint32_t, int> camoColours; // camo component -> its colour
};

// How a ped is in the air or on the ground, as the posture natives answer. A fall, a skydive or a jump is in
// the air; a ped knocked over lies on the ground as a ragdoll.
struct Posture {
    bool falling = false;    // IS_PED_FALLING
    bool freeFall = false;   // IS_PED_IN_PARACHUTE_FREE_FALL
    bool inAir = false;      // IS_ENTITY_IN_AIR
    bool ragdoll = false;    // IS_PED_RAGDOLL
    int parachuteState = -1; // GET_PED_PARACHUTE_STATE: -1 none, 0 on the back, 1 opening, 2 open, 3 to doom
    // Off the ground: a new ped made now starts in the air and does not carry a skydive over.
    bool airborne() const {
        return falling || freeFall || inAir || (parachuteState >= 1 && parachuteState <= 3);
    }
    bool onFeet() const { return !airborne() && !ragdoll; }
};

struct Ped {
    std::int32_t handle = 0;
    std::uint32_t model = 0;
    bool human = true;
    std::array<int, 12> drawable{};
    std::array<int, 12> texture{};
    std::array<int, 12> palette{};
    std::array<int, 10> propDrawable{}; // -1 none
    std::array<int, 10> propTexture{};
    HeadBlend headBlend;
    std::array<float, 20> faceFeatures{};
    int hairColour = 0, highlightColour = 0;
    int eyeColour = 0;
    std::array<HeadOverlay, 13> overlays{};
    std::vector<std::pair<std::uint32_t, std::uint32_t>> decorations; // collection, overlay
    std::map<std::uint32_t, WeaponState> weapons;
    // Rounds by ammunition type: gives add to the pool up to the type's maximum; removing a weapon leaves it.
    std::map<std::uint32_t, int> ammo;
    // A new ped has its model's full health and no armour.
    int health = 200;
    int maxHealth = 200;
    int armour = 0;
    std::uint32_t currentWeapon = 0xA2719263;
    std::uint64_t equippedAt = 0; // frame the current weapon was taken in hand
    Vec3 position;                // the ped's root, about a metre above its feet
    float heading = 0;            // degrees, 0 facing north (+y), counter-clockwise
    Posture posture;
    std::int32_t lastVehicle = 0; // the vehicle it sat in last, 0: none
};

// A vehicle and who sits in it: seat -1 is the driver's, the passengers' count from 0.
struct Vehicle {
    std::int32_t handle = 0;
    std::uint32_t model = 0;
    int seats = 4; // the driver's included
    // A car of the game's traffic: asked who sits in a free seat (GET_PED_IN_VEHICLE_SEAT), the game makes up
    // an occupant for it.
    bool ambient = false;
    std::map<int, std::int32_t> occupants; // seat -> ped
};

// The ways a test puts the player into the air or on the ground, each with what the game answers for it.
enum class AirState { Jump, Fall, FreeFall, ParachuteOpening, ParachuteOpen, FallingToDoom, KnockedOver };

// A script camera (CREATE_CAM): where it stands, what it looks at, how wide.
struct ScriptCamera {
    std::int32_t handle = 0;
    std::string kind; // "DEFAULT_SCRIPTED_CAMERA", ...
    bool active = false;
    int createdAs = 0; // the how-manieth camera of the game: of two active cameras the later one shows
    Vec3 coord;
    float fov = 50; // degrees, vertical
    // POINT_CAM_AT_PED_BONE: followed as the ped moves; lost when the ped is gone.
    bool aimed = false;
    std::int32_t aimPed = 0;
    int aimBone = 0;
    Vec3 aimOffset;
    bool aimRelative = false; // the offset along the bone's axes, else the world's
};

struct WeaponObject {
    std::int32_t handle = 0;
    std::uint32_t weapon = 0;
    std::uint32_t model = 0; // the weapon's object model (or, for another object, its own)
    WeaponState state;
    int ammo = 0; // the rounds it carries: giving it to a ped adds them to the ped's pool
    bool visible = true;
    std::uint64_t droppedAt = 0; // frame it was made
};

// Weapons a story player collects beyond the weapon editor's list, some with a finish the editor has no slot
// for: what test players carry.
struct CollectedWeapon {
    const char* weapon;
    int ammo;
    int tint;
    const char* finish;  // a component fitted besides the weapon's defaults, or null
    int camoColour = -1; // the colour of a finish that is a Mk II's camo; -1: none set
};
inline constexpr CollectedWeapon kCollectedWeapons[] = {
    {"WEAPON_REVOLVER", 30, 3, "COMPONENT_REVOLVER_VARMOD_BOSS"},         // a later pistol
    {"WEAPON_MACHETE", 0, 0, nullptr},                                    // a melee weapon
    {"GADGET_PARACHUTE", 1, 0, nullptr},                                  // never in the hand
    {"WEAPON_PIPEBOMB", 4, 0, nullptr},                                   // a thrown weapon
    {"WEAPON_PISTOL", 60, 5, "COMPONENT_PISTOL_VARMOD_LUXE"},             // the luxury finish
    {"WEAPON_SPECIALCARBINE_MK2", 90, 20, "COMPONENT_AT_SC_BARREL_02"},   // the last of its 21 components
    {"WEAPON_PISTOL_MK2", 60, 7, "COMPONENT_PISTOL_MK2_CAMO_IND_01", 17}, // a camo, the pistol's rounds
};

struct ModelInfo {
    std::string name;
    bool human = true;
    bool valid = true;
    bool inImage = true;
    bool ped = true; // false for the other models the game holds (vehicles, props)
    // False for a model whose files never finish streaming (broken add-on files, the streaming limits): it is
    // in the image and a ped, but HAS_MODEL_LOADED never says yes.
    bool loads = true;
};

// Models a player might install into the game ("add-on peds") and list for the plug-in: extra test data, not
// the game's own, put into a world by installAddonModels.
struct AddonModel {
    const char* name;
    bool human;
    bool ped;
    bool inImage;
    bool loads = true;
};
inline constexpr AddonModel kAddonModels[] = {
    {"vt_ranger_m_01", true, true, true},        // a human ped, installed
    {"vt_ranger_f_01", true, true, true},        // another
    {"vt_wolf_01", false, true, true},           // an animal ped, installed
    {"vt_statue_01", true, false, true},         // installed, but a prop: not a ped
    {"vt_ghost_m_01", true, true, false},        // registered, but its data are missing from the image
    {"vt_broken_m_01", true, true, true, false}, // in the image and a ped, but its files never load
};

enum class KeyboardOutcome { Confirm, Cancel, Fail };

// An arrest: the player puts the hands up, then the busted screen shows, then the player respawns. An
// attempt may also end after the hands-up part, without a bust.
enum class ArrestPhase { None, HandsUp, Busted };

class World {
  public:
    World();

    // ---- configuration a test may change
    int screenWidth = 1280, screenHeight = 720;
    // Width over height of the whole render area (every monitor of a spanned desktop), what
    // GET_ASPECT_RATIO(false) answers; the resolution above stays the game's 1280 x 720 canvas whatever it
    // is.
    float aspectRatio = 16.0f / 9.0f;
    int streamingFrames = 3;     // frames between REQUEST_MODEL and HAS_MODEL_LOADED
    int respawnFrames = 90;      // frames the player stays dead
    int arrestFrames = 60;       // frames of a whole arrest: hands up, then the busted screen
    int bustedScreenFrames = 25; // the last part of an arrest that ends in a bust
    // A weapon taken in hand is a model the game streams: until that many frames have passed, the ped has no
    // object to give for it (GET_WEAPON_OBJECT_FROM_PED answers 0).
    int weaponObjectDelayFrames = 0;
    // Weapons SET_CURRENT_PED_WEAPON cannot put in the hand, which stays as it was: the gadgets (parachute,
    // night vision). A test adds others, as a seat or water refuses weapons in the game.
    std::set<std::uint32_t> weaponsNotHeld{0xFBAB5776u, 0xA720365Cu};
    // The game removes a weapon object nobody took back after that many frames; 0: never.
    int weaponObjectCleanupFrames = 0;
    // What a new ped set on a dead or arrested player is: still dead or arrested (true), or alive and free.
    bool modelChangeKeepsPlayerDown = true;
    int hairColourCount = 64;
    std::array<int, 4> parentCounts{21, 21, 3, 1};
    std::array<int, 4> parentFirstIds{0, 21, 42, 45};

    // ---- time, frames, inputs
    std::uint32_t clock = 1000;  // GetTickCount: the wall clock
    std::uint32_t gameTimer = 0; // GET_GAME_TIMER: moves with the frames only
    std::uint64_t frameNumber = 0;
    // The wall clock jumps while the game makes no frame (alt-tab, a loading stall); the game's timer does
    // not: the next frame moves it by one frame's time.
    void stall(std::uint32_t milliseconds) { clock += milliseconds; }
    std::set<int> heldControls;      // input group 2
    std::set<int> releasedThisFrame; // IS_CONTROL_JUST_RELEASED
    // Disabled by a script in this frame: IS_CONTROL_* reads them as not pressed, the game does not act on
    // them; IS_DISABLED_CONTROL_* still reads them. Cleared at each frame's start.
    std::set<int> disabledControls;
    // The pause menu opens at the end of a frame in which 199 or 200 was pressed or released and not
    // disabled (never over the on-screen keyboard, which takes Escape itself); a test closes it.
    bool pauseMenuActive = false;
    int pauseMenuOpenings = 0;
    void closePauseMenu() { pauseMenuActive = false; }
    // The device the player used last: keyboard and mouse, or a controller. The game switches on any input.
    bool usingKeyboardAndMouse = true;
    Frame frame;     // being recorded
    Frame lastFrame; // the frame just finished
    bool recordCalls = true;
    std::vector<std::string> notifications;
    std::map<std::uint64_t, std::uint64_t> callCounts; // per hash, over the whole run

    // ---- the player
    int playerIndex = 0;
    std::int32_t playerPed = 0;
    bool playerControl = true; // as the plug-in last set it
    int playerControlFlags = 0;
    // The game's own hold on the player's control: a cut-scene or a mission. IS_PLAYER_CONTROL_ON is false
    // while either the game or the plug-in has taken control away.
    bool gameTookControl = false;
    bool cutscenePlaying = false;
    void startCutscene() { cutscenePlaying = gameTookControl = true; }
    void endCutscene() { cutscenePlaying = gameTookControl = false; }
    bool playerHasControl() const { return playerControl && !gameTookControl; }
    int deadFramesLeft = 0;
    int arrestFramesLeft = 0; // until the respawn, or the end of an attempt without a bust
    bool arrestEndsInBust = true;
    void killPlayer() {
        deadFramesLeft = respawnFrames;
        player().health = 0;
    }
    // bust false: the attempt ends after the hands-up part and the player goes free.
    void arrestPlayer(bool bust = true) {
        arrestEndsInBust = bust;
        arrestFramesLeft = bust ? arrestFrames : std::max(1, arrestFrames - bustedScreenFrames);
    }
    ArrestPhase arrestPhase() const;
    Ped& player() { return peds.at(playerPed); }
    const Ped& player() const { return peds.at(playerPed); }
    // In the air or knocked over, as the game answers for that moment; landPlayer puts the player on its
    // feet.
    void putPlayerInAir(AirState state);
    void landPlayer() { player().posture = Posture{}; }
    // A new ped made in the air (SET_PLAYER_MODEL) falls that many frames and dies where it lands.
    int fallDeathFrames = 30;
    int fallFramesLeft = 0;
    int fallDeaths = 0;

    std::map<std::int32_t, Ped> peds;
    std::map<std::int32_t, WeaponObject> objects;
    std::map<std::int32_t, Vehicle> vehicles;
    std::map<std::uint32_t, ModelInfo> models;
    std::map<std::uint32_t, std::uint64_t> modelRequests; // model -> frame requested
    std::set<std::uint32_t> loadedModels;
    int modelChanges = 0;

    // ---- script cameras
    std::map<std::int32_t, ScriptCamera> cameras; // alive, by handle
    int cameraPool = 16;                          // script cameras the game holds at once
    int camerasCreated = 0;
    // RENDER_SCRIPT_CAMS: while on, the view is the active script camera's, and with no camera left it stays
    // where the last one was: the player's view is held either way until it is turned off.
    bool scriptCamsRendering = false;
    bool renderEase = false;
    int renderEaseMs = 0;
    std::uint32_t renderSince = 0; // clock when rendering was last turned on or off
    float blendFrom = 0;           // view blend when it was
    // The camera the view is drawn through: the active one while rendering, or null.
    const ScriptCamera* renderingCamera() const;
    bool scriptViewHeld() const { return scriptCamsRendering; }
    // 0: the game's own camera, 1: the script camera, in between while easing.
    float viewBlend() const;
    // Where a ped's bone is: the head bone (SKEL_Head, 0x796E) sits above and slightly ahead of the root,
    // any bone the ped does not have reads as the root. The offset runs along the bone's own axes.
    Vec3 boneCoords(const Ped& ped, int bone, Vec3 offset = {}) const;
    // Where a camera looks, when its aim is still there.
    bool aimPoint(const ScriptCamera& camera, Vec3& point) const;
    // Where a point shows in the camera's picture (the render area's shape): x and y in fractions of the
    // picture from its top-left corner, and how many metres the picture's height spans at the point's
    // distance. False when the camera looks nowhere or the point is behind it.
    bool seenAt(const ScriptCamera& camera, Vec3 point, float& x, float& y, float& pictureHeightMetres) const;

    // ---- on-screen keyboard
    struct KeyboardScript {
        int editingFrames = 3;
        KeyboardOutcome outcome = KeyboardOutcome::Confirm;
        std::string text = "Enter a name.";
    };
    std::vector<KeyboardScript> keyboardScripts; // consumed one per DISPLAY_ONSCREEN_KEYBOARD
    bool keyboardShown = false;
    int keyboardStatus = -1;
    int keyboardFramesLeft = 0;
    std::string keyboardTitle, keyboardInitial;
    int keyboardMaxLength = 0;
    int keyboardDisplays = 0;
    int keyboardForceCloses = 0;
    // The title is a text label of the game's: a literal text, which every title the plug-in passes is, shows
    // nothing. The keyboard's box covers this band of the screen's height.
    static constexpr float kKeyboardTop = 0.40f, kKeyboardBottom = 0.60f;
    // Open and taking the player's keys: until the player ends it or FORCE_CLOSE_TEXT_INPUT_BOX closes it.
    bool keyboardOnScreen() const { return keyboardShown && keyboardStatus == 0; }

    // A test's stand-in for a failure inside the plug-in (memory running out, say): the next call of this
    // native throws instead of answering.
    std::uint64_t throwOnNative = 0;

    // Values the game takes without a crash but has no use for, one line each: a hair or overlay colour past
    // the colours, an overlay variant, head or eye colour it lacks, a mix or face feature outside its range,
    // a weapon component or tint the weapon does not have, a tattoo pair the game does not know. A test asks
    // for none.
    std::vector<std::string> valuesOutOfRange;

    // ---- errors: a wrong hash or argument count is a fault in the plug-in
    std::function<void(const std::string&)> onError;
    std::vector<std::string> errors;

    // ---- world API
    // A new ped for the player in place of the old one. The game hands freed handles out again: a nonzero
    // handle (the old ped's, say) is the one the new ped gets.
    std::int32_t spawnPlayer(std::uint32_t model, std::int32_t handle = 0);
    // The game's own character switch (the wheel, a mission): the player becomes the protagonist's existing
    // ped, made here if there is none; no SET_PLAYER_MODEL, and the ped left behind stays in the world.
    std::int32_t switchCharacter(const std::string& protagonist);
    // ---- vehicles: a test parks one, seats the player in it, lets a stranger take a seat or takes it away
    // A nonzero handle is one the game hands out again (a gone vehicle's, say).
    std::int32_t spawnVehicle(const std::string& model, int seats, bool ambient = false,
                              std::int32_t handle = 0);
    void removeVehicle(std::int32_t vehicle);
    // The player sits down in the seat, leaving any other; one sitting there is pushed out onto the road.
    void seatPlayerIn(std::int32_t vehicle, int seat) { seatPed(playerPed, vehicle, seat); }
    // A stranger takes the seat (a car-jacker, say): whoever sat there (the player too) stands beside it.
    std::int32_t seatStrangerIn(std::int32_t vehicle, int seat,
                                const std::string& model = "a_m_y_hipster_01");
    void seatPed(std::int32_t ped, std::int32_t vehicle, int seat);
    void leaveVehicle(std::int32_t ped);
    // The vehicle and seat the ped sits in; false when on foot.
    bool seatOf(std::int32_t ped, std::int32_t& vehicle, int& seat) const;
    std::int32_t playerVehicle() const; // 0 on foot
    int playerSeat() const;             // -2 on foot
    void installAddonModels();          // kAddonModels join the game's models
    std::uint32_t modelHash(const std::string& name) const;
    int drawableCount(std::uint32_t model, int component) const;
    int textureCount(std::uint32_t model, int component, int drawable) const;
    int propCount(std::uint32_t model, int prop) const;
    int propTextureCount(std::uint32_t model, int prop, int drawable) const;
    // What IS_PED_COMPONENT_VARIATION_VALID answers, and SET_PED_COMPONENT_VARIATION survives.
    bool hasComponentVariation(std::uint32_t model, int component, int drawable, int texture) const;
    bool isParentHead(int id) const;
    bool isFreemode(std::uint32_t model) const;
    // Gives the weapon (with its default components) and sets the pool of its ammunition type to ammo (the
    // type's maximum when negative, never more), as a test's player owns it.
    void giveWeapon(Ped& ped, std::uint32_t weapon, int ammo);
    // The ammunition type a ped's weapon draws on now: a Mk II's special rounds are types of their own. 0 for
    // a weapon without ammunition.
    std::uint32_t ammoTypeOf(const Ped& ped, std::uint32_t weapon) const;
    std::uint32_t baseAmmoType(std::uint32_t weapon) const;
    int ammoTypeMax(std::uint32_t type) const;
    // What the game reports for a weapon the ped owns: its type's pool; 0 when it does not own it.
    int ammoIn(const Ped& ped, std::uint32_t weapon) const;
    int pool(const Ped& ped, std::uint32_t type) const;
    std::uint32_t weaponModel(std::uint32_t weapon) const; // 0: none
    // Another object the game makes in the world (dropped by someone, a pickup), on the handle it hands out
    // next: one freed by a clean-up first.
    std::int32_t placeWeaponObject(std::uint32_t weapon, int ammo);
    // Gives the ped kCollectedWeapons, as a test's player owns them.
    void giveCollectedWeapons(Ped& ped);
    bool playerHeldDown() const; // dead or being arrested
    // Width of a text of that many characters at that scale in the menu's font, in fractions of the screen's
    // width.
    float textWidthOf(std::size_t characters, float scale) const;
    // Width of that text's letters (not its bytes) at that scale in that font.
    float textWidthOf(const std::string& text, float scale, int font) const;
    bool canTakeWeapons(const Ped& ped) const;
    int zoneOf(std::uint32_t collection, std::uint32_t overlay) const;
    std::string headOverlayName(int id) const; // "" for no overlay
    bool weaponHasComponent(std::uint32_t weapon, std::uint32_t component) const;
    int weaponTints(std::uint32_t weapon) const;
    int weaponMaxAmmo(std::uint32_t weapon) const;
    bool isKnownWeapon(std::uint32_t weapon) const;
    std::string weaponName(std::uint32_t weapon) const;
    std::string componentName(std::uint32_t component) const;

    // Frame boundaries, called by the game loop around each script slice.
    void beginFrame(std::uint32_t frameMs);
    void endFrame();

    // Native dispatch: the host's nativeInit / nativePush64 / nativeCall.
    void nativeInit(std::uint64_t hash);
    void nativePush(std::uint64_t value);
    std::uint64_t* nativeCall();

    void fail(const std::string& message);

  private:
    std::uint64_t pendingHash_ = 0;
    std::vector<std::uint64_t> pendingArgs_;
    bool inCall_ = false;
    // The result slots: one for most natives, three for a Vector3.
    std::array<std::uint64_t, 3> result_{};
    std::int32_t nextHandle_ = 100;
    std::vector<std::int32_t> freedObjectHandles_; // the game hands these out again, oldest first
    std::int32_t objectHandle();
    void addAmmo(Ped& ped, std::uint32_t type, long long rounds);
    void setPool(Ped& ped, std::uint32_t type, long long rounds);
    // text being prepared
    struct TextStyle {
        int font = 0;
        float scale = 1.0f;
        std::uint32_t colour = 0xFFFFFFFF;
        bool centred = false;
    } style_;
    std::string pendingText_;
    int notificationComponents_ = 0;
    enum class TextMode { None, Draw, LineCount, Notification } textMode_ = TextMode::None;
    KeyboardOutcome pendingOutcome_ = KeyboardOutcome::Confirm;
    std::string keyboardResult_;
    std::string keyboardResultBuffer_;
    std::uint64_t keyboardDoneFrame_ = ~std::uint64_t{0}; // frame UPDATE_ONSCREEN_KEYBOARD last answered 1

    std::uint64_t dispatch(std::uint64_t hash, const std::vector<std::uint64_t>& a);
    // Cameras, bones and headings (world_cameras.cpp); 0 for a hash that is none of them.
    std::uint64_t dispatchCamera(std::uint64_t hash, const std::vector<std::uint64_t>& a);
    // Vehicles, seats and postures (world_vehicles.cpp); false for a hash that is none of them.
    bool dispatchVehicle(std::uint64_t hash, const std::vector<std::uint64_t>& a, std::uint64_t& result);
    // A seated ped takes only what one can use in a seat into the hand (pistols, SMGs).
    bool handRefuses(const Ped& ped, std::uint32_t weapon) const;
    // The new player ped after a model change: on foot, and falling when the old one was in the air.
    void afterModelChange(bool wasAirborne);
    std::uint64_t vectorResult(Vec3 v);
    Ped* pedOf(std::uint64_t handle);
    std::int32_t makePed(std::uint32_t model, std::int32_t handle); // a ped in the world, not the player's
    void fitDefaultComponents(std::uint32_t weapon, WeaponState& state);
    void fitComponent(std::uint32_t weapon, WeaponState& state, std::uint32_t component);
    void giveByNative(Ped& ped, std::uint32_t weapon, int ammo);
    void cleanUpWeaponObjects();
    void outOfRange(const std::string& what);
    // A float of low..1.
    void checkUnit(const char* what, float value, float low);
};

// Argument helpers for handlers and tests.
inline std::int32_t argInt(std::uint64_t slot) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(slot));
}
inline std::uint32_t argU32(std::uint64_t slot) {
    return static_cast<std::uint32_t>(slot);
}
float argFloat(std::uint64_t slot);
std::uint64_t floatSlot(float value);

} // namespace sim
