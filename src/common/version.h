#pragma once
// The plug-in's version as the player sees it: in the menu title and on the data file's first line.

namespace vestora {

inline constexpr const char* kVersionText = "v2.1";

} // namespace vestora
