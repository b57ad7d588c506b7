#!/bin/sh
# Makes resources/sounds/success.mp3: a soft two-note chime (B5 then E6), under a second long.
# Each note is a sine with a quiet octave above it, a quick attack and a gentle decay.
# Needs sox and lame. Run from anywhere; writes into the repository.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

note() { # name frequency start length
    sox -n -r 44100 -c 1 "$work/$1-a.wav" synth "$4" sine "$2" vol 0.8
    sox -n -r 44100 -c 1 "$work/$1-b.wav" synth "$4" sine "$(echo "$2 * 2" | bc -l)" vol 0.15
    sox -m "$work/$1-a.wav" "$work/$1-b.wav" "$work/$1-c.wav" fade q 0.015 "$4" "$(echo "$4 - 0.02" | bc -l)"
    sox "$work/$1-c.wav" "$work/$1.wav" pad "$3" 0
}
note low 987.77 0 0.45
note high 1318.51 0.13 0.62
sox -m "$work/low.wav" "$work/high.wav" "$work/chime.wav" pad 0 0.1 reverb 18 50 60 gain -n -4 fade t 0 0.85 0.25
mkdir -p "$root/resources/sounds"
lame --quiet -m m -b 64 --resample 44.1 "$work/chime.wav" "$root/resources/sounds/success.mp3"
