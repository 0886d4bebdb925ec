/*
 * Writes and reads the one-call-a-line text form of a recorded frame, and sorts natives by whether
 * they take pointers or return a Vector3. formatTrace turns each call into its hash, result slots,
 * argument count, arguments ("p" for a pointer), out values after ">" and passed text after " | ".
 * parseTrace reads that form back into a Trace, and readTraceFile loads a whole file and hands it
 * to parseTrace. pointerKind, isPointerArg and returnsVector tell the recorder and replayer which
 * argument slots hold addresses and which calls answer with three slots.
 */
#include "trace.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bench {

namespace {

constexpr std::uint64_t kGetScreenResolution = 0x888D57E407E63624;
constexpr std::uint64_t kGetPedBoneCoords = 0x17C07FC640E86B4E;
constexpr std::uint64_t kStringNatives[] = {
    0x25FBB336DF1804CB, // UI::_SET_TEXT_ENTRY
    0x6C188BE134E074AA, // UI::_ADD_TEXT_COMPONENT_STRING
    0x521FB041D93DD0E4, // line-count query begin
    0x202709F4C58A0424, // UI::_SET_NOTIFICATION_TEXT_ENTRY
};

} // namespace

// Returns 2 for the screen-resolution native (two leading i32 out-parameters), -1 for a listed
// string native, and 0 for any other hash.
int pointerKind(std::uint64_t hash) {
    if (hash == kGetScreenResolution) return 2;
    for (std::uint64_t h : kStringNatives) {
        if (h == hash) return -1;
    }
    return 0;
}

bool returnsVector(std::uint64_t hash) {
    return hash == kGetPedBoneCoords;
}

bool isPointerArg(std::uint64_t hash, int index) {
    const int kind = pointerKind(hash);
    // With kind -1 only argument 0 is a pointer; with kind 2 arguments 0 and 1 are; with kind 0 no
    // index satisfies index < 0, so none is.
    return kind < 0 ? index == 0 : index < kind;
}

std::string formatTrace(const Trace& trace, const std::string& header) {
    std::string out = header;
    char buffer[64];
    for (const TraceCall& call : trace.calls) {
        // The hash is padded to 16 hex digits but the result is not, so a zero result prints as
        // "0".
        std::snprintf(buffer, sizeof buffer, "%016" PRIX64 " %" PRIX64, call.hash, call.result);
        out += buffer;
        // Extra slots follow with ':', so a Vector3 (resultSlots 3) prints as "r:s2:s3".
        for (int i = 1; i < call.resultSlots; ++i) {
            std::snprintf(buffer, sizeof buffer, ":%" PRIX64, call.moreResults[i - 1]);
            out += buffer;
        }
        std::snprintf(buffer, sizeof buffer, " %d", call.argCount);
        out += buffer;
        for (int i = 0; i < call.argCount; ++i) {
            if (call.pointer[i]) {
                out += " p";
            } else {
                std::snprintf(buffer, sizeof buffer, " %" PRIX64, call.args[i]);
                out += buffer;
            }
        }
        if (call.outCount > 0) {
            out += " >";
            for (int i = 0; i < call.outCount; ++i) {
                // Out values go through uint32, so -1 prints as FFFFFFFF; parseTrace reads it back
                // with stoul and casts it to int32, giving -1 again.
                std::snprintf(buffer, sizeof buffer, " %" PRIX32, static_cast<std::uint32_t>(call.outs[i]));
                out += buffer;
            }
        }
        if (call.hasText) {
            out += " | ";
            out += call.text;
        }
        out += '\n';
    }
    return out;
}

// The trace is emptied first, and each error names a 1-based line number that counts skipped blank
// and '#' lines too.
bool parseTrace(const std::string& text, Trace& trace, std::string& error) {
    trace.calls.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        TraceCall call;
        // The text is cut off before tokenising so its spaces are not read as fields; the first "
        // | " is taken, so the text itself may contain further bars.
        const std::size_t bar = line.find(" | ");
        if (bar != std::string::npos) {
            call.hasText = true;
            call.text = line.substr(bar + 3);
            line.resize(bar);
        }
        std::istringstream fields(line);
        std::string result;
        // The hash and the result are hexadecimal, but the argument count is decimal, matching
        // formatTrace's %d.
        fields >> std::hex >> call.hash >> result >> std::dec >> call.argCount;
        bool resultRead = !result.empty();
        try {
            std::size_t start = 0;
            // At most three slots are read: in "1:2:3:4" the 4 is ignored. A part that is not hex
            // makes stoull throw, which marks the line bad.
            for (int slot = 0; resultRead && slot < 3; ++slot) {
                const std::size_t colon = result.find(':', start);
                const std::uint64_t value = std::stoull(result.substr(start, colon - start), nullptr, 16);
                if (slot == 0)
                    call.result = value;
                else
                    call.moreResults[slot - 1] = value;
                call.resultSlots = slot + 1;
                if (colon == std::string::npos) break;
                start = colon + 1;
            }
        } catch (const std::exception&) {
            resultRead = false;
        }
        // A stream failure here means the hash or the argument count was missing or unreadable.
        if (!fields || !resultRead || call.argCount < 0 || call.argCount > kMaxArgs) {
            error = "line " + std::to_string(number) + ": bad call";
            return false;
        }
        for (int i = 0; i < call.argCount; ++i) {
            std::string token;
            fields >> token;
            if (token.empty()) {
                error = "line " + std::to_string(number) + ": missing argument";
                return false;
            }
            if (token == "p")
                call.pointer[i] = true;
            else
                call.args[i] = std::stoull(token, nullptr, 16);
        }
        std::string token;
        // The ">" section is optional, and values past kMaxOuts are dropped.
        if (fields >> token && token == ">") {
            while (call.outCount < kMaxOuts && fields >> token)
                call.outs[call.outCount++] = static_cast<std::int32_t>(std::stoul(token, nullptr, 16));
        }
        trace.calls.push_back(std::move(call));
    }
    // Input made only of blank or comment lines counts as a failure.
    if (trace.calls.empty()) {
        error = "no calls";
        return false;
    }
    return true;
}

bool readTraceFile(const std::string& path, Trace& trace, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseTrace(text.str(), trace, error);
}

} // namespace bench
