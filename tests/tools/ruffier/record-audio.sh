#!/usr/bin/env bash
# record-audio.sh OUT.wav -- COMMAND [ARG...]
# Runs COMMAND with a private PulseAudio server whose only output is a null sink, records
# everything COMMAND plays into OUT.wav, then prints the sound events heard in it:
#   onset <seconds> length <seconds> peak <0..1>   (one line per event)
#   events <N> duration <seconds>                  (last line)
# Exits with COMMAND's status (2 when a tool is missing).
# Needs: pulseaudio, pulseaudio-utils, sox, python3 (scripts/install-deps.sh --tests installs them).
# Settings: RECORD_GAP_MS (silence that separates two events, default 60),
#           RECORD_THRESHOLD (level that counts as sound, 0..1, default 0.02).
set -u
if [[ $# -lt 3 || $2 != "--" ]]; then
  echo "usage: record-audio.sh OUT.wav -- COMMAND [ARG...]" >&2
  exit 2
fi
out=$1; shift 2
for tool in pulseaudio pactl parec paplay sox python3; do
  command -v "$tool" >/dev/null || {
    echo "record-audio: $tool is missing (apt-get install pulseaudio pulseaudio-utils sox python3)" >&2
    exit 2
  }
done
dir=$(mktemp -d)
chmod 700 "$dir"
cleanup() {
  [[ -n ${rec:-} ]] && kill -INT "$rec" 2>/dev/null
  [[ -n ${pulse:-} ]] && kill "$pulse" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$dir PULSE_RUNTIME_PATH=$dir/pulse HOME=$dir
sock=$dir/native
pulseaudio --daemonize=no -n --exit-idle-time=-1 --disable-shm=yes \
  --load="module-native-protocol-unix socket=$sock auth-anonymous=1" \
  --load="module-null-sink sink_name=rec rate=44100 channels=1" \
  --load="module-always-sink" >"$dir/pulse.log" 2>&1 &
pulse=$!
export PULSE_SERVER=unix:$sock
ready=
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && { ready=1; break; }; sleep 0.1; done
if [[ -z $ready ]]; then
  echo "record-audio: the private sound server did not start:" >&2
  cat "$dir/pulse.log" >&2
  exit 2
fi
pactl set-default-sink rec >/dev/null 2>&1
parec --latency-msec=20 -d rec.monitor --format=s16le --rate=44100 --channels=1 --raw \
  >"$dir/rec.raw" 2>"$dir/parec.log" &
rec=$!
sleep 0.2
# The first stream a fresh server plays stalls for more than a second; a short silence takes
# that stall, so the command's sounds come when it plays them.
sox -q -n -r 44100 -c 1 -b 16 "$dir/warm.wav" trim 0 0.1
paplay "$dir/warm.wav" >/dev/null 2>&1
"$@"
code=$?
sleep 0.4
kill -INT "$rec" 2>/dev/null; wait "$rec" 2>/dev/null; rec=
kill "$pulse" 2>/dev/null; wait "$pulse" 2>/dev/null; pulse=
sox -t raw -r 44100 -e signed -b 16 -c 1 "$dir/rec.raw" "$out" 2>/dev/null
python3 - "$out" "${RECORD_GAP_MS:-60}" "${RECORD_THRESHOLD:-0.02}" <<'PY'
import sys, wave, struct
path, gap_ms, thr = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
w = wave.open(path); rate = w.getframerate(); n = w.getnframes()
data = struct.unpack('<%dh' % n, w.readframes(n))
win = rate // 200                      # 5 ms windows
events, cur, quiet = [], None, 0
for i in range(0, len(data), win):
    peak = max((abs(v) for v in data[i:i + win]), default=0) / 32768.0
    t = i / rate
    if peak >= thr:
        if cur is None: cur = [t, t, peak]
        cur[1] = t + win / rate; cur[2] = max(cur[2], peak); quiet = 0
    elif cur is not None:
        quiet += win / rate * 1000
        if quiet >= gap_ms: events.append(cur); cur, quiet = None, 0
if cur is not None: events.append(cur)
for on, off, peak in events:
    print("onset %.3f length %.3f peak %.2f" % (on, off - on, peak))
print("events %d duration %.3f" % (len(events), n / rate))
PY
exit $code
