#!/bin/sh
# run.sh BIN SPEC OUT: plays one network game with several program
# instances (harness scripts) through a broker of its own on a free loopback
# port, then checks what the instances logged. BIN is the folder of the
# built programs (harness, netplay, mqttproxy). SPEC holds lines "#! ...":
#
#   game GAME SEATS        the game and its number of seats
#   pace F                 the instances' clocks follow real time times F
#   seat N SCRIPT [K=V...] seat N plays SCRIPT (a file beside SPEC), in
#                          which each $K stands for its V
#   rejoin N SCRIPT        when seat N's program has ended, a new one joins
#                          the game for seat N with SCRIPT (seat "Nb")
#   also N SCRIPT TEXT     once seat N's program has logged TEXT, a second
#                          program starts with seat N's launch and SCRIPT
#                          (seat "Nx") while the first plays on
#   vanish N TEXT          once seat N's program has logged TEXT, its seat's
#                          presence is cleared on the broker while it stays
#                          connected (the others go on without it)
#   broker-dies N TEXT     once seat N's program has logged TEXT, the broker
#                          is stopped
#   proxy N TYPE:K,...     seat N talks to the broker through a proxy that
#                          loses its K-th messages of that type
#   exit N CODE            the exit status seat N must end with (default 0)
#   same REGEX             the lines matching REGEX (grep -E) are the same on every seat
#                          that played from the start and ends with 0, up to
#                          its first line with the end text
#   end TEXT               the end text of "same" (default: the end of the log)
#   every TEXT             every seat that played from the start and ends
#                          with 0 logs a line with TEXT
#   on N TEXT              seat N logs a line with TEXT
#   never REGEX            no seat logs a line matching REGEX (grep -E)
#   matches N REGEX        seat N logs a line matching REGEX (grep -E)
#   stable TEXT            on every seat, every line with TEXT is the same
#   times N COUNT TEXT     seat N logs at least COUNT lines with TEXT
#   broker dynsec          the broker is one of the players' own, with the
#                          dynamic-security plugin (the test is skipped,
#                          status 77, when the plugin is missing)
#   launch N SED           seat N's launch file is changed by sed's SED
#   take N M TEXT          once seat N's program has logged TEXT, a bare
#                          client with seat M's credential claims the client
#                          ids seat N's program might have, one after the
#                          other (netplay raw --id-of); its lines go to the
#                          log of seat "Mr"
#   big N COUNT BYTES TEXT once seat N's program has logged TEXT, a bare
#                          client with seat N's credential sends COUNT frames
#                          of BYTES bytes (netplay raw --send); its lines go
#                          to the log of seat "Nr"
#   broker-peak-below KB   the broker's memory peaks below KB
#   peak-below KB          every seat that played from the start and ends
#                          with 0 logs "memory: peak N kB" (the harness's
#                          memory-peak), the last such N below KB
set -u
bin=$1
spec=$2
out=$3
here=$(cd "$(dirname "$spec")" && pwd)
packs=$(cd "$bin/.." && pwd)/resource
opt() { sed -n "s/^#! $1 //p" "$spec"; }
fail=0
problem() {
  echo "FAIL: $*"
  fail=1
}

rm -rf "$out"
mkdir -p "$out"
set -- $(opt game)
game=$1
seats=$2
pace=$(opt pace)
[ -n "$pace" ] || pace=30
# started PID PORT: the program of PID listens on PORT (another program
# may have taken a free port meanwhile: then this one has ended).
started() {
  "$bin/netplay" wait-port "$2" && sleep 0.2 && kill -0 "$1" 2>/dev/null
}

# own_broker: the game's broker files and a broker of the project's own.
own_broker() {
  port=$("$bin/netplay" make-game "$out/game" "$game" "$seats") || { echo "FAIL: netplay make-game"; exit 1; }
  mosquitto -c "$out/game/broker/mosquitto.conf" >"$out/broker.out" 2>&1 &
  broker=$!
  started $broker "$port"
}
# players_broker: a broker with the dynamic-security plugin, on which
# make-game creates the seats through its administrator.
players_broker() {
  plugin=""
  for p in /usr/lib/x86_64-linux-gnu/mosquitto_dynamic_security.so /usr/lib/aarch64-linux-gnu/mosquitto_dynamic_security.so \
           /usr/lib/mosquitto_dynamic_security.so; do
    [ -f "$p" ] && plugin=$p
  done
  if [ -z "$plugin" ]; then
    echo "no dynamic-security plugin"
    exit 77
  fi
  rm -rf "$out/dynsec"
  mkdir -p "$out/dynsec"
  password=$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')
  mosquitto_ctrl dynsec init "$out/dynsec/dynsec.json" admin "$password" >/dev/null || return 1
  (umask 077 && printf 'admin %s\n' "$password" >"$out/dynsec/admin")
  port=$("$bin/netplay" free-port)
  printf 'user %s\nlistener %s 127.0.0.1\nallow_anonymous false\npersistence false\nplugin %s\nplugin_opt_config_file %s\nlog_dest file %s\n' \
    "$(id -un)" "$port" "$plugin" "$out/dynsec/dynsec.json" "$out/dynsec/mosquitto.log" >"$out/dynsec/mosquitto.conf"
  mosquitto -c "$out/dynsec/mosquitto.conf" >"$out/broker.out" 2>&1 &
  broker=$!
  started $broker "$port" &&
    "$bin/netplay" make-game "$out/game" "$game" "$seats" --broker "127.0.0.1:$port" --admin "$out/dynsec/admin" >/dev/null
}
broker=""
for attempt in 1 2 3 4 5; do
  rm -rf "$out/game"
  if [ "$(opt broker)" = dynsec ]; then
    players_broker && break
  else
    own_broker && break
  fi
  kill $broker 2>/dev/null
  broker=""
done
if [ -z "$broker" ]; then
  echo "FAIL: the broker did not start"
  cat "$out/broker.out" "$out/game/broker/mosquitto.log" "$out/dynsec/mosquitto.log" 2>/dev/null
  exit 1
fi
helpers=$broker

# Seats that talk through a proxy get the proxy's port in their launch.
opt proxy | while read -r seat drop; do
  for attempt in 1 2 3 4 5; do
    pport=$("$bin/netplay" free-port)
    "$bin/mqttproxy" "$pport" "$port" --drop "$drop" >"$out/proxy$seat.out" 2>&1 &
    proxy=$!
    started $proxy "$pport" && break
    kill $proxy 2>/dev/null
    proxy=""
  done
  [ -n "$proxy" ] || echo "FAIL: the proxy did not start" >>"$out/checks.proxy"
  echo "$proxy" >"$out/proxy$seat.pid"
  sed -i "s/:$port:/:$pport:/" "$out/game/seat$seat/netgame.ini"
done
for f in "$out"/proxy*.pid; do
  [ -f "$f" ] && helpers="$helpers $(cat "$f")"
done
opt launch | while read -r seat change; do
  sed -i "$change" "$out/game/seat$seat/netgame.ini"
done
sleep 0.1

# play DIR SEAT SCRIPT [K=V...]: one program instance in a folder of its own.
play() {
  dir=$1
  seat=$2
  file=$3
  shift 3
  mkdir -p "$dir/cwd"
  [ -d "$packs" ] && ln -s "$packs" "$dir/cwd/resource"
  cp "$out/game/seat$seat/netgame.ini" "$dir/cwd/"
  cp "$here/$file" "$dir/script.txt"
  for kv in "$@"; do
    sed -i "s/\\\$${kv%%=*}\\b/${kv#*=}/g" "$dir/script.txt"
  done
  (cd "$dir" && timeout 600 "$bin/harness" --dir cwd --log run.log --net-pace "$pace" --seed $((seat + 1)) \
      script.txt >out.txt 2>&1)
  echo $? >"$dir/status"
}

pids=""
for seat in $(seq 0 $((seats - 1))); do
  script=$(opt seat | sed -n "s/^$seat //p")
  again=$(opt rejoin | sed -n "s/^$seat //p")
  (
    play "$out/seat$seat" "$seat" $script
    [ -n "$again" ] && play "$out/seat${seat}b" "$seat" $again
  ) &
  pids="$pids $!"
done
# once SEAT TEXT: waits until seat SEAT's program has logged TEXT (or ended).
once() {
  for i in $(seq 3000); do
    grep -qF -- "$2" "$out/seat$1/run.log" 2>/dev/null && return 0
    [ -f "$out/seat$1/status" ] && return 1
    sleep 0.1
  done
  return 1
}
while read -r seat script text; do
  [ -n "$seat" ] || continue
  (
    once "$seat" "$text"
    play "$out/seat${seat}x" "$seat" "$script"
  ) &
  pids="$pids $!"
done <<EOF
$(opt also)
EOF
# after OPTION ACTION: for each line "#! OPTION N TEXT", ACTION N runs once
# seat N's program has logged TEXT.
after() {
  while read -r seat text; do
    [ -n "$seat" ] || continue
    (once "$seat" "$text" && $2 "$seat") &
    pids="$pids $!"
  done <<EOF
$(opt "$1")
EOF
}
clear_presence() { "$bin/netplay" clear-presence "$out/game/seat$1/netgame.ini" "$out/game/broker/service"; }
stop_broker() { kill "$broker"; }
after vanish clear_presence
after broker-dies stop_broker
# raw SEAT ARGS...: a bare client with seat SEAT's credential (netplay raw);
# its lines go to the log of seat "SEATr".
raw() {
  with=$1
  shift
  mkdir -p "$out/seat${with}r"
  "$bin/netplay" raw "$out/game/seat$with/netgame.ini" "$@" >>"$out/seat${with}r/run.log" 2>&1
}
while read -r victim taker text; do
  [ -n "$victim" ] || continue
  (once "$victim" "$text" && raw "$taker" --id-of "$victim" --for 3) &
  pids="$pids $!"
