#!/usr/bin/env bash
# Compiles the core for Windows with the MinGW-w64 cross compiler, so that no call of one
# system slips into the core outside the file module's platform seam. Compile only: the
# archive code needs libzip, which the distribution does not carry for that target, and
# the POSIX file calls are swapped for their Windows counterpart.
# Arguments: the source folder, the folder of the generated headers, then the core's
# sources separated by ':'.
set -euo pipefail
quelle=$1
erzeugt=$2
IFS=: read -r -a dateien <<<"$3"
compiler=x86_64-w64-mingw32-g++-posix
command -v "$compiler" >/dev/null || { echo "$compiler fehlt (scripts/install-deps.sh)" >&2; exit 1; }

pruefen=()
for datei in "${dateien[@]}"; do
  case "$datei" in
    */DateisystemPosix.cpp) pruefen+=("${datei%Posix.cpp}Windows.cpp") ;;
    *.cpp) grep -q '#include <zip.h>' "$datei" && echo "ohne libzip nicht übersetzbar: ${datei#"$quelle"/}" || pruefen+=("$datei") ;;
  esac
done

# MinGW carries a few POSIX headers of its own, so their use is looked for as well.
kopfdateien=()
for datei in "${pruefen[@]}"; do
  kopfdateien+=("$datei")
  [ -f "${datei%.cpp}.h" ] && kopfdateien+=("${datei%.cpp}.h")
done
if grep -Hn -E '#include <(unistd|fcntl|dirent|pthread|sys/[a-z]+)\.h>' "${kopfdateien[@]}"; then
  echo "Systemaufrufe gehören in die Dateisystem-Schicht" >&2
  exit 1
fi

printf '%s\n' "${pruefen[@]}" |
  xargs -P "$(nproc)" -I{} "$compiler" -std=c++20 -Wall -Wextra -Wpedantic -Werror -fsyntax-only -I"$quelle/src" -I"$erzeugt" {}
echo "${#pruefen[@]} Quelldateien des Kerns für Windows übersetzt"
