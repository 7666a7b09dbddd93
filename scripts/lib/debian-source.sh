# shellcheck shell=bash
# Fetches and unpacks a Debian source package through an apt configuration of our own: a deb-src
# list for bookworm main, with its own lists and cache folders under the given folder. The
# machine's apt configuration, lists and caches stay as they are.
#
#   source scripts/lib/debian-source.sh
#   debian_source_fetch qt6-base 6.4.2+dfsg-10 "$cache_root/apt" "$work"   # unpacks into $work
#   echo "$DEBIAN_SOURCE_DIR"                                              # the unpacked tree

debian_source_apt() {
  local apt_root=$1
  shift
  local options=(
    -o Dir::Etc::SourceList="$apt_root/sources.list"
    -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$apt_root/lists"
    -o Dir::Cache="$apt_root/cache"
    -o Debug::NoLocking=true
  )
  # As a normal user apt cannot drop its rights to _apt; it downloads as that user instead.
  [ "$(id -u)" -eq 0 ] || options+=(-o APT::Sandbox::User="$(id -un)")
  apt-get -q "${options[@]}" "$@" </dev/null
}

# debian_source_fetch PACKAGE VERSION APT_ROOT WORK: leaves PACKAGE VERSION unpacked in WORK and
# its folder in DEBIAN_SOURCE_DIR. The signatures of the lists and of the .dsc are checked by apt
# with the machine's Debian keyring.
debian_source_fetch() {
  local package=$1 version=$2 apt_root=$3 work=$4
  mkdir -p "$apt_root/lists/partial" "$apt_root/cache/archives/partial" "$work"
  if [ ! -s "$apt_root/sources.list" ]; then
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
      "http://deb.debian.org/debian bookworm main" >"$apt_root/sources.list"
  fi
  debian_source_apt "$apt_root" update >"$apt_root/update.log" 2>&1 ||
    { cat "$apt_root/update.log" >&2; return 1; }
  (cd "$work" && debian_source_apt "$apt_root" source --download-only "$package=$version") \
    >"$work/fetch.log" 2>&1 || { cat "$work/fetch.log" >&2; return 1; }
  local upstream=${version#*:}
  upstream=${upstream%-*}
  DEBIAN_SOURCE_DIR=$work/$package-${upstream%+*}
  rm -rf "$DEBIAN_SOURCE_DIR"
  (cd "$work" && dpkg-source --no-check -x "${package}_${version#*:}.dsc" "$DEBIAN_SOURCE_DIR") \
    >"$work/unpack.log" 2>&1 || { cat "$work/unpack.log" >&2; return 1; }
}
