#pragma once
// The playground's key scripts: "F8 Right Enter Down*3 wait:500 type:Name Back kill".
#include <string>
#include <string_view>
#include <vector>

namespace play {

enum class StepKind {
    FunctionKey, // value: virtual key 112..123
    Control,     // value: menu control of input group 2
    Wait,        // value: milliseconds
    Type,        // text: what the next on-screen keyboard confirms
    TypeCancel,  // the next on-screen keyboard is cancelled
    Kill,
    Arrest,
};

// Menu controls as the plug-in reads them.
inline constexpr int kControlSelect = 18;
inline constexpr int kControlBack = 177;
inline constexpr int kControlLeft = 189;
inline constexpr int kControlRight = 190;
inline constexpr int kControlUp = 188;
inline constexpr int kControlDown = 187;
inline constexpr int kControlFind = 204;         // FRONTEND_Y: Tab, or Y on the pad; the skin list's find
inline constexpr int kControlNextPage = 206;     // FRONTEND_RB: E, or RB; the save/load grid's next page
inline constexpr int kControlPreviousPage = 205; // FRONTEND_LB: Q, or LB

// Released controls (Select, Back, Find, the pages) act once; held ones (directions) act while held.
inline bool isReleaseControl(int control) {
    return control == kControlSelect || control == kControlBack || control == kControlFind ||
           control == kControlNextPage || control == kControlPreviousPage;
}

struct Step {
    StepKind kind = StepKind::Wait;
    int value = 0;
    std::string text;
    bool operator==(const Step&) const = default;
};

struct KeyScript {
    std::vector<Step> steps;
    std::string error; // empty when the script parsed
    bool ok() const { return error.empty(); }
};

inline constexpr int kMaxRepeat = 1000;
inline constexpr int kMaxWaitMs = 600000;

// Tokens are separated by blanks; type:'two words' or type:"two words" keeps blanks in the text.
KeyScript parseKeyScript(std::string_view script);

} // namespace play
