#include "menu/face_camera.h"

#include <cmath>

namespace vestora {

namespace {

// In front of the face at arm's length, level with the eyes, with a field of view that takes in the head
// from the hair to the chin. The camera looks past the head, to the ped's left, so the face shows in the
// left part of the screen, clear of the menu in the middle.
constexpr float kDistance = 0.65f;    // metres in front of the head
constexpr float kEyeRise = 0.05f;     // metres above the head bone
constexpr float kLookAside = 0.25f;   // metres beside the head, towards the ped's left
constexpr float kFieldOfView = 40.0f; // degrees, vertical
constexpr float kMovedSquared = 0.05f * 0.05f;
constexpr float kDegrees = 3.14159265358979f / 180.0f;

bool finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Stands the camera in front of the head and points it at the head bone. False, and nothing changed, when
// the game's answers place no head (a ped that is gone, values that are no numbers).
bool placeCamera(FaceCamera& camera, Ped ped, const Vector3& head) {
    if (!finite(head) || !ENTITY::DOES_ENTITY_EXIST(ped)) return false;
    const float heading = ENTITY::GET_ENTITY_HEADING(ped) * kDegrees;
    if (!std::isfinite(heading)) return false;
    // Heading 0 faces north (+y) and turns counter-clockwise.
    const float forwardX = -std::sin(heading), forwardY = std::cos(heading);
    const float rightX = std::cos(heading), rightY = std::sin(heading);
    CAM::SET_CAM_COORD(camera.handle, head.x + forwardX * kDistance, head.y + forwardY * kDistance,
                       head.z + kEyeRise);
    // Not relative: the offset is in the world's axes, worked out from the heading, so it does not depend
    // on how the head bone is turned.
    CAM::POINT_CAM_AT_PED_BONE(camera.handle, ped, kHeadBone, -rightX * kLookAside, -rightY * kLookAside,
                               kEyeRise, false);
    camera.ped = ped;
    camera.head = head;
    return true;
}

} // namespace

void showFaceCamera(FaceCamera& camera) {
    if (camera.handle != kNoCamera) return;
    const Ped ped = PLAYER::PLAYER_PED_ID();
    const Vector3 head = PED::GET_PED_BONE_COORDS(ped, kHeadBone, 0, 0, 0);
    const Cam handle = CAM::CREATE_CAM("DEFAULT_SCRIPTED_CAMERA", true);
    if (!CAM::DOES_CAM_EXIST(handle)) return; // the game's cameras are all taken
    camera.handle = handle;
    if (!placeCamera(camera, ped, head)) {
        releaseFaceCamera(camera);
        return;
    }
    CAM::SET_CAM_FOV(handle, kFieldOfView);
    CAM::RENDER_SCRIPT_CAMS(true, true, kCameraEaseMs, true, false, 0);
    camera.rendering = true;
}

void followFaceCamera(FaceCamera& camera) {
    if (camera.handle == kNoCamera) return;
    const Ped ped = PLAYER::PLAYER_PED_ID();
    const Vector3 head = PED::GET_PED_BONE_COORDS(ped, kHeadBone, 0, 0, 0);
    const float dx = head.x - camera.head.x, dy = head.y - camera.head.y, dz = head.z - camera.head.z;
    // A freed handle is handed out again, so a new ped may have the old one's: its head moved, though.
    if (ped != camera.ped || !(dx * dx + dy * dy + dz * dz <= kMovedSquared)) placeCamera(camera, ped, head);
}

void releaseFaceCamera(FaceCamera& camera) {
    // The view first: a camera destroyed while the game still renders script cameras leaves it frozen.
    if (camera.rendering) {
        CAM::RENDER_SCRIPT_CAMS(false, true, kCameraEaseMs, true, false, 0);
        camera.rendering = false;
    }
    if (camera.handle != kNoCamera) {
        if (CAM::DOES_CAM_EXIST(camera.handle)) CAM::DESTROY_CAM(camera.handle, false);
        camera.handle = kNoCamera;
    }
    camera = FaceCamera{};
}

FaceCameraRelease::~FaceCameraRelease() {
    try {
        releaseFaceCamera(camera_);
    } catch (...) {
        // Nothing may leave a destructor; the guard above hears of the first failure.
    }
}

} // namespace vestora
