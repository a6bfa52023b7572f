#!/usr/bin/env bash
# Measures a clean configure + build + ctest of a source tree in a scratch
# build folder and prints wall and CPU seconds (CPU = user + system of all
# processes). Usage: bench/build_time.sh [source tree] [jobs]
set -euo pipefail
src="$(cd "${1:-$(dirname "$0")/..}" && pwd)"
jobs="${2:-$(nproc)}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
log="$scratch/time.txt"
load="$(cut -d' ' -f1-3 /proc/loadavg)"
/usr/bin/time -v -o "$log" bash -c '
  set -e
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$2" -j "$3" >/dev/null
  cd "$2" && ctest -j "$3" >"$2/ctest.log" 2>&1 || { tail -30 "$2/ctest.log"; exit 1; }
  tail -3 "$2/ctest.log" | head -1
' _ "$src" "$scratch/build" "$jobs"
wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n=split($2,p,":"); s=0; for(i=1;i<=n;i++) s=s*60+p[i]; print s}' "$log")
user=$(awk -F': ' '/User time/ {print $2}' "$log")
sys=$(awk -F': ' '/System time/ {print $2}' "$log")
echo "source: $src  jobs: $jobs  load before: $load"
awk -v w="$wall" -v u="$user" -v s="$sys" \
  'BEGIN { printf "wall %.1f s  cpu %.1f s (user %.1f + system %.1f)\n", w, u + s, u, s }'
