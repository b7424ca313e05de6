#!/usr/bin/env bash
# Installs what is missing, builds the full program and the GUI-free core with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test of both; then
# builds the fuzz harnesses with clang and runs each once over its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

jobs=$(nproc)

cmake -S . -B build/full -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEXQUIRE_WERROR=ON
cmake --build build/full -j "$jobs"
(cd build/full && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 300)

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHEXQUIRE_GUI=OFF \
    -DHEXQUIRE_SANITIZE=ON -DHEXQUIRE_BENCH=OFF -DHEXQUIRE_WERROR=ON
cmake --build build/asan -j "$jobs"
(cd build/asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j "$jobs" --timeout 600)
# Only the harnesses and their seeds: the unit tests ran in both builds above.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHEXQUIRE_GUI=OFF -DHEXQUIRE_FUZZ=ON -DHEXQUIRE_BENCH=OFF -DHEXQUIRE_WERROR=ON
cmake --build build/fuzz --target hq_fuzz -j "$jobs"
(cd build/fuzz && ctest -L fuzz --output-on-failure -j "$jobs" --timeout 600)
echo "All tests passed."
