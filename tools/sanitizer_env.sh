# Sourced by the scripts that run programs of the sanitized build (build-sanitize/): a memory error, a
# leak or undefined behaviour ends the program with the sanitizer's report. Leaks of the toolkit's own
# libraries are left out by tools/lsan_suppressions.txt; a setting already in the environment stands.
zw_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$zw_root/tools/lsan_suppressions.txt:print_suppressions=0}
unset zw_root
