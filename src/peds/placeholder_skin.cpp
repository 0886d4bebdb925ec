// Placeholder until skin switching lands.
#include "peds/skin_switch.h"

namespace vestora {

void restoreAfterDeathOrArrest(bool&, std::uint32_t) {}

} // namespace vestora
