#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The release is written once, in VERSION; every other place that names it
# must name the same one. Prints each place with what it says, and fails on
# the first that differs or cannot be read.
#
#   same-version.sh SOURCE_DIR BIN_DIR WEB_BUILD_DIR
#
# The page's places (its core's build, the manifest, the offline cache's
# name) are checked when the page is built in WEB_BUILD_DIR, as scripts/test
# builds it before the tests; without it they are listed as not built.
set -uo pipefail
source_dir=$1 bin_dir=$2 web=$3

version=$(head -n 1 "$source_dir/VERSION")
if [[ ! $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
  echo "VERSION: '$version' is not MAJOR.MINOR.PATCH"
  exit 1
fi
echo "VERSION: $version"

failed=0
# place NAME FOUND: FOUND must be the version.
place() {
  if [[ $2 == "$version" ]]; then
    printf '  %-52s %s\n' "$1" "$2"
  else
    printf '  %-52s %s   <- not %s\n' "$1" "${2:-(nothing found)}" "$version"
    failed=1
  fi
}
first() { grep -m 1 -oP "$1" "$2" 2>/dev/null; }

place "CMakeLists.txt (the native build's project)" "$(first '^CMAKE_PROJECT_VERSION:STATIC=\K.*' "$bin_dir/../CMakeCache.txt")"
place "vadorim --version" "$(QT_QPA_PLATFORM=none-such "$bin_dir/vadorim" --version | sed -n 's/^vadorim //p')"
place "vadorim-sim --version" "$("$bin_dir/vadorim-sim" --version | sed -n 's/^vadorim //p')"
place "app/org.vadorim.Vadorim.metainfo.xml (newest release)" "$(first '<release version="\K[^"]+' "$source_dir/app/org.vadorim.Vadorim.metainfo.xml")"
place "debian/changelog (newest entry)" "$(first '^vadorim \(\K[^)-]+' "$source_dir/debian/changelog")"
place "NEWS.md (newest section)" "$(first '^## \K[0-9.]+' "$source_dir/NEWS.md")"
for page in man/vadorim.1 man/vadorim-sim.1; do
  # The header's source and every "vadorim X.Y.Z" the page quotes.
  place "$page (header)" "$(first '^\.TH .*"Vadorim \K[0-9.]+' "$source_dir/$page")"
  while read -r quoted; do
    place "$page (quoted)" "$quoted"
  done < <(grep -oP 'vadorim \K[0-9]+\.[0-9]+\.[0-9]+' "$source_dir/$page")
done

if [[ -f $web/core/CMakeCache.txt && -f $web/dist/manifest.webmanifest ]]; then
  place "web/CMakeLists.txt (the page's core's project)" "$(first '^CMAKE_PROJECT_VERSION:STATIC=\K.*' "$web/core/CMakeCache.txt")"
  place "the page's manifest" "$(first '"version":\s*"\K[^"]+' "$web/dist/manifest.webmanifest")"
  place "the page's offline cache" "$(first 'kCacheName = "vadorim-\K[0-9.]+(?=-[0-9a-f]{12}")' "$web/dist/sw.js")"
else
  echo "  the page's places: not built in $web (scripts/web build)"
fi

exit "$failed"
