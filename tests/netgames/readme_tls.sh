#!/bin/sh
# readme_tls.sh BIN OUT: the README's recipe for a local network, typed as
# it stands, on one machine: the host's address is 127.0.0.2 (a loopback
# address standing in for one of a local network) and every file is named
# relative to the folder its player stands in. The host makes the
# certificate with the README's openssl line and runs "netplay host spades 2
# --listen 127.0.0.2 --cert cert.pem --key key.pem --cafile cert.pem"; a
# friend in a folder of its own with a copy of cert.pem runs "netplay join
# INVITATION --cafile cert.pem"; both play the first hand, which must end
# alike on both. The program netplay starts is the harness: the test's own
# program folder holds a copy of netplay and a "zevracards" that runs the
# harness with the seat's script (tls_creator.txt, tls_player.txt), which
# needs no display: SDL_VIDEODRIVER=dummy tells the launcher so.
set -u
bin=$(cd "$1" && pwd)
out=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/programs" "$out/host" "$out/friend" "$out/hosthome" "$out/friendhome"
cp "$bin/netplay" "$out/programs/netplay"
cat >"$out/programs/zevracards" <<END
#!/bin/sh
exec "$bin/harness" --dir . --log "\$ZC_SEAT_LOG" --net-pace 30 --seed 1 "\$ZC_SEAT_SCRIPT" >"\$ZC_SEAT_LOG.out" 2>&1
END
chmod +x "$out/programs/zevracards"
ln -s "$(cd "$bin/.." && pwd)/resource" "$out/resource"
fail=0
problem() {
  echo "FAIL: $*"
  fail=1
}

cd "$out/host"
openssl req -x509 -newkey rsa:2048 -nodes -days 365 -subj /CN=127.0.0.2 \
  -addext subjectAltName=IP:127.0.0.2 -keyout key.pem -out cert.pem 2>/dev/null || problem "openssl"
cp cert.pem ../friend/
SDL_VIDEODRIVER=dummy HOME="$out/hosthome" XDG_DATA_HOME="$out/hosthome" ZC_SEAT_LOG="$out/host.log" ZC_SEAT_SCRIPT="$here/tls_creator.txt" \
  timeout 600 "$out/programs/netplay" host spades 2 --listen 127.0.0.2 --cert cert.pem --key key.pem --cafile cert.pem \
  --name Anna >"$out/host.out" 2>"$out/host.err" &
host=$!
invitation=""
for i in $(seq 100); do
  invitation=$(sed -n 's/^  seat 2: //p' "$out/host.out")
  [ -n "$invitation" ] && break
  sleep 0.1
done
if [ -z "$invitation" ]; then
  problem "no invitation"
  cat "$out/host.err"
else
  cd "$out/friend"
  SDL_VIDEODRIVER=dummy HOME="$out/friendhome" XDG_DATA_HOME="$out/friendhome" ZC_SEAT_LOG="$out/friend.log" \
    ZC_SEAT_SCRIPT="$here/tls_player.txt" \
    timeout 600 "$out/programs/netplay" join "$invitation" --cafile cert.pem --name Bert >"$out/friend.out" 2>"$out/friend.err"
  echo $? >"$out/friend.status"
fi
wait $host
echo $? >"$out/host.status"

for seat in host friend; do
  [ "$(cat "$out/$seat.status" 2>/dev/null)" = 0 ] || { problem "$seat ended with $(cat "$out/$seat.status" 2>/dev/null)"; cat "$out/$seat.err" "$out/$seat.log.out" 2>/dev/null | head -5; }
  grep -q "spades: standings" "$out/$seat.log" 2>/dev/null || problem "$seat logs no \"spades: standings\""
  grep -E "spades: (DEAL|BID|PLAY)" "$out/$seat.log" >"$out/$seat.moves" 2>/dev/null
done
[ -s "$out/host.moves" ] && cmp -s "$out/host.moves" "$out/friend.moves" || problem "the host and the friend differ in their moves"
grep -q "CAFile=$out/friend/cert.pem" "$out/friendhome/zevracards/net/"*-1/data/netgame.ini || problem "the friend's launch names no absolute certificate"
exit $fail
