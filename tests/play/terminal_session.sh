#!/bin/sh
# A person at a terminal: under a pseudo-terminal, F8 opens the menu and q leaves with exit code 0 and the
# terminal as it was (same stty settings, alternate screen left).
set -u
play="$1"
command -v script > /dev/null || { echo "script (util-linux) is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
typescript="$work/typescript"

# Waits until the text is on the screen. Starting takes well under a second; the 25 seconds only spare a
# loaded machine a false failure (the two waits stay inside the test's 60-second limit). On giving up it notes
# what it waited for and presses q, so the session still ends and the failure can say why.
wait_for() {
    deadline=$(($(date +%s) + 25))
    while ! grep -q "$1" "$typescript" 2>/dev/null; do
        if [ "$(date +%s)" -ge "$deadline" ]; then
            echo "waited 25 s for \"$1\" on the screen; it never came" > "$work/timed-out"
            printf 'q'
            return 1
        fi
        sleep 0.1
    done
}

{
    wait_for "F8 menu" || exit 0
    printf '\033[19~'                 # F8
    wait_for "Vestora v2.1" || exit 0
    printf 'q'
} | script -qfec "stty -g > '$work/before'; '$play' --dir '$work/data'; echo \"exit=\$?\"; stty -g > '$work/after'" "$typescript" > /dev/null

fail() { echo "FAIL: $1"; echo "--- typescript:"; cat -v "$typescript" | tail -c 2000; exit 1; }
[ -f "$work/timed-out" ] && fail "$(cat "$work/timed-out")"
grep -q "Vestora v2.1" "$typescript" || fail "the menu did not open"
grep -q "exit=0" "$typescript" || fail "vestora-play did not exit with 0"
grep -q "$(printf '\033\\[?1049l')" "$typescript" || fail "the alternate screen was not left"
cmp -s "$work/before" "$work/after" || fail "the terminal settings were not restored"
echo "terminal session: 1 passed, 0 failed"
