#!/bin/sh
# Installs the Debian packages the build, the program and the tests need.
set -e
PKGS="cmake ninja-build g++ clang pkg-config
libsdl2-dev libx11-dev libpng-dev libcairo2-dev libfreetype-dev fonts-dejavu-core
libgtest-dev libgmock-dev libbenchmark-dev libclang-rt-14-dev
flite flite1-dev espeak-ng libespeak-ng-dev
pocketsphinx-en-us libpocketsphinx-dev libsphinxbase-dev
xvfb xauth evilwm mosquitto libmosquitto-dev openssl xdg-utils"
# One query for all of them; a package it doesn't list is missing too.
# shellcheck disable=SC2086
installed=" $(dpkg-query -W -f='${Package} ${Status}\n' $PKGS 2>/dev/null |
  awk '/ install ok installed$/ { printf "%s ", $1 }')"
missing=""
for p in $PKGS; do
  case "$installed" in
    *" $p "*) ;;
    *) missing="$missing $p" ;;
  esac
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq || true
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing
