#pragma once
// The close-up of the face: a script camera in front of the player's head while a face screen is open. It
// holds the player's view while it renders, so every way out of those screens, the menu and the script must
// hand the view back (releaseFaceCamera) and destroy it.
#include "host/natives.h"

#include <cstdint>

namespace vestora {

inline constexpr std::int32_t kNoCamera = -1;
inline constexpr int kHeadBone = 0x796E; // SKEL_Head
inline constexpr int kCameraEaseMs = 300;

// The camera as the script keeps it: plain values, so the record holding it can outlive the script.
struct FaceCamera {
    Cam handle = kNoCamera; // the script camera, kNoCamera when there is none
    bool rendering = false; // the game shows the view through it
    Ped ped = 0;            // the ped it frames
    Vector3 head;           // where that ped's head was when it was placed
    friend bool operator==(const FaceCamera&, const FaceCamera&) = default;
};

// Creates the camera in front of the player's head and eases the view to it; nothing when it is shown
// already, or when the game gives no camera (the usual view stays).
void showFaceCamera(FaceCamera& camera);
// Once a frame while shown: a new ped (a model change) or a head that moved gets the camera placed again.
void followFaceCamera(FaceCamera& camera);
// Eases the view back to the game's camera and destroys the script camera; safe when there is none, and
// with a camera an earlier script left (it may be gone by now).
void releaseFaceCamera(FaceCamera& camera);

// Hands the view back however the scope it guards is left: a return, a break or an exception.
class FaceCameraRelease {
  public:
    explicit FaceCameraRelease(FaceCamera& camera) : camera_(camera) {}
    FaceCameraRelease(const FaceCameraRelease&) = delete;
    FaceCameraRelease& operator=(const FaceCameraRelease&) = delete;
    ~FaceCameraRelease();

  private:
    FaceCamera& camera_;
};

} // namespace vestora
