# shellcheck shell=bash
# A build kept in a cache folder of its own. It counts as finished once its stamp is written,
# which is written last, so a build that broke off is not taken for a finished one; two runs at
# once (two worktrees, say) build it once, the second waiting for the first.
#
#   source scripts/lib/cached-build.sh
#   cached_build_take "$prefix"     # prints $prefix and ends the script where it is built
#   ... build and install into $prefix ...
#   cached_build_stamp "$prefix" "${options[@]}"   # what it was built with, one line each

cached_build_take() {
  local prefix=$1
  if [ ! -f "$prefix/.built" ]; then
    mkdir -p "$(dirname "$prefix")"
    # Held until the script ends.
    exec 9>"$prefix.lock"
    flock 9
  fi
  if [ -f "$prefix/.built" ]; then
    echo "$prefix"
    exit 0
  fi
}

cached_build_stamp() {
  local prefix=$1
  shift
  printf '%s\n' "$@" >"$prefix/.built"
}