done <<EOF
$(opt take)
EOF
while read -r seat count bytes text; do
  [ -n "$seat" ] || continue
  (once "$seat" "$text" && raw "$seat" --send "$bytes" "$count" --for 3) &
  pids="$pids $!"
done <<EOF
$(opt big)
EOF
for p in $pids; do
  wait "$p"
done
brokerpeak=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$broker/status" 2>/dev/null)
kill $helpers 2>/dev/null
wait 2>/dev/null

# ---- checks --------------------------------------------------------------------------
expected() {
  code=$(opt exit | sed -n "s/^$1 //p")
  echo "${code:-0}"
}
good=""
for d in "$out"/seat*; do
  [ -f "$d/status" ] || continue
  s=${d##*/seat}
  status=$(cat "$d/status")
  want=$(expected "$s")
  if [ "$status" != "$want" ]; then
    problem "seat $s ended with $status, not $want"
    sed -n '1,20p' "$d/out.txt"
  fi
  # The seats that played from the start and ended normally.
  case $s in *[!0-9]*) ;; *) [ "$want" = 0 ] && good="$good $s" ;; esac
done
endtext=$(opt end)
window() {
  if [ -n "$endtext" ]; then
    sed "/$(printf '%s' "$endtext" | sed 's/[][\/.*^$]/\\&/g')/q" "$1"
  else
    cat "$1"
  fi
}
opt same | while IFS= read -r text; do
  first=""
  for s in $good; do
    window "$out/seat$s/run.log" | grep -E -- "$text" >"$out/same.$s"
    [ -s "$out/same.$s" ] || echo "FAIL: seat $s logs no \"$text\""
    if [ -z "$first" ]; then
      first=$s
    elif ! cmp -s "$out/same.$first" "$out/same.$s"; then
      echo "FAIL: seats $first and $s differ in \"$text\""
      diff "$out/same.$first" "$out/same.$s" | head -5
    fi
  done
done | tee "$out/checks.same"
opt every | while IFS= read -r text; do
  for s in $good; do
    grep -qF -- "$text" "$out/seat$s/run.log" || echo "FAIL: seat $s logs no \"$text\""
  done
done | tee "$out/checks.every"
opt on | while read -r s text; do
  grep -qF -- "$text" "$out/seat$s/run.log" || echo "FAIL: seat $s logs no \"$text\""
done | tee "$out/checks.on"
opt times | while read -r s count text; do
  n=$(grep -cF -- "$text" "$out/seat$s/run.log")
  [ "$n" -ge "$count" ] || echo "FAIL: seat $s logs \"$text\" $n times, not $count"
done | tee "$out/checks.times"
opt matches | while read -r s text; do
  grep -qE -- "$text" "$out/seat$s/run.log" || echo "FAIL: seat $s logs no line matching \"$text\""
done | tee "$out/checks.matches"
opt never | while IFS= read -r text; do
  for d in "$out"/seat*; do
    [ -f "$d/run.log" ] || continue
    if grep -E -- "$text" "$d/run.log" >"$d/never.txt"; then
      echo "FAIL: seat ${d##*/seat} logs \"$text\""
      head -3 "$d/never.txt"
    fi
  done
done | tee "$out/checks.never"
opt stable | while IFS= read -r text; do
  for s in $good; do
    n=$(grep -F -- "$text" "$out/seat$s/run.log" | sort -u | wc -l)
    [ "$n" = 1 ] || echo "FAIL: seat $s: the lines with \"$text\" are not all the same ($n kinds)"
  done
done | tee "$out/checks.stable"
opt peak-below | while read -r limit; do
  for s in $good; do
    peak=$(sed -n 's/.*memory: peak \([0-9]*\) kB.*/\1/p' "$out/seat$s/run.log" | tail -1)
    if [ -z "$peak" ]; then
      echo "FAIL: seat $s logs no \"memory: peak\""
    elif [ "$peak" -ge "$limit" ]; then
      echo "FAIL: seat $s peaks at $peak kB, not below $limit kB"
    fi
  done
done | tee "$out/checks.peak"
opt broker-peak-below | while read -r limit; do
  if [ -z "$brokerpeak" ]; then
    echo "FAIL: the broker's memory was not read"
  elif [ "$brokerpeak" -ge "$limit" ]; then
    echo "FAIL: the broker peaks at $brokerpeak kB, not below $limit kB"
  fi
done | tee "$out/checks.brokerpeak"
if grep -q FAIL "$out"/checks.* 2>/dev/null; then
  fail=1
fi
exit $fail
