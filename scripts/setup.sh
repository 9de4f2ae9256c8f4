#!/bin/sh
# Installs the Debian packages the build, the program and the tests need.
set -e
PKGS="cmake ninja-build g++ clang pkg-config
libsdl2-dev libpng-dev libcairo2-dev libfreetype-dev fonts-dejavu-core
libgtest-dev libgmock-dev libbenchmark-dev libclang-rt-14-dev
flite flite1-dev espeak-ng libespeak-ng-dev
xvfb xauth mosquitto libmosquitto-dev openssl xdg-utils"
missing=""
for p in $PKGS; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq || true
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing
