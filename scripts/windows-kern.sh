#!/usr/bin/env bash
# The core on Windows: builds the Qt-free core and its GoogleTest programs with the MinGW-w64
# cross compiler in build-windows and runs them there under Wine (scripts/wine.sh: no
# display, Wine's folder in build-windows/wine). The libraries they need are built for
# Windows from Debian's sources once and kept in build-windows/bibliotheken: GoogleTest
# from the googletest package, libzip from its source package (the version of the
# installed libzip-dev); zlib comes built in libz-mingw-w64-dev. Another library slots in
# the same way: debian_quellen for its sources, baue_bibliothek for a CMake build. SQLite's
# Debian sources build with configure: there the amalgamation, made on this machine with
# "make sqlite3.c" (baue_sqlite), is what the cross compiler gets, with the same cache stamp.
# Arguments go to ctest (-R Datei). WINDOWS_BAUORDNER chooses the build folder.
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
bau=${WINDOWS_BAUORDNER:-$quelle/build-windows}
bibliotheken=$bau/bibliotheken
quellen=$bau/quellen
werkzeugkette=$quelle/cmake/Windows-MinGW.cmake
compiler=x86_64-w64-mingw32-g++-posix
for programm in "$compiler" wine apt-get dpkg-source; do
  command -v "$programm" >/dev/null || { echo "$programm fehlt (scripts/install-deps.sh)" >&2; exit 1; }
done

# Runs the command with its output in the log, which is shown when it fails.
still() {
  local log=$1
  shift
  "$@" >>"$log" 2>&1 || { cat "$log" >&2; exit 1; }
}

# Builds a library with CMake into the library folder, unless the same version was built
# there with the same compiler and options before. Arguments: name, version, source
# folder, CMake options.
baue_bibliothek() {
  local name=$1 version=$2 ordner=$3
  shift 3
  local stand
  stand="$version $($compiler -dumpversion) $*"
  [ "$(cat "$bibliotheken/.$name" 2>/dev/null)" = "$stand" ] && return
  echo "-- $name $version für Windows"
  local bauordner=$quellen/$name-bau log=$quellen/$name.log
  rm -rf "$bauordner" "$log"
  still "$log" cmake -S "$ordner" -B "$bauordner" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$werkzeugkette" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$bibliotheken" -DBUILD_SHARED_LIBS=OFF "$@"
  still "$log" cmake --build "$bauordner"
  still "$log" cmake --install "$bauordner"
  echo "$stand" >"$bibliotheken/.$name"
}

# The sources of the Debian source package an installed binary package was built from, in
# that version (the Linux build's), unpacked with Debian's patches into the sources
# folder. Prints the folder.
debian_quellen() {
  local quelle version
  quelle=$(dpkg-query -W -f='${source:Package}' "$1")
  version=$(dpkg-query -W -f='${source:Version}' "$1")
  local ordner=$quellen/$quelle-$version
  if [ ! -d "$ordner" ]; then
    local laden=$quellen/laden
    rm -rf "$laden" && mkdir -p "$laden"
    (cd "$laden" && apt-get source -q --download-only "$quelle=$version" >&2)
    dpkg-source -x "$laden"/*.dsc "$ordner" >&2
    rm -rf "$laden" "$quellen"/*.orig.tar.*
  fi
  echo "$ordner"
}

# SQLite, the club's store: the amalgamation made from Debian's sources on this machine
# (their configure and make sqlite3.c), compiled for Windows into a static library with
# the header and a pkg-config file beside it.
baue_sqlite() {
  local version ordner stand
  version=$(dpkg-query -W -f='${source:Version}' libsqlite3-dev)
  stand="$version $($compiler -dumpversion)"
  [ "$(cat "$bibliotheken/.sqlite" 2>/dev/null)" = "$stand" ] && return
  echo "-- sqlite $version für Windows"
  ordner=$(debian_quellen libsqlite3-dev)
  local bau=$quellen/sqlite-bau log=$quellen/sqlite.log
  rm -rf "$bau" "$log" && mkdir -p "$bau"
  still "$log" bash -c "cd '$bau' && '$ordner/configure' --disable-tcl >/dev/null && make sqlite3.c"
  local c=${compiler%g++-posix}gcc-posix
  still "$log" "$c" -O2 -DSQLITE_THREADSAFE=1 -DSQLITE_DEFAULT_FOREIGN_KEYS=0 -c "$bau/sqlite3.c" -o "$bau/sqlite3.o"
  mkdir -p "$bibliotheken/lib/pkgconfig" "$bibliotheken/include"
  rm -f "$bibliotheken/lib/libsqlite3.a"
  still "$log" x86_64-w64-mingw32-ar rcs "$bibliotheken/lib/libsqlite3.a" "$bau/sqlite3.o"
  cp "$bau/sqlite3.h" "$bau/sqlite3ext.h" "$bibliotheken/include/"
  printf 'prefix=%s\nName: sqlite3\nDescription: SQLite\nVersion: %s\nLibs: -L${prefix}/lib -lsqlite3\nCflags: -I${prefix}/include\n' \
    "$bibliotheken" "$version" >"$bibliotheken/lib/pkgconfig/sqlite3.pc"
  echo "$stand" >"$bibliotheken/.sqlite"
}

mkdir -p "$bibliotheken" "$quellen"
baue_bibliothek googletest "$(dpkg-query -W -f='${Version}' googletest)" /usr/src/googletest \
  -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON
baue_bibliothek libzip "$(dpkg-query -W -f='${source:Version}' libzip-dev)" "$(debian_quellen libzip-dev)" \
  -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
  -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
  -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
baue_sqlite

cmake -S "$quelle" -B "$bau" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$werkzeugkette" -DWINDOWS_BIBLIOTHEKEN="$bibliotheken" \
  -DKERN_ALLEIN=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$quelle/scripts/wine.sh;$bau/wine" >/dev/null

# MinGW carries a few POSIX headers of its own, so a system call outside the file module's
# seam would compile there unseen: the core's sources and their headers are searched.
kern=()
while read -r datei; do
  kern+=("$datei")
  [ -f "${datei%.cpp}.h" ] && kern+=("${datei%.cpp}.h")
done < <(grep -o "\"file\": \"$quelle/src/[^\"]*\\.cpp\"" "$bau/compile_commands.json" | cut -d\" -f4 | sort -u)
if grep -Hn -E '#include <(unistd|fcntl|dirent|pthread|sys/[a-z]+)\.h>' "${kern[@]}"; then
  echo "Systemaufrufe gehören in die Dateisystem-Schicht" >&2
  exit 1
fi

cmake --build "$bau"

# Wine's folder made or brought up to date, and every process of that work ended, before
# the tests start processes of their own.
if ! bash "$quelle/scripts/wine.sh" "$bau/wine" wineboot --init || ! WINEPREFIX="$bau/wine" wineserver -w; then
  echo "Wine startet nicht: die Windows-Tests können nicht laufen" >&2
  exit 1
fi
ctest --test-dir "$bau" --output-on-failure --no-tests=error -j "$(nproc)" "$@"
