#!/usr/bin/env bash
# The programs as a user meets them: exit statuses, and one clear line for each mistake.
set -u
bin=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# expect STATUS PATTERN INPUT PROGRAM ARGUMENTS...: it must say exactly one line, matching PATTERN, on standard error.
expect() {
    local status=$1 pattern=$2 input=$3 said
    shift 3
    said=$(printf '%b' "$input" | "$bin/$1" "${@:2}" 2>&1 >/dev/null)
    if [[ $? != "$status" || $said != $pattern || $said == *$'\n'* ]]; then
        echo "FAILED: $* on '$input' should end with $status and say '$pattern'; it said: $said"
        failed=1
    fi
}

for program in quillmora "replay -"; do
    expect 0 '' '' $program --help
    expect 2 '*--bogus*' '' $program --bogus
    expect 2 '*--assets*' '' $program --assets "$scratch/none"
    for share in 0 1.5 nan tall 0.5x; do expect 2 '*--banner*' '' $program --banner $share; done
done

expect 2 '*cannot read*' '' replay "$scratch/none"
expect 2 "replay: -:3: unknown command 'jump'" 'wait 1 # fine\n\njump\n' replay -
for line in 'wait' 'wait -1' 'wait nan' 'tap 1' 'tap 1 2 3' 'type "open' 'set key 1.5' 'open Nowhere' 'expect rain now'; do
    expect 2 'replay: -:1: *' "$line" replay -
done
expect 1 'replay: -:1: the scene is Loading_Screen, not Mainscreen' 'expect scene Mainscreen' replay -
expect 1 'replay: -:2: temp is 1, not 2' 'wait 0\nexpect key temp 2' replay -
expect 1 'replay: -:1: "close.png" is not on the screen' 'tap "close.png"' replay -
expect 1 'replay: -:1: the asset * is missing' 'wait 1' replay --assets "$scratch" -

expect 0 '' 'set lucky 7' replay --save "$scratch/save" -
expect 0 '' 'expect key lucky 7' replay --save "$scratch/save" -
expect 0 '*cannot save*' 'wait 11\nexpect scene Mainscreen' replay --save /proc/save -
printf 'set temp 1\nset case_level 3\nset case_level_2 3\nset case_1[1] 2\n' | "$bin/replay" --save "$scratch/returning" -
whole=$(cat "$scratch/returning")
for damaged in rubbish "${whole:0:${#whole}/2}" $'\x89PNG\r\n\x1a\n\xff\xd8' "$(head -c 3000000 /dev/zero | tr '\0' 1)"; do
    printf '%s' "$damaged" >"$scratch/save"
    expect 0 '*kept as*starts afresh' 'wait 11\nexpect scene Mainscreen\nexpect key case_level 1' replay --save "$scratch/save" -
done

# A folder that cannot be written, and a full disk: a small memory disk in a mount space of our own, gone when the game
# ends, holds the save. SETUP runs there first. The game must reach the case map with its cases open, say exactly one
# line matching PATTERN, and leave the save as it was.
to_the_map='wait 10.5\ntap "play_buttton_3.png"\nwait 2.5\nexpect scene LevelScreen\nexpect key case_level 3'
on_own_disk() {
    local setup=$1 pattern=$2 said
    if ! unshare --mount true 2>/dev/null; then
        echo "skipped: no mount space of our own for '$setup'"
        return
    fi
    mkdir -p "$scratch/disk"
    said=$(printf '%b' "$to_the_map" | unshare --mount --propagation private bash -c '
        mount -t tmpfs -o size=64k quillmora "$1" && cp "$2" "$1/progress.txt" && eval "$3" || exit 9
        "$4" --save "$1/progress.txt" - >/dev/null || exit
        cmp -s "$2" "$1/progress.txt" || echo "the save was changed"
    ' - "$scratch/disk" "$scratch/returning" "$setup" "$bin/replay" 2>&1)
    local status=$?
    if [[ $status == 9 ]]; then
        echo "skipped: no mount space of our own for '$setup'"
    elif [[ $status != 0 || $said != $pattern || $said == *$'\n'* ]]; then
        echo "FAILED: a save after '$setup' should let the game run and say '$pattern'; it said: $said"
        failed=1
    fi
}
on_own_disk 'mount -o remount,ro "$1"' '*cannot save to*: Read-only file system'
on_own_disk 'cat /dev/zero >"$1/filler" 2>/dev/null; true' '*cannot save to*: No space left on device'

# A broken source fails the build by its name.
mkdir "$scratch/art"
for source in '<svg><picture name="a.png"></svg>' '<svg><picture name="a.png"><draw template="none"/></picture></svg>'; do
    echo "$source" >"$scratch/art/sheet.svg"
    expect 1 'pack: *sheet.svg*' '' pack --out "$scratch/out" "$scratch/art"
done

# A book is printed from its case's solution into a copy of the assets, blank where the solution ends; a solution that
# cannot be played, or that has more pages than the book or two pages with nothing in between, fails by its name.
cp -r "$bin/../assets" "$scratch/assets"
printf 'set temp 1\nwait 1\npage "The title."\nwait 10\npage "The case map."\n' >"$scratch/short.replay"
expect 0 '' '' books 3 "$scratch/assets" "$scratch/short.replay"
[[ $(ls "$scratch/assets" | grep -cE '^case_3_[0-9]+\.jpg$') == 50 ]] || { echo "FAILED: book 3 has not 50 pages"; failed=1; }
printf 'wait 1\ntap "close.png"\n' >"$scratch/broken.replay"
expect 1 'books: *broken.replay:2: "close.png" is not on the screen' '' books 3 "$scratch/assets" "$scratch/broken.replay"
for page in $(seq 51); do printf 'wait 0.1\npage "Page %d."\n' "$page"; done >"$scratch/long.replay"
expect 1 'books: *long.replay: 51 pages, but the book has only 50' '' books 3 "$scratch/assets" "$scratch/long.replay"
printf 'wait 1\npage "Once."\n# and\npage "Twice."\n' >"$scratch/twice.replay"
expect 1 'books: *twice.replay:4: nothing happens since the page before' '' books 3 "$scratch/assets" "$scratch/twice.replay"

printed=$(printf 'set temp 1\nwait 6\nback\ndump\n' | "$bin/replay" -)
diff -u - <(echo "$printed") <<'END' || failed=1
0.000 music "Criminal_new.mp3"
0.000 scene Loading_Screen
6.000 java extiDialog
6.017 node "Loading_Background.png" 512 384 1.00 255 0
6.017 node "Loding_Varek_Title.png" 512 600 1.00 255 -5
6.017 node "Loading-1.png" 512 360 1.00 255 0
6.017 end
END
exit $failed
