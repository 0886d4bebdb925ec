#pragma once
// One recorded menu frame: every native call the plug-in made in it, with what the game answered.
//
// Text format, one call a line (blank lines and lines starting with '#' are skipped):
//   <hash> <result> <argument count> <argument>... [> <out value>...] [| <text>]
// Numbers are hexadecimal. A Vector3 result is its three slots joined by ':'. An argument is its 64-bit slot,
// or "p" for a pointer (a string, or an out-parameter whose written values follow ">"). "| text" is the
// string the call passed.
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

inline constexpr int kMaxArgs = 12;
inline constexpr int kMaxOuts = 2;

struct TraceCall {
    std::uint64_t hash = 0;
    std::uint64_t result = 0;
    int resultSlots = 1;               // 3 for a Vector3
    std::uint64_t moreResults[2] = {}; // its second and third slots
    int argCount = 0;
    std::uint64_t args[kMaxArgs] = {};
    bool pointer[kMaxArgs] = {}; // args[i] is meaningless: the plug-in passes an address
    int outCount = 0;
    std::int32_t outs[kMaxOuts] = {}; // what an out-parameter native writes, one i32 per pointer
    bool hasText = false;
    std::string text;
};

struct Trace {
    std::string screen;
    std::vector<TraceCall> calls;
};

// Natives of a menu frame whose arguments are pointers. Returns how many leading arguments are
// out-parameters written as i32 (GET_SCREEN_RESOLUTION), or -1 when the one argument is a string.
int pointerKind(std::uint64_t hash);
bool isPointerArg(std::uint64_t hash, int index);
// Natives of a menu frame that answer with a Vector3 (three result slots).
bool returnsVector(std::uint64_t hash);

std::string formatTrace(const Trace& trace, const std::string& header);
bool parseTrace(const std::string& text, Trace& trace, std::string& error);
bool readTraceFile(const std::string& path, Trace& trace, std::string& error);

} // namespace bench
