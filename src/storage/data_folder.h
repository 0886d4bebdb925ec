#pragma once
// Where Vestora's data lives: the game folder, or "%APPDATA%\Vestora" once the game folder refused a write
// (installed under Program Files, or locked while the game runs). The one place that moves the data.
#include "host/file_system.h"

#include <string>
#include <string_view>

namespace vestora {

inline constexpr const char* kSecondFolderName = "Vestora";
inline constexpr const char* kMovedMessage =
    "Vestora saves in %APPDATA%\\Vestora now: the game folder cannot be written.";

// At a script's start: the second folder when it holds a data file (it is the one used from then on), else
// the game folder. Nothing is written.
void chooseDataFolder();
// True while the data lives in the second folder.
bool dataInSecondFolder();
// "%APPDATA%/Vestora" as the system names it; empty when it names no %APPDATA%.
std::string secondFolder();
// The path of one of Vestora's files or folders (a name in the folder in use).
std::string dataPath(std::string_view name);

// Moves the data to the second folder after a refused write; false (nothing changed) when it is there
// already, there is none, or the data file cannot be put there.
bool moveToSecondFolder();

// Runs a write in the folder in use. When the game folder refuses it, the data moves to the second folder
// (the data file and the look files copied there, the folder made if needed, and the player told once) and
// the write runs again there; nothing in the game folder is changed. True when the write went through.
// attempt computes its paths with dataPath each time it runs.
template <class Attempt> bool writeData(Attempt&& attempt) {
    fs::WriteStatus status = attempt();
    if (status == fs::WriteStatus::Refused && moveToSecondFolder()) status = attempt();
    return status == fs::WriteStatus::Ok;
}

// Back to the game folder, as a new game starts: for tests.
void useGameFolderForTest();

} // namespace vestora
