#pragma once
// Putting the record's tattoos on the player's ped.
#include "look/appearance.h"

namespace vestora {

// Clears the ped's decorations and adds the record's slots from the lists of tattoo kind (catalogue row)
// 0..4; any other kind does nothing.
void applyTattoos(const Appearance& appearance, int kind);

} // namespace vestora
