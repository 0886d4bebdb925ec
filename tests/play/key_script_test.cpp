/*
 * Checks parseKeyScript, which turns a blank-separated key script into steps. A script that parses
 * is ok() and holds its steps. A script with any bad token holds no steps at all, and its error
 * names what went wrong. The three tests cover every token kind, a script of blanks only, and the
 * rejected forms.
 */
#include "key_script.h"

#include <gtest/gtest.h>

namespace play {
namespace {

// Names match whatever their case ("f12", "enter", "lb"), and several names share one control:
// Back and Esc both give kControlBack, e and RB give kControlNextPage, q and lb give
// kControlPreviousPage, and tab gives kControlFind. Right*2 repeats into two steps, quotes let
// typed text keep its blank, and a bare "type:" is TypeCancel.
TEST(key_script_test, parses_every_kind_of_token) {
    const KeyScript script =
        parseKeyScript("  F8 f12 Right*2 enter Back Esc Up Down Left tab e RB q lb wait:250 "
                       "type:Mine type:'My Look' type: kill arrest");
    ASSERT_TRUE(script.ok()) << script.error;
    // Each step holds its kind, a number (the function key code, the control, or the wait in
    // milliseconds, else 0) and the text, which only Type steps fill.
    const std::vector<Step> expected = {
        {StepKind::FunctionKey, 119, {}},
        {StepKind::FunctionKey, 123, {}},
        {StepKind::Control, kControlRight, {}},
        {StepKind::Control, kControlRight, {}},
        {StepKind::Control, kControlSelect, {}},
        {StepKind::Control, kControlBack, {}},
        {StepKind::Control, kControlBack, {}},
        {StepKind::Control, kControlUp, {}},
        {StepKind::Control, kControlDown, {}},
        {StepKind::Control, kControlLeft, {}},
        {StepKind::Control, kControlFind, {}},
        {StepKind::Control, kControlNextPage, {}},
        {StepKind::Control, kControlNextPage, {}},
        {StepKind::Control, kControlPreviousPage, {}},
        {StepKind::Control, kControlPreviousPage, {}},
        {StepKind::Wait, 250, {}},
        {StepKind::Type, 0, "Mine"},
        {StepKind::Type, 0, "My Look"},
        {StepKind::TypeCancel, 0, {}},
        {StepKind::Kill, 0, {}},
        {StepKind::Arrest, 0, {}},
    };
    EXPECT_EQ(script.steps, expected);
}

TEST(key_script_test, empty_script_is_no_steps) {
    const KeyScript script = parseKeyScript(" \t ");
    EXPECT_TRUE(script.ok());
    EXPECT_TRUE(script.steps.empty());
}

// Repeat counts of 0 and 1001 fail, as do an empty or non-numeric count and a repeat on kill. A
// wait fails when empty, negative, carrying a unit, or at 600001. A quoted text fails when left
// open or when the closing quote is followed by anything but a blank.
TEST(key_script_test, rejects_bad_tokens_with_a_message_naming_them) {
    struct Case {
        const char* script;
        const char* mentions;
    };
    const Case cases[] = {
        {"F8 Jump", "'Jump'"},      {"F0", "'F0'"},
        {"F13", "'F13'"},           {"F", "'F'"},
        {"Down*0", "repeat"},       {"Down*1001", "repeat"},
        {"Down*", "repeat"},        {"Down*x", "repeat"},
        {"Sideways*3", "Sideways"}, {"wait:", "wait"},
        {"wait:-5", "wait"},        {"wait:10ms", "wait"},
        {"wait:600001", "wait"},    {"type:'unclosed", "quote"},
        {"type:'a'b", "blank"},     {"kill*", "repeat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const KeyScript script = parseKeyScript(c.script);
        EXPECT_FALSE(script.ok());
        // Even a good leading token, as F8 in "F8 Jump", leaves no steps once a later token fails.
        EXPECT_TRUE(script.steps.empty());
        EXPECT_NE(script.error.find(c.mentions), std::string::npos) << script.error;
    }
}

} // namespace
} // namespace play
