#!/usr/bin/env bash
# Checks the exit codes of the busgame command line. Usage: app_cli_test.sh <path to busgame>
set -u
game="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
failures=0

expect() {
    local want="$1"
    shift
    "$game" "$@" >"$data/out" 2>"$data/err"
    local got=$?
    if [ "$got" -ne "$want" ]; then
        echo "FAIL: busgame $* exited $got, expected $want"
        cat "$data/err"
        failures=$((failures + 1))
    fi
}

# The error output holds exactly one line that contains the text.
expect_one_line() {
    local count
    count=$(wc -l <"$data/err")
    if [ "$count" -ne 1 ] || ! grep -q -- "$1" "$data/err"; then
        echo "FAIL: expected one error line about '$1', got:"
        cat "$data/err"
        failures=$((failures + 1))
    fi
}

expect 2 --bogus
expect 2 --frames
expect 2 --frames -1
expect 2 --frames three
expect 2 --frames 99999999999999999999
expect 2 --frames 5x
expect 2 --seed 99999999999999999999
expect 2 --seed 2147483648
expect 2 --scene
expect 2 --scene 99
expect 2 --data-dir
expect 2 --reachability
expect 2 --reachability wifi
expect 2 --services
expect 2 --headless --frames 1 --data-dir "$data/prefs" --services "$data/missing.json"
expect_one_line missing.json
echo '{"interstitial": {' >"$data/bad.json"
expect 2 --headless --frames 1 --data-dir "$data/prefs" --services "$data/bad.json"
expect_one_line "service script"
echo '[1, 2]' >"$data/list.json"
expect 2 --headless --frames 1 --data-dir "$data/prefs" --services "$data/list.json"
expect_one_line list.json
expect 0 --headless --frames 1 --data-dir "$data/prefs" --resources "$data/no-such-folder"
expect_one_line no-such-folder
echo '{}' >"$data/services.json"
expect 0 --headless --frames 3 --data-dir "$data/prefs" --services "$data/services.json"
expect 2 --input-script
expect 2 --headless --frames 1 --data-dir "$data/prefs" --input-script "$data/missing.json"
expect 2 --traffic 401
expect 2 --traffic some
expect 0 --headless --frames 3 --data-dir "$data/prefs" --traffic 0
# Headless, a script ends the run once played out; a button it presses that never comes is exit 1.
echo '{"events": [{"time": 0.1, "type": "keyDown", "key": "W"}]}' >"$data/keys.json"
expect 0 --headless --data-dir "$data/prefs" --input-script "$data/keys.json"
echo '{"events": [{"time": 0, "type": "click", "target": "Nowhere", "wait": 1}]}' >"$data/gone.json"
expect 1 --headless --data-dir "$data/prefs" --input-script "$data/gone.json"
grep -q "Nowhere" "$data/err" || { echo "FAIL: the broken-off script is not named"; failures=$((failures + 1)); }
expect 0 --help
grep -q -- "--reachability" "$data/out" || { echo "FAIL: --help shows no usage"; failures=$((failures + 1)); }
expect 0 --headless --frames 3 --data-dir "$data/prefs"
expect 0 --headless --frames 0 --data-dir "$data/prefs" --reachability none --seed 7
expect 0 --headless --frames 0 --data-dir "$data/prefs" --seed 2147483647
expect 0 --headless --frames 3 --data-dir "$data/prefs" --scene 4

exit "$failures"
