#!/usr/bin/env bash
# The retry rule on a planted project: a flaky test labelled "game-server" passes on its second run
# and is listed with its first failure; the same flaky test without the label fails the run;
# without --retry (the sanitizer builds) nothing is run again.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src"
cat >"$work/src/flaky.sh" <<'SH'
#!/usr/bin/env bash
# Fails the first time it runs in a build, passes after.
if [ -e "$1" ]; then exit 0; fi
touch "$1"; echo "Failure: planted loss of a reply"; exit 1
SH
chmod +x "$work/src/flaky.sh"
cat >"$work/src/CMakeLists.txt" <<'CM'
cmake_minimum_required(VERSION 3.20)
project(planted NONE)
enable_testing()
add_test(NAME over_server COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/flaky.sh ${CMAKE_BINARY_DIR}/server.mark)
set_tests_properties(over_server PROPERTIES LABELS game-server)
add_test(NAME steady COMMAND true)
if(PLANT_PLAIN)
  add_test(NAME plain_flaky COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/flaky.sh ${CMAKE_BINARY_DIR}/plain.mark)
  set_tests_properties(plain_flaky PROPERTIES LABELS engine)
endif()
CM
configure() { rm -rf "$work/build/$1"; cmake -S "$work/src" -B "$work/build/$1" "${@:2}" >/dev/null; }
cd "$work"

configure dev
: >summary
"$repo/scripts/ctest-retry" dev 2 summary --retry >out.txt 2>&1 || { cat out.txt; echo "a retried server test failed the run"; exit 1; }
grep -q "dev: over_server passed when run again" summary || { cat summary; exit 1; }
grep -q "planted loss of a reply" summary || { echo "no first failure in: $(cat summary)"; exit 1; }

configure asan
: >summary
if "$repo/scripts/ctest-retry" asan 2 summary >out.txt 2>&1; then echo "a sanitizer build retried"; exit 1; fi
[ ! -s summary ] || { echo "a sanitizer build listed a retry: $(cat summary)"; exit 1; }

configure dev -DPLANT_PLAIN=ON
: >summary
if "$repo/scripts/ctest-retry" dev 2 summary --retry >out.txt 2>&1; then echo "a flaky test without the server label passed"; exit 1; fi
grep -q "plain_flaky failed" out.txt || { cat out.txt; exit 1; }
grep -q "over_server passed when run again" summary || { cat summary; exit 1; }
echo "ctest-retry: ok"
