#!/bin/sh
# Configures a Release build in build/ (again when it was configured
# otherwise) and builds everything, or what the arguments name:
#   scripts/build.sh -j6
#   scripts/build.sh --target zevracards resource_packs
set -e
cd "$(dirname "$0")/.."
if [ ! -f build/build.ninja ] || ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' build/CMakeCache.txt; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build "$@"
