#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UBSan) in build-fuzz and runs
# each of them, all at the same time, over its corpus.
#   scripts/fuzz.sh            one hour per target (millions of executions)
#   scripts/fuzz.sh --kurz     one minute per target
#   scripts/fuzz.sh SEKUNDEN [ZIEL...]
# Inputs in fuzz/corpus/funde/<target> (what the search once found) are replayed first.
# FUZZ_WORKER sets the processes per target (default 1). The growing corpus is kept in
# build-fuzz/korpus/<target>, crashing inputs land in build-fuzz/funde/<target>, the
# logs in build-fuzz/logs/<target>; the exit code is 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

sekunden=3600
if [ "${1:-}" = "--kurz" ]; then sekunden=60; shift
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then sekunden=$1; shift; fi
ziele=("$@")
[ ${#ziele[@]} -gt 0 ] || ziele=(fuzz_satzdateien fuzz_ausgabe fuzz_bearbeiten fuzz_definitionsliste fuzz_ergebnisliste)
worker=${FUZZ_WORKER:-1}

cxx=$(command -v clang++-14 || command -v clang++)
cmake -S . -B build-fuzz -G Ninja -DFUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
cmake --build build-fuzz --target fuzz-saatgut "${ziele[@]}" -- -j4

# Large meets add nothing the fuzzer cannot reach with a few records, and slow it down; a
# definition list of a few hundred KB shows a reader that grows faster than its input.
declare -A laenge=([fuzz_satzdateien]=4096 [fuzz_ausgabe]=12000 [fuzz_bearbeiten]=12000 [fuzz_definitionsliste]=400000 [fuzz_ergebnisliste]=100000)
export ASAN_OPTIONS=malloc_context_size=0:quarantine_size_mb=16:detect_leaks=1

# Inputs that once found something must run clean before the search goes on.
for ziel in "${ziele[@]}"; do
  if compgen -G "fuzz/corpus/funde/$ziel/*" >/dev/null; then
    "build-fuzz/fuzz/$ziel" fuzz/corpus/funde/"$ziel"/* 2>&1 | grep -E "^Executed|ERROR|SUMMARY" || true
  fi
done

for ziel in "${ziele[@]}"; do
  mkdir -p "build-fuzz/korpus/$ziel" "build-fuzz/funde/$ziel" "build-fuzz/logs/$ziel"
  rm -f "build-fuzz/logs/$ziel"/*.log
  (cd "build-fuzz/logs/$ziel" &&
   exec "../../fuzz/$ziel" -max_total_time="$sekunden" -max_len="${laenge[$ziel]:-8192}" -timeout=10 \
     -jobs="$worker" -workers="$worker" -artifact_prefix="../../funde/$ziel/" -print_final_stats=1 \
     "../../korpus/$ziel" "../../../fuzz/corpus/$ziel" >/dev/null 2>&1) &
done
wait || true

fund=0
for ziel in "${ziele[@]}"; do
  ausfuehrungen=$(grep -h "stat::number_of_executed_units" "build-fuzz/logs/$ziel"/*.log 2>/dev/null |
                  awk '{s += $2} END {print s + 0}')
  funde=$(find "build-fuzz/funde/$ziel" -type f | wc -l)
  echo "$ziel: $ausfuehrungen Ausführungen, $funde Funde"
  [ "$funde" -eq 0 ] || fund=1
done
exit $fund
