#!/usr/bin/env bash
# Makes the metronome's two sounds in data/: Ding.wav, a short beat, and bell.wav, a bell-like
# end signal. Both are plain 16-bit PCM mono WAVE files (format tag 1; Qt refuses 32-bit and
# "extensible" headers) with silence padded at the end, because Qt drops roughly the last
# 140 ms of what it plays. Without dither, so the files come out the same every time.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v sox >/dev/null || { echo "make-sounds.sh : sox manque (scripts/install-deps.sh --tests)" >&2; exit 1; }

rate=44100
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The beat: 90 ms of 1320 Hz, quick attack, soft release, then 0.25 s of silence.
sox -D -n -r $rate -c 1 -b 16 -t wavpcm data/Ding.wav \
  synth 0.09 sine 1320 fade q 0.003 0.09 0.06 gain -4 pad 0 0.25

# The bell: a few inharmonic partials of a struck bell, each dying away on its own, mixed,
# then 0.3 s of silence.
partials=("660 1.6 0" "1320 1.2 -4" "1584 1.0 -7" "1980 0.8 -9" "2640 0.6 -12" "3432 0.4 -15")
files=()
for p in "${partials[@]}"; do
  read -r freq length gain <<<"$p"
  rest=$(awk "BEGIN { print 1.6 - $length }")
  sox -D -n -r $rate -c 1 -b 16 "$tmp/p$freq.wav" \
    synth "$length" sine "$freq" fade l 0.002 "$length" "$length" gain "$gain" pad 0 "$rest"
  files+=("$tmp/p$freq.wav")
done
sox -D -m "${files[@]}" -b 16 -t wavpcm data/bell.wav gain -n -3 pad 0 0.3

# Check what Qt will get: RIFF/WAVE, format tag 1 (PCM), one channel, 16 bits.
python3 - data/Ding.wav data/bell.wav <<'PY'
import struct, sys
for path in sys.argv[1:]:
    data = open(path, 'rb').read()
    assert data[0:4] == b'RIFF' and data[8:12] == b'WAVE', path
    assert data[12:16] == b'fmt ', path
    tag, channels, rate, _, _, bits = struct.unpack('<HHIIHH', data[20:36])
    assert (tag, channels, bits) == (1, 1, 16), (path, tag, channels, bits)
    print("%s: PCM, %d Hz, mono, 16 bits, %.2f s" % (path, rate, (len(data) - 44) / (2 * rate)))
PY
