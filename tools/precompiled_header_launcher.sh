#!/usr/bin/env bash
# Compiler launcher of the clang build (tools/instrumented_build.sh): a source whose first -include is
# a header of precompiled_as_includes/ (the standard, GoogleTest and wx headers its target reads
# first) compiles with that header precompiled, and every clone of the tree on the machine shares
# the precompiled file, so that the compiler cache answers a second clone as it answers the first.
#
# A clang precompiled header names the header it was made from by its absolute path; made in the
# build folder, it would differ between clones and the cache would miss for every source that reads
# it. So the header is copied to a folder named by what the precompiled file depends on (the
# compiler, the header's text, the flags that shape how it is read, the installed packages), under
# ZW_PRECOMPILED_DIR (default ~/.cache/zw-precompiled), made there once under a lock, and the
# compile reads that copy; clang takes <header>.pch beside an -include'd header by itself. A unity
# batch compiles from a copy that names its sources relative to the checkout (below).
# The headers hold no header of the tree, so the tree's own -I, -D ZW_... and path options stay out.
#   precompiled_header_launcher.sh <launcher or compiler...> <args...>
set -euo pipefail

args=("$@")

# A unity batch (CMake's Unity/unity_<n>_cxx.cxx) includes its sources by absolute paths, so that
# the compiler cache's direct mode, which hashes the batch's text, missed in every other clone and
# preprocessed every batch again (a second or two each). The batch compiles from a copy that names
# its sources from the checkout's root instead, found by -iquote of the root (which the cache hashes
# relative to its base folder, like every path under the checkout).
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
for ((i = 0; i < ${#args[@]}; i++)); do
  if [ "${args[i]}" = -c ] && [[ "${args[i + 1]:-}" == */Unity/unity_*_cxx.cxx ]]; then
    batch=${args[i + 1]}
    relocatable=${batch%.cxx}.relocatable.cxx
    text=$(sed "s|^#include \"$checkout/|#include \"|" "$batch")
    # Written only when it changes: an unchanged batch keeps its time, as CMake keeps the batch's.
    if [ ! -f "$relocatable" ] || [ "$(cat "$relocatable")" != "$text" ]; then
      printf '%s\n' "$text" >"$relocatable.tmp.$$" && mv "$relocatable.tmp.$$" "$relocatable"
    fi
    args[i + 1]=$relocatable
    args+=(-iquote "$checkout")
    break
  fi
done

include_at=-1
for ((i = 0; i < ${#args[@]}; i++)); do
  if [ "${args[i]}" = -include ]; then
    [[ "${args[i + 1]:-}" == */precompiled_as_includes/*.h ]] && include_at=$((i + 1))
    break
  fi
done
[ "$include_at" -ge 0 ] || exec "${args[@]}"

header=${args[include_at]}
# The compiler: the first argument that is clang++ (after env, ccache and their settings).
compiler_at=-1
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]##*/}" in
    clang++|clang++-[0-9]*) compiler_at=$i; break ;;
  esac
done
[ "$compiler_at" -ge 0 ] || exec "${args[@]}"
compiler=${args[compiler_at]}

# The flags that shape how the header is read: everything but the source, the output, the
# dependency file, the tree's include folders, its own definitions and options naming its paths.
flags=()
for ((i = compiler_at + 1; i < ${#args[@]}; i++)); do
  a=${args[i]}
  case "$a" in
    -o|-c|-MT|-MF|-MQ|-include|-iquote) i=$((i + 1)) ;;
    -MD|-MMD|-Winvalid-pch) ;;
    -I*|-DZW_*|-ffile-prefix-map=*|-fdebug-prefix-map=*|-fmacro-prefix-map=*) ;;
    *) flags+=("$a") ;;
  esac
done

packages=$(stat -c %Y /var/lib/dpkg/status 2>/dev/null || echo none)
# The compiler by its file's size and time (as the compiler cache knows it): asking it for its version
# cost a tenth of a second on every compile that the cache then answered in less.
key=$( { stat -L -c '%s %Y' "$(command -v "$compiler")"; echo "$packages";
         printf '%s\n' "${flags[@]}"; cat "$header"; } | sha1sum | cut -c1-16)
root=${ZW_PRECOMPILED_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zw-precompiled}
folder=$root/$key
name=$(basename "$header")
shared=$folder/$name

if [ ! -f "$shared.pch" ]; then
  mkdir -p "$folder"
  (
    flock 9
    if [ ! -f "$shared.pch" ]; then
      cp "$header" "$shared.tmp.$$" && mv "$shared.tmp.$$" "$shared"
      # No time stamps in it: the cache compares the precompiled file's bytes.
      "$compiler" "${flags[@]}" -Xclang -fno-pch-timestamp -x c++-header "$shared" -o "$shared.pch.tmp.$$"
      mv "$shared.pch.tmp.$$" "$shared.pch"
      # Headers no build used for a month go (about 40 MB each).
      find "$root" -mindepth 1 -maxdepth 1 -type d -mtime +30 -exec rm -rf {} + 2>/dev/null || true
    fi
  ) 9>"$folder/.lock"
fi
# The folder's time is its last use: what no build used for a month goes when a new one is made.
touch -c "$folder" 2>/dev/null || true
args[include_at]=$shared
exec "${args[@]}"
