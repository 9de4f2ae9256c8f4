#!/bin/sh
# run.sh HARNESS SCRIPT OUTDIR: runs the script twice, each in a folder of
# its own, and compares what the runs wrote. The first run draws a picture
# only when it is looked at, the second draws every pass (--every-frame). Options for the harness come
# from lines "#! ..." of the script; "@/" there is the script's folder. A line
# "#- PACK ..." leaves those packs out of the runs' resource folder.
set -e
harness=$1
script=$2
out=$3
here=$(cd "$(dirname "$script")" && pwd)
opts=$(sed -n 's/^#! //p' "$script" | sed "s|@/|$here/|g")
without=$(sed -n 's/^#- //p' "$script")
# The generated packs of the build serve as the program's "resource" folder.
packs=$(cd "$(dirname "$harness")/.." && pwd)/resource
# The face maker's parts file is copied: the face folder also takes faces.
parts=$(cd "$(dirname "$harness")/.." && pwd)/facemaker/facemaker.ini
rm -rf "$out"
for run in a b; do
  every=""
  if [ "$run" = b ]; then every=--every-frame; fi
  mkdir -p "$out/$run/cwd"
  if [ -d "$packs" ] && [ -z "$without" ]; then ln -s "$packs" "$out/$run/cwd/resource"; fi
  if [ -d "$packs" ] && [ -n "$without" ]; then
    mkdir "$out/$run/cwd/resource"
    for f in "$packs"/*; do
      case " $without " in *" $(basename "$f") "*) ;; *) ln -s "$f" "$out/$run/cwd/resource/" ;; esac
    done
  fi
  if [ -f "$parts" ]; then mkdir -p "$out/$run/cwd/facemaker" && cp "$parts" "$out/$run/cwd/facemaker/"; fi
  # shellcheck disable=SC2086
  (cd "$out/$run" && "$harness" --dir cwd --log run.log $every $opts "$script")
done
diff -r --no-dereference "$out/a" "$out/b"
