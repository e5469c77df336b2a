#!/bin/sh
# Installs the built game to a fresh prefix outside the source tree and runs it from there with
# the source tree out of reach: the content check must read the installed content and a
# headless start must run and save.
# usage: install_test.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

cat >"$work/run.sh" <<STEPS
set -eu
cd /
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset BK_CONTENT_DIR BK_SOURCE_DIR
"$prefix/bin/brightkeep" --check-content >"$work/check.txt"
grep -qx "content in $prefix/share/brightkeep/content: no problems" "$work/check.txt"
"$prefix/bin/brightkeep" --headless --frames 30 --data-dir "$work/data"
test -s "$work/data/prefs.json"
STEPS

# Where a private mount namespace is allowed, an empty folder hides the source tree, so the
# source path compiled in as the developer's fallback leads nowhere. Elsewhere the check still
# shows that the installed content is the one read.
if unshare -m true 2>/dev/null; then
  unshare -m sh -eu -c "mount -t tmpfs none '$source' && test ! -e '$source/content' && sh '$work/run.sh'"
  echo "ran with the source tree hidden"
else
  sh "$work/run.sh"
fi
echo "installed game runs from $prefix"
