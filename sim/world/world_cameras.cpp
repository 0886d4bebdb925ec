// Script cameras, bones and headings: where a ped's head is, and what a script camera shows.
#include "world/native_info.h"
#include "world/world.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

namespace sim {

namespace {

// Each hash names one game function that dispatchCamera answers; a hash missing from this set
// falls to the default case and yields 0.
enum : std::uint64_t {
    CREATE_CAM = 0xC3981DCE61D9E13F,
    DESTROY_CAM = 0x865908C81A2C22E9,
    DOES_CAM_EXIST = 0xA7A932170592B50E,
    IS_CAM_RENDERING = 0x02EC0AF5C5A49B7A,
    SET_CAM_COORD = 0x4D41783FB745E42E,
    SET_CAM_FOV = 0xB13C14F66A00D047,
    POINT_CAM_AT_PED_BONE = 0x68B2B5F33BA63C41,
    RENDER_SCRIPT_CAMS = 0x07E5B515DB0636FC,
    GET_ENTITY_HEADING = 0xE83D4F9BA2A38914,
    GET_PED_BONE_COORDS = 0x17C07FC640E86B4E,
};

constexpr int kHeadBone = 0x796E; // SKEL_Head
constexpr float kPi = 3.14159265358979f;

// The camera kinds CREATE_CAM knows.
constexpr const char* kCameraKinds[] = {"DEFAULT_SCRIPTED_CAMERA", "DEFAULT_ANIMATED_CAMERA",
                                        "DEFAULT_SPLINE_CAMERA", "DEFAULT_SCRIPTED_FLY_CAMERA",
                                        "TIMED_SPLINE_CAMERA"};

// What the game leaves in the high half of each slot of a Vector3: padding, never cleared.
constexpr std::uint64_t kPadding = 0xDEADBEEF00000000ull;

Vec3 plus(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 times(Vec3 a, float k) {
    return {a.x * k, a.y * k, a.z * k};
}

// The ped's axes in the world.
struct Axes {
    Vec3 right, forward, up;
};
// Turns the heading in degrees into radians and builds axes from it. At heading 0, right is
// (1,0,0) and forward is (0,1,0). At heading 90, right is (0,1,0) and forward is (-1,0,0), so a
// ped's heading turns it to the left.
Axes pedAxes(const Ped& ped) {
    const float h = ped.heading * kPi / 180.0f;
    return {{std::cos(h), std::sin(h), 0}, {-std::sin(h), std::cos(h), 0}, {0, 0, 1}};
}

// Maps an offset given in the ped's own right/forward/up terms onto world axes. The result is a
// direction only; the caller adds the ped's position.
Vec3 along(const Axes& axes, Vec3 local) {
    return plus(plus(times(axes.right, local.x), times(axes.forward, local.y)), times(axes.up, local.z));
}

// The game's female models carry "_f_" in their names (written in any case).
bool femaleName(std::string name) {
    // The name is taken by value, so lowering it here leaves the model's stored name untouched.
    // "A_F_Y_Beach" becomes "a_f_y_beach" and matches.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.find("_f_") != std::string::npos;
}

// Reads an argument slot as the address of a C string. A zero slot gives a null pointer, which
// CREATE_CAM checks for.
const char* cstr(std::uint64_t slot) {
    return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(slot));
}

} // namespace

namespace detail {
// Lists each hash that dispatchCamera handles, with a count and its printable name.
const NativeInfo kCameraNatives[] = {
    {CREATE_CAM, 2, "CREATE_CAM"},
    {DESTROY_CAM, 2, "DESTROY_CAM"},
    {DOES_CAM_EXIST, 1, "DOES_CAM_EXIST"},
    {IS_CAM_RENDERING, 1, "IS_CAM_RENDERING"},
    {SET_CAM_COORD, 4, "SET_CAM_COORD"},
    {SET_CAM_FOV, 2, "SET_CAM_FOV"},
    {POINT_CAM_AT_PED_BONE, 7, "POINT_CAM_AT_PED_BONE"},
    {RENDER_SCRIPT_CAMS, 6, "RENDER_SCRIPT_CAMS"},
    {GET_ENTITY_HEADING, 1, "GET_ENTITY_HEADING"},
    {GET_PED_BONE_COORDS, 5, "GET_PED_BONE_COORDS"},
};
const std::size_t kCameraNativeCount = std::size(kCameraNatives);
} // namespace detail

// Gives a world point for any bone of a ped. Only the head bone is placed apart from the root;
// every other bone number resolves to the ped's position plus the offset in the ped's axes.
Vec3 World::boneCoords(const Ped& ped, int bone, Vec3 offset) const {
    const Axes axes = pedAxes(ped);
    if (bone != kHeadBone) return plus(ped.position, along(axes, offset));
    // The head: above the root and a little ahead of it, lower on a woman, low and far ahead on an animal.
    Vec3 head{0, 0.03f, 0.64f};
    // Animals get a low head far forward. Humans look up their model, and a model that is missing
    // from models keeps the taller head.
    if (!ped.human) {
        head = {0, 0.45f, 0.2f};
    } else if (auto it = models.find(ped.model); it != models.end() && femaleName(it->second.name)) {
        head.z = 0.58f;
    }
    // The head bone is turned against the ped: its x runs up the neck, its y backwards, its z to the right.
    const Axes boneAxes{axes.up, times(axes.forward, -1), axes.right};
    const Vec3 turned = plus(plus(times(boneAxes.right, offset.x), times(boneAxes.forward, offset.y)),
                             times(boneAxes.up, offset.z));
    return plus(plus(ped.position, along(axes, head)), turned);
}

// Returns false, leaving point untouched, when the camera was never aimed at a ped or its ped no
// longer exists.
bool World::aimPoint(const ScriptCamera& camera, Vec3& point) const {
    if (!camera.aimed) return false;
    auto it = peds.find(camera.aimPed);
    if (it == peds.end()) return false; // the ped is gone: the camera looks nowhere in particular
    // A relative aim places the offset in the bone's own frame. Otherwise the offset is added in
    // world axes to the bone's position.
    point = camera.aimRelative ? boneCoords(it->second, camera.aimBone, camera.aimOffset)
                               : plus(boneCoords(it->second, camera.aimBone), camera.aimOffset);
    return true;
}

// Projects a world point into the picture of a camera that is aimed at a ped. x and y run from 0
// to 1 across the frame, with y growing downwards, and both are only written on success.
bool World::seenAt(const ScriptCamera& camera, Vec3 point, float& x, float& y,
                   float& pictureHeightMetres) const {
    Vec3 aim;
    if (!aimPoint(camera, aim)) return false;
    auto dot = [](Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    auto unit = [&](Vec3 v) {
        const float n = std::sqrt(dot(v, v));
        return n > 1e-6f ? times(v, 1 / n) : Vec3{};
    };
    // Forward points from the camera's position to its aim point. If the two coincide, unit
    // returns a zero vector and the check below rejects it.
    const Vec3 forward = unit(plus(aim, times(camera.coord, -1)));
    // Right is forward x up; a camera looking straight up or down has none.
    const Vec3 right = unit({forward.y, -forward.x, 0});
    // up is right × forward, so right, up and forward form a right-handed camera frame with up
    // never pointing below the horizon.
    if (dot(forward, forward) == 0 || dot(right, right) == 0) return false;
    const Vec3 up{right.y * forward.z - right.z * forward.y, right.z * forward.x - right.x * forward.z,
                  right.x * forward.y - right.y * forward.x};
    const Vec3 seen = plus(point, times(camera.coord, -1));
    const float depth = dot(seen, forward);
    // Points behind the camera or almost on its lens cannot be placed on the picture.
    if (depth < 0.01f) return false;
    // fov is the vertical angle, so tanHalf scales y directly and x through the aspect ratio. With
    // fov 90, tanHalf is 1.
    const float tanHalf = std::tan(camera.fov * 0.5f * kPi / 180.0f);
    // Falls back to 16:9 when the stored ratio is missing, not a number or implausibly small.
    const float aspect = std::isfinite(aspectRatio) && aspectRatio > 0.1f ? aspectRatio : 16.0f / 9.0f;
    // Example with fov 90 and a 16:9 aspect: a point 10 m ahead and 17.8 m to the right gives x =
    // 0.5 + 0.5·17.8/(10·1·1.78) = 1, the right edge.
    x = 0.5f + 0.5f * dot(seen, right) / (depth * tanHalf * aspect);
    y = 0.5f - 0.5f * dot(seen, up) / (depth * tanHalf);
    // The height of the view at the point's depth. At fov 90 and a depth of 5 m, this is 10 m.
    pictureHeightMetres = 2 * depth * tanHalf;
    return true;
}

// Among active cameras, the one created most recently wins. Handles are reused, so createdAs
// rather than the handle orders them.
const ScriptCamera* World::renderingCamera() const {
    if (!scriptCamsRendering) return nullptr;
    const ScriptCamera* shown = nullptr;
    for (const auto& [handle, camera] : cameras)
        if (camera.active && (shown == nullptr || camera.createdAs > shown->createdAs)) shown = &camera;
    return shown;
}

// Returns how far the view has moved towards script cameras: 0 is the gameplay view and 1 is fully
// scripted. With an ease of 1000 ms, 250 ms after a switch from 0, this gives 0.25.
float World::viewBlend() const {
    const float target = scriptCamsRendering ? 1.0f : 0.0f;
    // Without an ease, or with a zero duration, the blend jumps straight to its target.
    float t = 1;
    if (renderEase && renderEaseMs > 0)
        t = std::clamp(static_cast<float>(clock - renderSince) / static_cast<float>(renderEaseMs), 0.0f,
                       1.0f);
    return blendFrom + (target - blendFrom) * t;
}

// A vector comes back across three slots. x is the return value, while y and z go into result_[1]
// and result_[2], each with the padding in its high half.
std::uint64_t World::vectorResult(Vec3 v) {
    result_[1] = kPadding | floatSlot(v.y);
    result_[2] = kPadding | floatSlot(v.z);
    return kPadding | floatSlot(v.x);
}

// Missing arguments read as 0. Setters on an unknown handle do nothing and still return 0.
std::uint64_t World::dispatchCamera(std::uint64_t hash, const std::vector<std::uint64_t>& a) {
    auto arg = [&](std::size_t i) -> std::uint64_t { return i < a.size() ? a[i] : 0; };
    auto cameraOf = [&](std::uint64_t slot) -> ScriptCamera* {
        auto it = cameras.find(argInt(slot));
        return it == cameras.end() ? nullptr : &it->second;
    };
    switch (hash) {
    case CREATE_CAM: {
        const char* name = cstr(arg(0));
        const bool known =
            name != nullptr && std::any_of(std::begin(kCameraKinds), std::end(kCameraKinds),
                                           [&](const char* k) { return std::strcmp(k, name) == 0; });
        if (!known) {
            fail(std::string("CREATE_CAM with a camera the game does not know: ") + (name ? name : "(null)"));
            return 0xFFFFFFFFu;
        }
        // The pool check comes after the name check, so an unknown kind is reported even when the
        // pool is full.
        if (static_cast<int>(cameras.size()) >= cameraPool) return 0xFFFFFFFFu; // the pool is full: -1
        // The game hands a freed handle out again: the lowest free one.
        std::int32_t handle = 1;
        while (cameras.count(handle) != 0) ++handle;
        ScriptCamera camera;
        camera.handle = handle;
        camera.kind = name;
        // The second argument decides whether the new camera can become the rendering one.
        camera.active = argU32(arg(1)) != 0;
        // camerasCreated only grows, so each camera gets a creation order above every earlier one,
        // even on a reused handle.
        camera.createdAs = ++camerasCreated;
        cameras[handle] = camera;
        return static_cast<std::uint32_t>(handle);
    }
    // Erasing a handle that does not exist is a no-op, so destroying twice is harmless.
    case DESTROY_CAM: cameras.erase(argInt(arg(0))); return 0;
    case DOES_CAM_EXIST: return cameraOf(arg(0)) != nullptr ? 1 : 0;
    case IS_CAM_RENDERING: {
        const ScriptCamera* shown = renderingCamera();
        // True only for the camera renderingCamera picks, which requires script cameras to be
        // switched on.
        return shown != nullptr && shown->handle == argInt(arg(0)) ? 1 : 0;
    }
    case SET_CAM_COORD:
        if (ScriptCamera* c = cameraOf(arg(0)))
            c->coord = {argFloat(arg(1)), argFloat(arg(2)), argFloat(arg(3))};
        return 0;
    case SET_CAM_FOV:
        // Keeps the field of view between 1 and 130 degrees, so the tangent in seenAt stays finite
        // and positive.
        if (ScriptCamera* c = cameraOf(arg(0))) c->fov = std::clamp(argFloat(arg(1)), 1.0f, 130.0f);
        return 0;
    case POINT_CAM_AT_PED_BONE:
        if (ScriptCamera* c = cameraOf(arg(0))) {
            c->aimPed = argInt(arg(1));
            // The aim only takes hold if the ped exists now. A ped removed later is caught by
            // aimPoint.
            c->aimed = peds.count(c->aimPed) != 0;
            c->aimBone = argInt(arg(2));
            c->aimOffset = {argFloat(arg(3)), argFloat(arg(4)), argFloat(arg(5))};
            c->aimRelative = argU32(arg(6)) != 0;
        }
        return 0;
    case RENDER_SCRIPT_CAMS:
        // The current blend is captured before the flags change. A switch made mid-ease therefore
        // starts from where the view was, not from 0 or 1.
        blendFrom = viewBlend();
        renderSince = clock;
        scriptCamsRendering = argU32(arg(0)) != 0;
        renderEase = argU32(arg(1)) != 0;
        // A negative duration is treated as 0, which viewBlend reads as an instant switch.
        renderEaseMs = std::max(0, argInt(arg(2)));
        return 0;
    case GET_ENTITY_HEADING: {
        auto it = peds.find(argInt(arg(0)));
        // Only peds have a heading here, so any other handle answers 0.
        return it == peds.end() ? 0 : floatSlot(it->second.heading);
    }
    case GET_PED_BONE_COORDS: {
        auto it = peds.find(argInt(arg(0)));
        // An unknown ped still fills all three slots, with a zero vector.
        if (it == peds.end()) return vectorResult({});
        return vectorResult(
            boneCoords(it->second, argInt(arg(1)), {argFloat(arg(2)), argFloat(arg(3)), argFloat(arg(4))}));
    }
    default: return 0;
    }
}

} // namespace sim
