/*
 * Turns a blank-separated key script into a list of Steps. parseKeyScript walks the text and
 * handles type: and wait: tokens itself. For other tokens it splits off an optional *N repeat
 * count and hands the name to parseKeyName, which checks a fixed name table case-insensitively and
 * then tries F1..F12. parseNumber bounds every number. Any error clears the steps and keeps only
 * the message, so a result either has steps or has an error, never both.
 */
#include "key_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace play {

namespace {

// The size check comes first so std::equal never reads past b. Casting to unsigned char keeps
// std::tolower defined for bytes above 127.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    // The size check keeps substr from being asked for more than text holds, so a short token such
    // as "wa" is just false.
    return text.size() >= prefix.size() && equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// A whole decimal number in [low, high]; false for anything else.
bool parseNumber(std::string_view text, int low, int high, int& out) {
    if (text.empty()) return false;
    int value = 0;
    // from_chars takes a leading '-' for int, so "-5" parses and then fails the low bound. A
    // leading '+' or blank fails outright, and a number too big for int sets ec.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing characters: "12x" parses 12 but stops at 'x', so it is false.
    // On any failure out is left untouched.
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
    out = value;
    return true;
}

// One named key: a function key or a menu control.
bool parseKeyName(std::string_view name, Step& step) {
    struct Named {
        const char* name;
        StepKind kind;
        int value;
    };
    // The first match wins. Several names share a control, such as Enter and Select, or E and RB.
    // Matching ignores case, so "e" and "KILL" are accepted too.
    static constexpr Named kNames[] = {
        {"Up", StepKind::Control, kControlUp},
        {"Down", StepKind::Control, kControlDown},
        {"Left", StepKind::Control, kControlLeft},
        {"Right", StepKind::Control, kControlRight},
        {"Enter", StepKind::Control, kControlSelect},
        {"Select", StepKind::Control, kControlSelect},
        {"Back", StepKind::Control, kControlBack},
        {"Esc", StepKind::Control, kControlBack},
        {"Tab", StepKind::Control, kControlFind},
        {"E", StepKind::Control, kControlNextPage},
        {"RB", StepKind::Control, kControlNextPage},
        {"Q", StepKind::Control, kControlPreviousPage},
        {"LB", StepKind::Control, kControlPreviousPage},
        {"kill", StepKind::Kill, 0},
        {"arrest", StepKind::Arrest, 0},
    };
    for (const Named& n : kNames) {
        if (equalsIgnoreCase(name, n.name)) {
            step = Step{n.kind, n.value, {}};
            return true;
        }
    }
    // Function keys are tried only after the table. "F8" gives 111 + 8 = 119, and F1..F12 map to
    // 112..123. "F", "F0" and "F13" fail, while "f08" passes because from_chars reads "08" as 8.
    int number = 0;
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f') &&
        parseNumber(name.substr(1), 1, 12, number)) {
        step = Step{StepKind::FunctionKey, 111 + number, {}};
        return true;
    }
    return false;
}

} // namespace

KeyScript parseKeyScript(std::string_view script) {
    KeyScript out;
    std::size_t i = 0;
    // Returns a copy of out with the steps cleared and the error set. The caller returns that copy
    // at once, which ends parsing at the first bad token.
    auto fail = [&](std::string message) {
        out.steps.clear();
        out.error = std::move(message);
        return out;
    };
    while (i < script.size()) {
        if (std::isspace(static_cast<unsigned char>(script[i]))) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        // type: is checked against the rest of the script rather than a blank-delimited token,
        // because quoted text may hold blanks. The value 5 is the length of "type:".
        if (startsWithIgnoreCase(script.substr(i), "type:")) {
            i += 5;
            std::string text;
            // Nothing escapes the quote character, so the text cannot contain the quote it is
            // wrapped in. For example, type:'Demo look' gives "Demo look".
            if (i < script.size() && (script[i] == '\'' || script[i] == '"')) {
                const char quote = script[i];
                const std::size_t close = script.find(quote, i + 1);
                if (close == std::string_view::npos)
                    return fail("unterminated quote in '" + std::string(script.substr(start)) + "'");
                text = std::string(script.substr(i + 1, close - i - 1));
                i = close + 1;
                // A closing quote must be followed by a blank or the end of the script, so
                // "type:'a'b" fails.
                if (i < script.size() && !std::isspace(static_cast<unsigned char>(script[i])))
                    return fail("blank expected after the quoted text of '" +
                                std::string(script.substr(start, i - start)) + "'");
            } else {
                while (i < script.size() && !std::isspace(static_cast<unsigned char>(script[i])))
                    text += script[i++];
            }
            // Both "type:" followed by a blank and type:'' give empty text, which cancels the
            // keyboard instead of confirming it.
            if (text.empty())
                out.steps.push_back(Step{StepKind::TypeCancel, 0, {}});
            else
                out.steps.push_back(Step{StepKind::Type, 0, std::move(text)});
            continue;
        }
        while (i < script.size() && !std::isspace(static_cast<unsigned char>(script[i]))) ++i;
        const std::string_view token = script.substr(start, i - start);
        const std::string quoted = "'" + std::string(token) + "'";

        // wait: is checked before the star split, so "wait:5*2" fails as a bad wait. A bare
        // "wait:" fails too, because parseNumber rejects empty text.
        if (startsWithIgnoreCase(token, "wait:")) {
            int ms = 0;
            if (!parseNumber(token.substr(5), 0, kMaxWaitMs, ms))
                return fail("bad wait in " + quoted + ": milliseconds 0.." + std::to_string(kMaxWaitMs) +
                            " expected");
            out.steps.push_back(Step{StepKind::Wait, ms, {}});
            continue;
        }
        std::string_view name = token;
        int repeat = 1;
        // "Down*3" gives the name "Down" and a repeat of 3. "Down*" and "Down*0" fail the count,
        // and "*3" leaves an empty name, which is reported as an unknown key.
        if (const std::size_t star = token.find('*'); star != std::string_view::npos) {
            name = token.substr(0, star);
            if (!parseNumber(token.substr(star + 1), 1, kMaxRepeat, repeat))
                return fail("bad repeat count in " + quoted + ": 1.." + std::to_string(kMaxRepeat) +
                            " expected");
        }
        Step step;
        if (!parseKeyName(name, step)) return fail("unknown key " + quoted);
        // The step is inserted repeat times as identical copies, so Down*3 becomes three Down
        // steps.
        out.steps.insert(out.steps.end(), static_cast<std::size_t>(repeat), step);
    }
    return out;
}

} // namespace play
