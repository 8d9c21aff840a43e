#!/usr/bin/env bash
# Synthesises every sound of the game into content/ (22050 Hz, mono, 16 bit). Needs only sox.
# The output is committed, and is the same on every run.
#
#   tools/make-sounds.sh [GROUP...]     the groups are listed at the end; the default is all
#
# A recipe is `sound NAME`, some layers, and `save`, `save_loop` or `save_tune`.
# Times are in milliseconds, levels in dB, pitches in Hz; "400/100" glides from one to the other.
set -euo pipefail
export LC_ALL=C

readonly RATE=22050
readonly WORK_RATE=44100 # twice the final rate, so that bright waves alias less
readonly CEILING=-1.5    # no peak is higher
content=$(cd "$(dirname "$0")/../content" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ---------------------------------------------------------------------------------------- Plumbing

sox() { command sox -R -D "$@"; }
samples() { echo "$(($1 * WORK_RATE / 1000))s"; }

# generate FILE EFFECT...
generate() { sox -r "$WORK_RATE" -c 1 -n -b 32 "$@"; }

# Sets `rolled` to a number in LOW..HIGH. Bash's own generator differs between its versions.
roll() {
    seed=$(((seed * 1103515245 + 12345) % 2147483648))
    rolled=$(($1 + (seed >> 8) % ($2 - $1 + 1)))
}

# Starts a sound in the current `area`. Its name seeds its chance, so that variants differ and
# editing one recipe changes no other.
sound() {
    target="$content/$area/sound/$1.wav"
    seed=$(cksum <<<"$1" | cut -d' ' -f1)
    seed=$((seed % 2147483648))
    layers=("$work/silence.wav")
    mkdir -p "${target%/*}"
}

# layer START LEVEL INPUT EFFECT...
layer() {
    local file="$work/layer-${#layers[@]}.wav"
    sox "$3" "$file" "${@:4}" norm "$2" pad "$(samples "$1")"
    layers+=("$file")
}

# Mixes the layers through the given effects, at the final rate.
mix() {
    sox -m "${layers[@]}" "$work/mix.wav" norm -12 "$@" highpass 30 rate -v "$RATE"
}

# Writes FILE so that its loudest 50 ms measure LOUDNESS, or less where a peak would pass the ceiling.
write() {
    local gain
    # The meter skips its first quarter of a second, hence the padding.
    gain=$(sox "$1" -n pad 0.3 stats 2>&1 | awk -v loudness="$2" -v ceiling="$CEILING" '
        /^Pk lev dB/ { room = ceiling - $4 }
        /^RMS Pk dB/ { wanted = loudness - $4 }
        END { print (wanted < room ? wanted : room) }')
    sox "$1" -b 16 "$target" gain "$gain"
}

# Lays whatever sounds after COUNT samples over the start, so that the end runs into the beginning.
fold() {
    sox "$1" "$work/head.wav" trim 0 "$2s"
    sox "$1" "$work/tail.wav" trim "$2s"
    sox -m "$work/head.wav" "$work/tail.wav" "$work/folded.wav"
}

# save LOUDNESS [EFFECT...]
save() {
    mix "${@:2}"
    sox "$work/mix.wav" "$work/trimmed.wav" pad 0 0.01 reverse silence 1 1s -66d fade t 0.008 reverse fade t 8s
    write "$work/trimmed.wav" "$1"
}

# save_loop LOUDNESS LENGTH [EFFECT...]: the layers must run on for 100 ms more, to cross-fade.
save_loop() {
    local count=$(($2 * RATE / 1000)) overlap=$((RATE / 20))
    mix "${@:3}"
    sox "$work/mix.wav" "$work/faded.wav" fade t "${overlap}s" "$((count + overlap))s" "${overlap}s"
    fold "$work/faded.wav" "$count"
    write "$work/folded.wav" "$1"
}

# ------------------------------------------------------------------------------------------ Layers

# Sets `decay` to the effects that strike a sound and let it die away within LENGTH.
shape() {
    local length
    length=$(samples "$1")
    decay=(fade t 0.001 "$length" "$(samples $(($1 - 2)))" fade t 0 "$length" "$(samples $(($1 - 2)))")
}

# drone START LEVEL LENGTH WAVE PITCH [EFFECT...]: a steady wave.
drone() {
    local wave=("$4" "$5")
    # Sox garbles the falling glides of all waves but the sine, so play a rising one backwards.
    if [[ $4 != sine ]] && ((${5%/*} > ${5#*/})); then wave=("$4" "${5#*/}/${5%/*}" reverse); fi
    generate "$work/wave.wav" synth "$(samples "$3")" "${wave[@]}" vol 0.1
    layer "$1" "$2" "$work/wave.wav" "${@:6}"
}

# rush START LEVEL LENGTH LOW HIGH [EFFECT...]: a steady band of noise.
rush() {
    roll 0 5000
    layer "$1" "$2" "$work/noise.wav" trim "$(samples "$rolled")" "$(samples "$3")" \
        highpass "$4" lowpass "$5" lowpass "$5" "${@:6}"
}

# The same two, struck.
tone() { shape "$3" && drone "$@" "${decay[@]}"; }
hiss() { shape "$3" && rush "$@" "${decay[@]}"; }

# whoosh START LEVEL LENGTH LOW HIGH: noise that swells and fades.
whoosh() { rush "$@" fade h "$(samples $(($3 * 2 / 5)))" "$(samples "$3")" "$(samples $(($3 / 2)))"; }

# ring START LEVEL LENGTH PITCH PERCENT...: a struck object. Higher partials are softer and shorter.
ring() {
    local level=$2 length=$3 percent
    for percent in "${@:5}"; do
        tone "$1" "$level" "$length" sine $(($4 * percent / 100))
        level=$((level - 3)) length=$((length * 3 / 4))
    done
}

# voice START LEVEL LENGTH PITCH VOWEL [EFFECT...]: a buzz through the two resonances of a vowel.
voice() {
    local -A formants=([a]="800 1250" [e]="520 1900" [i]="320 2400" [o]="480 850" [u]="330 750")
    local first second
    read -r first second <<<"${formants[$5]}"
    drone "$1" "$2" "$3" sawtooth "$4" vol 0.3 equalizer "$first" 4q 18 equalizer "$second" 5q 16 \
        highpass 180 lowpass 2800 "${@:6}" fade h 0.02 "$(samples "$3")" "$(samples $(($3 / 2)))"
}

# scatter COUNT FROM TO LEVEL LOW HIGH GRAIN: grains at chance times, pitches and levels.
scatter() {
    local i start level
    for ((i = 0; i < $1; i++)); do
        roll "$2" "$3" && start=$rolled
        roll $(($4 - 8)) "$4" && level=$rolled
        roll "$5" "$6"
        "$7" "$start" "$level" "$rolled"
    done
}

# Grains and small objects: START LEVEL PITCH.
crackle() { hiss "$1" "$2" 18 "$3" $(($3 * 3)); }
rustle() { hiss "$1" "$2" 70 "$3" $(($3 * 3)); }
blip() { tone "$1" "$2" 60 sine "$3/$(($3 * 2))"; }
tinkle() { ring "$1" "$2" 160 "$3" 100 157; }
chime() { ring "$1" "$2" 520 "$3" 100 200 301; }
knock() { ring "$1" "$2" 110 "$3" 100 228 390 && hiss "$1" $(($2 - 2)) 25 "$3" 3500; }
clang() { ring "$1" "$2" 520 "$3" 100 159 276 407 540 && hiss "$1" "$2" 30 1500 8000; }
latch() { ring "$1" $(($2 - 6)) 50 "$3" 100 173 && hiss "$1" "$2" 30 "$3" 7000; }
thud() { tone "$1" "$2" 170 sine "$3/$(($3 / 3))" && hiss "$1" $(($2 - 3)) 90 100 $(($3 * 6)); }
chirp() { tone "$1" "$2" 90 sine "$3/$(($3 * 4 / 3))" fade h 0.02 && tone $(($1 + 120)) "$2" 130 sine "$(($3 * 4 / 3))/$3" fade h 0.02; }

# arpeggio START GAP GRAIN PITCH...
arpeggio() {
    local start=$1 pitch
    for pitch in "${@:4}"; do
        "$3" "$start" -4 "$pitch"
        start=$((start + $2))
    done
}

# gunshot LENGTH PITCH: the crack, the punch and the rolling tail.
gunshot() {
    hiss 0 0 45 1200 9000
    hiss 0 -1 $(($1 / 3)) 250 $(($2 * 16))
    tone 0 -2 $(($1 / 3)) sine "$2/45"
    hiss 10 -13 "$1" 100 $(($2 * 8))
}

# blast LENGTH PITCH
blast() {
    hiss 0 -3 120 500 7000
    tone 0 -1 $(($1 / 2)) sine "$2/28"
    hiss 0 0 $(($1 / 2)) 80 $(($2 * 12))
    hiss 0 -1 "$1" 35 $(($2 * 4)) tremolo 13 35
    scatter 12 120 $(($1 * 2 / 3)) -17 500 1800 rustle
}

# engine LENGTH PITCH BRIGHTNESS: PITCH is even, so that a one-second loop holds whole beats.
engine() {
    drone 0 -2 "$1" sawtooth "$2" lowpass "$3" tremolo $(($2 / 2)) 55
    drone 0 -10 "$1" square $(($2 * 2)) lowpass "$3"
    rush 0 -9 "$1" 120 $(($3 * 2)) tremolo $(($2 / 2)) 90
}

readonly PUNCH=(norm -3 overdrive 9 0 gain -9)
readonly ROOM=(pad 0 0.4 reverb 35 60 60)

# ------------------------------------------------------------------------------------------- Music

# Instruments: FILE LENGTH PITCH RELEASE, with times in samples. Each fills exactly LENGTH.
marimba() { generate "$1" synth "$2" sine "$3" vol 0.5 overdrive 9 30 highpass 150 fade t 0.002 "$2" "$4" fade q 0 "$2" "$4"; }
reed() { generate "$1" synth "$2" square "$3" 0 0 30 vol 0.4 highpass 150 lowpass 2200 tremolo 6 15 fade q 0.008 "$2" "$4"; }
guitar() { generate "$1" synth "$2" pluck "$3" vol 0.5 lowpass 3600 fade t 0.002 "$2" 0.03; }
keys() { generate "$1" synth "$2" triangle "$3" vol 0.5 fade t 0.004 "$2" "$4"; }
bass() { generate "$1" synth "$2" sawtooth "$3" vol 0.5 lowpass 480 fade q 0.004 "$2" "$4"; }
kick() { drum "$1" "$2" 140 sine 150/42 vol 0.5; }
snare() { drum "$1" "$2" 110 whitenoise synth sine mix 200 vol 0.4 lowpass 6000; }
hat() { drum "$1" "$2" 50 whitenoise vol 0.3 highpass 6000; }

# drum FILE LENGTH STROKE WAVE...: a stroke of STROKE ms, then silence.
drum() {
    local stroke
    stroke=$(samples "$3")
    shape "$3"
    generate "$1" synth "$stroke" "${@:4}" "${decay[@]}" pad 0 "$((${2%s} - ${stroke%s}))s"
}

# Sets `step`, the samples in a sixteenth note, from beats a minute.
tempo() { step=$((WORK_RATE * 15 / $1 / 2 * 2)); }

# part LEVEL INSTRUMENT NOTES: a note is PITCH:SIXTEENTHS; "C4+E4" is a chord, "r" a rest and "x" a
# drum stroke. Bar lines are only for the reader.
part() {
    local note pitch length file files=() chord
    for note in ${3//|/}; do
        length=$((${note#*:} * step))
        file="$work/$2-${note%:*}-$length.wav"
        files+=("$file")
        [[ -f $file ]] && continue
        chord=("$work/silence.wav")
        for pitch in $(tr + ' ' <<<"${note%:*}"); do
            chord+=("$work/pitch-${#chord[@]}.wav")
            if [[ $pitch == r ]]; then
                generate "${chord[-1]}" trim 0 "${length}s"
            else
                "$2" "${chord[-1]}" "${length}s" "$pitch" "$((length - 500))s"
            fi
        done
        sox -m "${chord[@]}" "$file"
    done
    sox "${files[@]}" "$work/part.wav"
    layer 0 "$1" "$work/part.wav"
}

# each PATTERN ITEM...: the pattern once for each item, with $1, $2... standing for the item's words.
each() {
    local item words bar i
    for item in "${@:2}"; do
        read -ra words <<<"$item"
        bar=$1
        for i in "${!words[@]}"; do bar=${bar//\$$((i + 1))/${words[i]}}; done
        printf '%s ' "$bar"
    done
}

bars() { each "$2" $(seq "$1"); }

# save_tune BARS: the last notes' echo rings on into the first bar.
save_tune() {
    mix pad 0 1.5 reverb 30 60 70 100 0 -5
    fold "$work/mix.wav" $(($1 * 16 * step * RATE / WORK_RATE))
    write "$work/folded.wav" -15
}

music() {
    area=shell/menu
    sound music
    tempo 116
    part -5 reed "E5:2 G5:2 C6:3 G5:1 E5:2 G5:2 A5:2 G5:2 | D5:2 G5:2 B5:3 G5:1 D5:4 r:2 D5:2 |
        C5:2 E5:2 A5:3 E5:1 C5:2 E5:2 G5:2 E5:2 | F5:3 E5:1 F5:2 A5:2 G5:6 r:2 |
        E5:2 G5:2 C6:3 G5:1 E5:2 G5:2 A5:2 G5:2 | D5:2 G5:2 B5:3 C6:1 D6:4 B5:4 |
        C6:3 A5:1 F5:2 A5:2 C6:2 A5:2 G5:2 F5:2 | D5:2 E5:2 F5:2 D5:2 G5:4 r:4"
    part -6 keys "$(each 'r:2 $1:2 r:2 $1:2 r:2 $1:1 $1:1 r:2 $1:2' \
        C4+E4+G4 B3+D4+G4 C4+E4+A4 C4+F4+A4 C4+E4+G4 B3+D4+G4 C4+F4+A4 B3+D4+G4)"
    part -3 bass "$(each '$1:3 $1:1 $2:4 $1:4 $2:2 $1:2' \
        'C3 G2' 'G2 D3' 'A2 E2' 'F2 C3' 'C3 G2' 'G2 D3' 'F2 C3' 'G2 B2')"
    part -3 kick "$(bars 8 'x:8 x:6 x:2')"
    part -7 snare "$(bars 7 'r:4 x:8 x:4') r:4 x:6 x:2 x:2 x:1 x:1"
    part -17 hat "$(bars 32 'x:2 x:2')"
    save_tune 8

    area=sandbox/scene
    sound music
    tempo 96
    part -5 marimba "A4:3 C5:3 F5:4 E5:2 C5:4 | D5:3 F5:3 A5:4 G5:2 F5:4 |
        G5:3 F5:3 D5:2 A#4:4 D5:2 F5:2 | E5:3 D5:3 C5:6 r:2 G4:2 |
        A4:3 C5:3 E5:4 G5:2 E5:4 | F5:3 E5:3 D5:4 A4:2 C5:4 |
        D5:2 F5:2 A5:2 G5:4 F5:2 D5:4 | E5:3 G5:3 C5:4 A#4:2 G4:4"
    part -7 guitar "$(each '$1:3 $1:3 $1:4 $1:2 $1:4' \
        A3+C4+F4 A3+D4+F4 A#3+D4+G4 G3+C4+E4 A3+C4+E4 A3+D4+F4 A#3+D4+F4 G3+A#3+E4)"
    part -4 bass "$(each '$1:6 $2:2 $1:4 r:2 $2:2' \
        'F2 C3' 'D2 A2' 'G2 D3' 'C3 G2' 'A2 E2' 'D2 A2' 'A#2 F2' 'C3 G2')"
    part -5 kick "$(bars 8 'x:6 x:4 x:6')"
    part -12 snare "$(bars 8 'r:4 x:8 x:4')"
    part -20 hat "$(bars 32 'x:2 x:1 x:1')"
    save_tune 8

    area=modes/pellix
    sound main-theme
    tempo 124
    part -1 guitar "D4:3 F4:1 A4:2 r:2 G#4:2 A4:2 r:2 D5:2 | C5:3 A4:1 F4:2 G4:2 A4:6 r:2 |
        D4:3 F4:1 A4:2 r:2 G#4:2 A4:2 r:2 F5:2 | E5:2 D5:2 C5:2 A4:2 D5:6 r:2 |
        G4:3 A#4:1 D5:2 r:2 C#5:2 D5:2 r:2 G5:2 | F5:3 D5:1 A#4:2 C5:2 D5:6 r:2 |
        D4:3 F4:1 A4:2 r:2 G#4:2 A4:2 r:2 D5:2 | C5:3 A4:1 F4:2 E4:2 D4:6 r:2 |
        F5:4 D5:2 A#4:4 D5:2 F5:4 | E5:4 C#5:2 A4:4 C#5:2 E5:4 |
        F5:2 E5:2 D5:2 A4:2 F4:2 A4:2 D5:4 | C#5:3 A4:1 E4:2 G4:2 A4:4 r:4"
    local minor=A3+D4+F4 fourth=A#3+D4+G4 sixth=A#3+D4+F4 fifth=A3+C#4+E4
    part -10 reed "$(each 'r:4 $1:2 r:4 $1:1 r:1 $1:2 r:2' \
        $minor $minor $minor $minor $fourth $fourth $minor $minor $sixth $fifth $minor $fifth)"
    local walk='D2 F2 A2 F2'
    part -4 bass "$(each '$1:4 $2:4 $3:3 $3:1 $4:4' "$walk" "$walk" "$walk" "$walk" \
        'G2 A#2 D3 A#2' 'G2 A#2 G2 E2' "$walk" "$walk" 'A#2 F2 D3 A#2' 'A2 E2 C#3 A2' "$walk" 'A2 G2 E2 C#2')"
    part -5 kick "$(bars 12 'x:8 x:2 x:6')"
    part -9 snare "$(bars 6 'r:4 x:8 x:8 x:8 x:3 x:1')"
    part -18 hat "$(bars 48 'x:2 x:1 x:1')"
    save_tune 12
}

# ----------------------------------------------------------------------------------------- Recipes

ambience() {
    area=sandbox/scene
    sound ambience
    rush 0 -4 10100 90 520 tremolo 0.2 55
    rush 0 -19 10100 900 2600 tremolo 0.3 80
    scatter 4 600 2200 -11 2600 3300 chirp
    scatter 5 5200 8800 -14 2100 3800 chirp
    save_loop -25 10000

    area=modes/pellix
    sound ambience
    rush 0 -3 5100 70 380 tremolo 0.4 45
    rush 0 -14 5100 500 900 bandpass 700 8q tremolo 0.2 90
    save_loop -26 5000
}

brass() { tone "$1" "$2" "${3#*:}" sawtooth "${3%:*}" lowpass 2400 tremolo 6 15 fade t 0.015; }

interface() {
    area=shell/ui
    sound click; tone 0 0 70 sine 900/520; crackle 0 -9 2000; save -17
    sound deny; tone 0 0 130 square 196 lowpass 1200; tone 120 0 240 square 147 lowpass 1000; save -16
    sound pop; tone 0 0 110 sine 320/980; save -17
    sound transition; whoosh 0 0 380 400 2600; tone 40 -14 340 sine 300/900 fade h 0.1; save -19
    sound coin; ring 0 -3 90 1568 100 200; ring 55 0 300 2349 100 200 267; save -19
    sound purchase; latch 0 -2 900; scatter 7 40 260 -6 2200 3800 tinkle; chime 130 -2 2093; save -16

    sound intro
    whoosh 0 -12 500 500 4000
    arpeggio 200 110 chime 392 523 659 784
    for pitch in 262 523 659 1047; do tone 680 -7 1100 triangle $pitch; done
    thud 680 -3 150
    save -14 "${ROOM[@]}"

    sound win
    arpeggio 0 120 brass 523:200 659:200 784:200 1047:300
    brass 600 -4 880:200
    for pitch in 262 659 784 1047; do brass 740 -8 $pitch:1000; done
    scatter 8 740 1300 -14 2600 4200 tinkle
    save -13 "${ROOM[@]}"

    sound lose
    arpeggio 0 230 brass 392:360 311:360 262:360
    brass 700 -3 196/165:950; brass 700 -8 98/82:950
    save -14 "${ROOM[@]}"

    area=sandbox/scene
    sound spawn; tone 0 0 120 sine 220/700; whoosh 0 -12 160 800 4000; save -17
    sound clear; whoosh 0 -3 300 700 5000; tone 0 -4 300 sine 900/160; save -17
    sound collect; arpeggio 0 60 chime 1047 1319 1976; save -15
    sound checkpoint; arpeggio 0 110 chime 587 880 1175; whoosh 0 -16 300 600 3000; save -14 "${ROOM[@]}"
    sound level-up; arpeggio 0 75 chime 523 659 784 1047 1319 1568 2093; brass 450 -7 523:700; save -13 "${ROOM[@]}"
    sound revive; tone 0 -3 600 triangle 220/880 tremolo 14 50 fade h 0.3; arpeggio 300 80 chime 880 1109 1319; save -15
    sound tick; knock 0 0 1100; save -19
    sound gate; rush 0 -3 800 50 500 tremolo 16 70 fade h 0.1; scatter 10 0 750 -9 700 1100 latch; thud 780 0 140; clang 780 -10 180; save -14
    sound wave; whoosh 0 0 1900 60 900; whoosh 400 -7 1800 900 5000; scatter 18 500 1900 -15 300 900 blip; save -14
}

characters() {
    area=sandbox/characters
    local n
    for n in 1 2 3; do
        sound body-hit-$n; thud 0 0 $((130 + 25 * n)); hiss 0 -9 50 500 2200; save -13 "${PUNCH[@]}"
        sound flesh-$n; thud 0 -4 200; hiss 0 0 190 400 $((2000 + 500 * n)) tremolo $((30 + 9 * n)) 85; scatter 4 20 150 -7 250 600 blip; save -14
        sound bone-$n; knock 0 0 $((620 + 130 * n)); scatter 7 5 110 0 900 2400 crackle; thud 0 -9 180; save -14 "${PUNCH[@]}"
        sound step-$n; thud 0 -2 $((150 + 20 * n)); rustle 10 -9 900; save -23
        sound hurt-$n; voice 0 0 $((170 + 40 * n)) $((170 + 45 * n))/$((120 + 20 * n)) "$(cut -c$n <<<uoa)"; hiss 0 -18 120 700 2500; save -16
    done
    for n in 1 2; do
        sound zombie-$n
        voice 0 0 $((750 + 150 * n)) $((85 + 15 * n))/62 o tremolo 23 65 fade h 0.15
        voice 100 -6 700 $((92 + 15 * n))/70 a tremolo 31 70 fade h 0.2
        whoosh 0 -17 800 400 1800
        save -16
    done
    sound zombie-attack; voice 0 0 380 170/95 a tremolo 38 80; whoosh 0 -7 300 700 3000; save -14
    sound dismember; scatter 6 0 60 0 700 2000 crackle; tone 20 -3 110 sine 180/620; hiss 20 -1 450 400 3000 tremolo 27 85; scatter 8 80 400 -8 200 600 blip; save -13
    sound blood; hiss 0 -3 700 900 3800 tremolo 9 80; scatter 12 0 600 -5 300 800 blip; save -20
    sound death; voice 0 0 620 300/110 a tremolo 9 35; save -15
    sound jump; whoosh 0 -5 180 500 2200; tone 0 -2 170 sine 190/430; save -19
    sound land; thud 0 0 140; rustle 15 -9 700; save -16

    sound toilet-flush; latch 0 -5 700; whoosh 60 0 1200 350 3200; scatter 22 250 1250 -5 140 480 blip; save -15
    sound toilet-gurgle; scatter 16 0 550 0 110 380 blip; voice 0 -7 600 110/160 u tremolo 13 90; save -16
    sound toilet-hit; ring 0 0 220 1150 100 183 291; thud 0 -4 220; save -14
    sound toilet-death; voice 0 -2 800 260/70 o tremolo 15 85; scatter 12 0 450 -5 1100 3200 tinkle; whoosh 300 -5 900 350 3000; scatter 12 500 1150 -7 140 450 blip; save -14
    sound eye-laser-loop; drone 0 -3 1100 sawtooth 220 lowpass 2600; drone 0 -4 1100 sawtooth 224 lowpass 2600; drone 0 -9 1100 sine 1320 tremolo 24 90; save_loop -18 1000
    sound flame-loop; rush 0 0 1600 60 750 tremolo 12 30; rush 0 -9 1600 1200 5000; scatter 10 60 1450 -8 900 2200 crackle; save_loop -16 1500
    sound rocket; thud 0 -2 190; hiss 0 0 900 300 3800 fade t 0.04; tone 0 -15 800 sawtooth 260/900 lowpass 2000; save -13
    sound titan-roar; voice 0 0 1100 95/52 a tremolo 27 70 fade h 0.12; voice 0 -4 1100 143/75 o tremolo 19 60; whoosh 0 -8 1000 150 1500; save -13 "${PUNCH[@]}"
    sound titan-step; thud 0 0 110; hiss 0 -4 420 35 260; save -13 "${PUNCH[@]}"
}

materials() {
    area=sandbox/items
    local n
    for n in 1 2; do
        sound wood-hit-$n; knock 0 0 $((170 + 55 * n)); thud 0 -6 170; save -14
        sound metal-hit-$n; clang 0 0 $((300 + 115 * n)); thud 0 -8 190; save -15
        sound paper-hit-$n; thud 0 -3 $((170 + 40 * n)); hiss 0 -2 100 400 2400; save -17
        sound glass-hit-$n; ring 0 0 260 $((1700 + 380 * n)) 100 232 361; crackle 0 -5 2500; save -18
        sound stone-hit-$n; thud 0 0 $((140 + 30 * n)); knock 0 -7 $((600 + 120 * n)); scatter 3 10 90 -10 900 2000 crackle; save -14
        sound rubber-hit-$n; tone 0 0 220 sine $((120 + 40 * n))/$((200 + 60 * n)); thud 0 -5 170; save -15
        sound wood-break-$n; thud 0 0 170; hiss 0 -1 160 500 4500; scatter 10 0 140 0 700 2200 crackle; scatter 7 40 420 -6 200 620 knock; save -12 "${PUNCH[@]}"
        sound glass-break-$n; hiss 0 0 260 2200 9000; thud 0 -11 260; scatter 20 0 520 -7 2000 6000 tinkle; save -14
        sound splash-$n; tone 0 -5 130 sine $((260 + 60 * n))/110; hiss 0 0 560 500 5000 fade t 0.02; scatter 11 80 560 -8 350 1200 blip; save -15
    done
    sound metal-break; clang 0 0 190; hiss 0 -1 280 500 6000; scatter 4 60 380 -6 300 900 clang; save -13
    sound paper-break; hiss 0 -2 330 900 5500 tremolo 55 85; scatter 10 0 300 -2 700 2400 rustle; save -16
    sound stone-break; thud 0 0 140; hiss 0 -1 480 90 1800; scatter 9 40 520 -9 450 1100 knock; save -12 "${PUNCH[@]}"
    sound piano-hit; thud 0 -2 140; for pitch in 65 98 139 185 262 277 494; do tone 0 -6 1200 pluck $pitch lowpass 2800; done; save -13

    sound ignite; whoosh 0 0 480 70 1100; hiss 60 -10 500 1500 5000; scatter 6 150 550 -7 900 2500 crackle; save -14
    sound fire-loop; rush 0 -6 2100 60 450 tremolo 3 35; rush 0 -24 2100 1500 5000; scatter 34 60 1960 -2 700 2800 crackle; save_loop -20 2000
    sound extinguish; hiss 0 0 700 2400 8000 fade t 0.03; whoosh 0 -9 200 200 900; save -19
    sound frost; whoosh 0 -8 650 3000 9000; scatter 14 0 550 -5 2800 6200 tinkle; scatter 14 0 500 -3 1800 3200 crackle; save -18
    sound ice-break; knock 0 0 900; hiss 0 -2 200 1500 8000; scatter 13 10 380 -6 1500 4200 tinkle; save -14
    sound sizzle; hiss 0 -2 700 2500 8000 tremolo 33 45; scatter 14 0 600 -7 700 1800 blip; save -19
    sound lava-loop; rush 0 -6 2100 40 240; scatter 13 60 1900 0 80 230 blip; save_loop -21 2000
}

weapons() {
    area=sandbox/items
    local n
    for n in 1 2; do
        sound pistol-$n; gunshot 380 $((210 + 30 * n)); latch 70 -17 1800; save -11 "${PUNCH[@]}"
        sound machine-gun-$n; gunshot 230 $((150 + 25 * n)); latch 35 -12 1300; save -12 "${PUNCH[@]}"
        sound laser-$n; tone 0 0 300 sawtooth $((2000 + 400 * n))/170 lowpass 4500; tone 0 -3 240 sine 1300/90; crackle 0 -5 2500; save -14
        sound swing-$n; whoosh 0 0 $((180 + 50 * n)) 450 $((2900 - 500 * n)); save -18
        sound blade-enter-$n; hiss 0 -2 110 1800 7000; thud 15 -2 $((190 + 30 * n)); hiss 25 -3 160 400 2200 tremolo 45 85; save -14
        sound blunt-hit-$n; thud 0 0 $((120 + 30 * n)); knock 0 -5 $((260 + 70 * n)); save -12 "${PUNCH[@]}"
        sound bullet-hit-$n; knock 0 -3 $((500 + 200 * n)); hiss 0 0 80 900 6000; save -17
        sound blast-$n; blast $((1100 + 200 * n)) $((150 - 20 * n)); save -9 "${PUNCH[@]}"
    done
    sound revolver; gunshot 620 180; ring 0 -18 300 1400 100 161; save -10 "${PUNCH[@]}"
    sound shotgun; gunshot 650 140; hiss 0 -2 240 400 5000; latch 400 -13 700; latch 520 -11 1000; save -10 "${PUNCH[@]}"
    sound blunderbuss; latch 0 -10 1200; blast 750 170; save -10 "${PUNCH[@]}"
    sound elemental-gun; tone 0 -1 200 sine 620/150; hiss 0 -3 260 600 3800 tremolo 40 60; blip 40 -5 420; save -14
    sound turret; gunshot 170 270; tone 0 -10 70 square 900/400; save -13 "${PUNCH[@]}"
    sound turret-on; tone 0 -5 300 sawtooth 140/520 lowpass 1500 fade h 0.1; arpeggio 220 90 brass 988:90 1480:160; save -17
    sound turret-off; arpeggio 0 90 brass 1480:90 988:120; tone 120 -5 420 sawtooth 480/90 lowpass 1300; save -17
    sound shell-case; tinkle 0 0 3700; tinkle 90 -6 3850; tinkle 150 -12 3900; save -25
    sound pick-up; latch 0 -2 800; latch 90 0 1300; save -17
    sound refill; arpeggio 0 65 blip 260 320 390 480 590 720; save -17
    sound blade-exit; whoosh 0 -2 200 1400 6000; blip 90 -4 280; ring 110 -12 300 2900 100 148; save -17
    sound blade-hit; clang 0 0 1250; save -17
    sound syringe; crackle 0 -4 2200; whoosh 20 -7 280 2500 6500; tone 40 -5 260 sine 420/1000 tremolo 28 70; save -18

    # The sword is a glassy chord over crackling current.
    sound saber-on; tone 0 -2 520 sawtooth 90/440 lowpass 2200 fade h 0.1; hiss 0 -6 300 1800 7000 tremolo 50 80; chime 200 -13 1320; save -15
    sound saber-off; tone 0 0 420 sawtooth 440/60 lowpass 1800; hiss 0 -9 240 1800 6000 tremolo 50 80; save -15
    sound saber-loop; drone 0 -2 1100 sawtooth 110 lowpass 700; drone 0 -7 1100 triangle 166; drone 0 -17 1100 sine 660 tremolo 7 80; save_loop -21 1000
    sound saber-swing; tone 0 0 380 sawtooth 230/120 lowpass 1400 fade h 0.13; whoosh 0 -8 300 700 3200; save -15
    sound saber-hit; hiss 0 0 300 1400 7000 tremolo 60 85; tone 0 -3 240 sawtooth 700/130; save -14

    sound big-blast; blast 2100 90; thud 110 -3 110; save -8 "${PUNCH[@]}"
    sound molotov; scatter 12 0 220 -6 1900 5200 tinkle; hiss 0 -3 130 2000 8000; whoosh 60 0 850 60 1000; scatter 9 300 900 -9 900 2400 crackle; save -12
    sound fuse-loop; rush 0 -5 1100 3000 8500 tremolo 23 45; scatter 22 60 960 -1 1600 3200 crackle; save_loop -22 1000
    sound beep; drone 0 0 110 sine 1760 fade t 0.003 0.11 0.02; save -18
    sound mine-click; latch 0 0 1400; tone 50 -5 160 sine 2093; save -17
}

machines() {
    area=sandbox/items
    local name pitch brightness n
    while read -r name pitch brightness; do
        sound "$name-loop"
        engine 1100 "$pitch" "$brightness"
        if [[ $name == tank ]]; then arpeggio 60 125 latch 500 620 540 660 500 620 540 660; fi
        save_loop -17 1000

        sound "$name-start"
        drone 0 -5 420 sawtooth 150/210 lowpass 1300 tremolo 11 95 fade t 0.01 0.42 0.05
        drone 350 0 330 sawtooth "$pitch/$((pitch * 5 / 2))" lowpass "$brightness" tremolo 30 50 fade t 0.03 0.33 0.04
        tone 640 0 750 sawtooth "$((pitch * 5 / 2))/$pitch" lowpass "$brightness" tremolo 30 50 fade t 0.04
        hiss 350 -9 900 100 "$brightness" tremolo 30 80
        save -14

        sound "$name-stop"
        tone 0 0 800 sawtooth "$pitch/18" lowpass "$brightness" tremolo 12 60
        hiss 0 -9 700 100 "$brightness" tremolo 9 90
        save -16
    done <<<"car 56 700
             bike 84 1500
             tank 38 480"

    for n in 1 2; do
        sound crash-$n; thud 0 0 130; hiss 0 0 380 200 4200; scatter 3 0 160 -5 150 420 clang; scatter 8 60 480 -13 2200 5200 tinkle; save -11 "${PUNCH[@]}"
    done
    sound cart-loop; rush 0 -4 1100 70 420 tremolo 8 60; scatter 8 60 880 -6 200 380 knock; save_loop -20 1000
    sound skid; tone 0 -2 600 sawtooth 1050/820 bandpass 1500 2q tremolo 37 50 fade h 0.06; whoosh 0 -6 500 900 3500; save -18
    sound door-open; latch 0 0 900; latch 60 -5 600; tone 80 -15 260 sawtooth 300/430 bandpass 1200 3q fade h 0.08; save -17
    sound door-close; thud 0 0 160; latch 15 -4 700; save -14
    sound mounted-gun; gunshot 330 135; latch 50 -11 900; save -11 "${PUNCH[@]}"
    sound tank-shot; gunshot 500 120; blast 1300 100; clang 650 -19 260; save -8 "${PUNCH[@]}"
    sound shock-loop; drone 0 -3 1100 sawtooth 100 highpass 250 tremolo 17 60; drone 0 -9 1100 square 151 tremolo 7 80; rush 0 -6 1100 2000 7500 tremolo 50 95; scatter 18 60 960 0 1200 3000 crackle; save_loop -16 1000
    sound lever; latch 0 -3 600; thud 70 0 200; latch 70 -2 1000; save -15
    sound press-loop; engine 1100 72 420; drone 0 -15 1100 triangle 432 tremolo 6 30; rush 0 -19 1100 2500 6000; save_loop -18 1000
    sound press-crush; thud 0 0 110; clang 0 -7 120; scatter 12 0 200 -1 600 2000 crackle; hiss 30 -3 480 300 2600 tremolo 30 80; save -10 "${PUNCH[@]}"
    sound press-release; latch 0 -3 500; hiss 20 0 800 1800 6500 fade t 0.04; save -19
    sound piston; hiss 0 -3 320 1800 7000; tone 0 -4 420 sawtooth 110/260 lowpass 1200 fade h 0.08; clang 300 -6 260; thud 300 -2 170; save -14
}

ricochet() {
    area=modes/pellix
    local n
    sound shot; gunshot 450 220; save -11 "${PUNCH[@]}"
    sound pistol-start; latch 0 -2 1200; whoosh 30 -14 110 1500 5000; latch 140 0 1700; save -17
    sound rifle-start; latch 0 -2 600; whoosh 40 -11 170 900 3500; latch 220 0 950; thud 220 -9 220; save -16
    sound bullet-reflection; ring 0 -2 130 1500 100 171; crackle 0 0 2000; save -18
    for n in 1 2 3; do
        sound bullet-ricochet-$n; tone 0 0 $((300 + 60 * n)) sine $((2400 + 450 * n))/$((700 + 200 * n)) tremolo 70 45; hiss 0 -6 70 2000 8000; save -18
    done
    sound player-win; voice 0 -2 160 260/330 u; voice 170 0 400 400/520 e; save -15
    sound player-lose; voice 0 0 220 260/240 a; voice 260 0 480 210/140 o; save -15

    sound box-crash; thud 0 0 190; hiss 0 -1 170 500 4500; scatter 10 0 140 0 700 2200 crackle; scatter 7 40 400 -6 220 650 knock; save -12 "${PUNCH[@]}"
    sound barrel-exp; blast 1200 125; clang 0 -9 170; save -9 "${PUNCH[@]}"
    sound dynamite-box-exp; blast 1000 155; save -9 "${PUNCH[@]}"
    sound dynamite-crate-exp; blast 1700 95; scatter 6 150 800 -15 200 600 knock; save -8 "${PUNCH[@]}"
    sound fireworks-exp
    blast 650 190
    for n in 1 2 3; do
        tone $((130 * n)) -13 420 sine $((900 + 200 * n))/$((2600 + 400 * n)) fade h 0.1
        hiss $((350 + 170 * n)) -3 170 300 4500
    done
    scatter 30 600 1500 -7 1200 3000 crackle
    save -10 "${PUNCH[@]}"

    sound stone-shot; knock 0 -2 820; hiss 0 0 140 800 5000; scatter 4 30 180 -9 900 2000 crackle; save -15
    sound stone-fall; thud 0 0 125; hiss 0 -4 330 60 800; scatter 4 30 240 -14 500 900 knock; save -12 "${PUNCH[@]}"
    sound stone-spin; rush 0 0 1600 45 360 tremolo 6 50; scatter 16 60 1420 -13 400 1100 rustle; save_loop -18 1500
    sound wheel-shot; knock 0 0 420; clang 0 -9 800; save -15
    sound wheel-roll; rush 0 -3 1100 90 520 tremolo 8 65; scatter 8 60 880 -8 230 420 knock; save_loop -19 1000
    sound wheel-collide; knock 0 0 210; thud 0 -2 160; save -14

    sound enemy-shot; thud 0 0 190; hiss 0 -1 220 400 3000 tremolo 40 85; scatter 5 0 90 -2 900 2200 crackle; save -13
    sound enemy-death; voice 0 0 560 340/120 a tremolo 11 40; save -15
    sound enemy-small-laugh; for n in 0 1 2 3; do voice $((130 * n)) $((-n)) 105 $((520 - 35 * n))/$((440 - 35 * n)) e; done; save -17
    sound enemy-small-claws; arpeggio 0 85 latch 1900 2300 1900 2300; save -21
    sound enemy-itch; for n in 0 1 2 3; do whoosh $((115 * n)) 0 100 $((1200 + 600 * (n % 2))) 4500; done; save -23
    sound enemy-large-wave; voice 0 0 200 130/165 e; voice 220 0 380 175/120 o; save -16
    sound enemy-small-fear; for n in 0 1; do voice $((240 * n)) 0 220 720/950 i tremolo 15 50; done; save -18
    sound enemy-mid-fear; voice 0 0 620 310/400 u tremolo 11 75; save -17
    sound enemy-large-fear; voice 0 0 700 330/470 a tremolo 32 55; voice 0 -6 700 165/236 o; save -16
    sound enemy-mid-scream; voice 0 0 700 560/380 a tremolo 13 35; whoosh 0 -19 600 1200 3500; save -14
    sound hostage-cheer; for n in 0 1 2; do voice $((150 * n)) 0 $((130 + 90 * n)) $((400 + 90 * n))/$((500 + 130 * n)) e; done; save -16
    sound boss-hit; thud 0 0 130; voice 30 -1 450 135/80 o tremolo 24 60; save -12

    sound knife-throw; whoosh 0 0 300 900 4200; ring 0 -15 250 3100 100 146; save -17
    sound knife-stick; knock 0 0 340; tone 10 -7 380 sawtooth 150/135 lowpass 1100 tremolo 26 90; save -15
    sound bubble; tone 0 0 70 sine 420/1500; crackle 0 -7 2400; arpeggio 70 60 chime 1568 2349; save -16
    sound gravity-pull; tone 0 0 480 triangle 130/620 tremolo 22 70 fade h 0.2; whoosh 0 -12 420 600 3000; save -16
    sound gravity-loop; drone 0 0 1100 triangle 140 tremolo 8 50; drone 0 -8 1100 sine 423 tremolo 5 80; save_loop -21 1000
    sound gravity-throw; thud 0 0 210; tone 0 -3 340 sawtooth 800/80 lowpass 2200; whoosh 0 -6 280 500 3000; save -13
}

slingshot() {
    area=modes/zorpfling
    local n
    sound sling-shoot; tone 0 0 260 triangle 180/95 tremolo 28 60; whoosh 20 -6 320 700 4200; save -15
    sound hit; thud 0 0 150; ring 0 -9 220 620 100 171 260; save -14
    for n in 1 2 3; do
        sound box-$n; knock 0 0 $((380 + 70 * n)); thud 0 -4 $((110 + 20 * n)); scatter 3 10 120 -10 300 800 knock; save -15
        sound brick-$n; thud 0 0 $((100 + 15 * n)); hiss 0 -2 300 200 3000; scatter 14 0 380 -6 500 1800 crackle; scatter 6 60 420 -9 250 700 knock; save -13 "${PUNCH[@]}"
    done
    sound explosion; blast 1100 140; scatter 8 120 700 -14 250 700 knock; save -9 "${PUNCH[@]}"
    sound ice-blast; whoosh 0 0 700 1500 9000; arpeggio 80 70 tinkle 2093 2637 3136 4186; crackle 200 -8 5000; save -14
    sound fire-burst; blast 700 170; whoosh 0 -3 600 300 3500; save -11 "${PUNCH[@]}"
    sound burst; voice 0 0 300 300/160 o tremolo 14 40; blast 300 150; save -12 "${PUNCH[@]}"
}

readonly ALL=(interface music ambience characters materials weapons machines ricochet slingshot)

generate "$work/noise.wav" synth 16 whitenoise vol 0.1
generate "$work/silence.wav" trim 0 1s
for group in ${*:-${ALL[*]}}; do
    if [[ " ${ALL[*]} " != *" $group "* ]]; then
        echo "Unknown group '$group'. The groups are: ${ALL[*]}" >&2
        exit 2
    fi
    echo "$group"
    "$group"
done
