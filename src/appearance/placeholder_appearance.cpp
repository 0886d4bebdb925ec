// Placeholder until the record operations land (delete this file when appearance.cpp exists).
#include "appearance/appearance.h"

namespace vestora {

int overlayGameId(int) { return -1; }
float faceFeatureValue(int, std::int32_t) { return 0; }
int refreshFromPlayer(Appearance&) { return -1; }
void captureFace(Appearance&, int, bool) {}
void applyFace(const Appearance&, int) {}
void applyHeadBlend(const Appearance&, Ped) {}
void applyFaceFeature(const Appearance&, Ped, int) {}
void applyHeadItem(const Appearance&, Ped, int) {}
void captureClothing(Appearance&, Ped) {}
void applyClothing(const Appearance&, Ped) {}
void applyClothingSlot(const Appearance&, Ped, int) {}

} // namespace vestora
