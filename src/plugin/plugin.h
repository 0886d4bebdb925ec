#pragma once
// Library entry points: the Windows DllMain calls these, and so does the simulator.
namespace vestora {

// Registers the script function and the keyboard handler. A second attach without a detach does nothing.
void pluginAttach(void* module);
void pluginDetach();
// The script function the host runs: reads the settings, then loops for ever.
void scriptMain();
// The script of a second copy of the plug-in in the same game: it says so once and does nothing more.
void idleScript();

} // namespace vestora
