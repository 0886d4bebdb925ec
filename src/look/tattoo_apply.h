#pragma once
// Putting the record's tattoos on the player's ped.
#include "look/appearance.h"

namespace vestora {

// Clears the ped's decorations and adds the record's slots from the lists of tattoo kind (catalogue row)
// 0..4; any other kind does nothing. A slot past its list, or a pair the game does not know, is left off and
// emptied in the record; the result counts them.
int applyTattoos(Appearance& appearance, int kind);

} // namespace vestora
