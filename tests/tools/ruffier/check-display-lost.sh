#!/usr/bin/env bash
# check-display-lost.sh DRIVER WATCH RUNS
# Runs the Ruffier sound driver RUNS times, each on a virtual X screen of its own with a private
# sound server, and kills the X server while the metronome plays, as when a desktop session
# ends under a running program. Qt then ends the program with status 1; it must end so every
# time, never by a signal (the sound library aborting, with a core). WATCH is preloaded into the
# driver: it turns a teardown of the sound connection while streams still play, the cause of
# those aborts, into status 86 at every run instead of an abort now and then.
# Exits 77 (skipped) when Xvfb or PulseAudio is missing.
set -u
driver=$1 watch=$2 runs=$3
for tool in Xvfb pulseaudio pactl; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/install-deps.sh --tests)"; exit 77; }
done
# A run that fails by a signal is seen by its status: it leaves no core in the build.
ulimit -c 0
dir=$(mktemp -d)
chmod 700 "$dir"
cleanup() {
  [[ -n ${app:-} ]] && kill -9 "$app" 2>/dev/null
  [[ -n ${xvfb:-} ]] && kill -9 "$xvfb" 2>/dev/null
  [[ -n ${pulse:-} ]] && kill "$pulse" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$dir PULSE_RUNTIME_PATH=$dir/pulse HOME=$dir
pulseaudio --daemonize=no -n --exit-idle-time=-1 --disable-shm=yes \
  --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
  --load="module-null-sink sink_name=out rate=44100 channels=1" \
  --load="module-always-sink" >"$dir/pulse.log" 2>&1 &
pulse=$!
export PULSE_SERVER=unix:$dir/native
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "the private sound server did not start:"; cat "$dir/pulse.log"; exit 1; }
pactl set-default-sink out >/dev/null 2>&1

playing() { pactl list short sink-inputs 2>/dev/null | wc -l; }
failed=0
for run in $(seq "$runs"); do
  # Both outputs in turn: each holds a stream open while it plays.
  output=carte; (( run % 2 )) && output=hp
  # Xvfb picks a display no one uses and writes its number once it takes connections.
  : >"$dir/display"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 200); do [[ -s $dir/display ]] && break; sleep 0.05; done
  [[ -s $dir/display ]] || { echo "run $run: Xvfb did not start"; cat "$dir/xvfb.log"; exit 1; }
  DISPLAY=:$(head -n 1 "$dir/display") QT_QPA_PLATFORM=xcb LD_PRELOAD=$watch \
    "$driver" "$output" 300 >"$dir/driver.log" 2>&1 &
  app=$!
  for _ in $(seq 200); do (( $(playing) > 0 )) && break; sleep 0.05; done
  if (( $(playing) == 0 )); then
    echo "run $run ($output): the metronome's stream never started"; cat "$dir/driver.log"; exit 1
  fi
  # Anywhere between two beats.
  sleep "0.$(( RANDOM % 4 ))$(( RANDOM % 10 ))"
  kill -9 "$xvfb"
  wait "$xvfb" 2>/dev/null
  xvfb=
  wait "$app"
  status=$?
  app=
  case $status in
    1) echo "run $run ($output): ended with status 1" ;;
    86) echo "run $run ($output): FAILED, $(tail -n 1 "$dir/driver.log")"; failed=$((failed + 1)) ;;
    *) if (( status > 128 )); then
         echo "run $run ($output): FAILED, killed by signal $((status - 128))"
       else
         echo "run $run ($output): FAILED, status $status"
       fi
       tail -n 5 "$dir/driver.log"
       failed=$((failed + 1)) ;;
  esac
  # Every stream the run had is gone from the server.
  for _ in $(seq 100); do (( $(playing) == 0 )) && break; sleep 0.05; done
done
(( failed == 0 )) || { echo "FAILED: $failed of $runs runs"; exit 1; }
echo "all $runs runs ended with status 1"
