#pragma once
// What the Linux builds cannot get from the system as Windows gives it, set by the simulator and tests: the
// player's %APPDATA%, and writes Windows would refuse (a root user is refused nothing by file modes).
#include <string>

namespace vestora::fs::platform {

// The folder roamingFolder() names; empty (the start) for none.
void setRoamingFolderForTest(const std::string& folder);
// Every write into the folder or a folder inside it is refused, access denied: new files, replacing files,
// new folders.
void refuseFolderForTest(const std::string& folder);
// The file is held open by another program that lets others read it: replacing it is refused (a sharing
// violation), reading it works.
void holdOpenForTest(const std::string& file);
// No refusals any more.
void clearRefusalsForTest();

} // namespace vestora::fs::platform
