#!/usr/bin/env bash
# The habits that the compiler does not check: every C++ file formatted with the committed
# .clang-format, core/ built on nothing but itself and the standard library, reports/ and the
# platform files without the qt_ prefix free of Qt, the window's ui/ included by nothing outside
# it (tests and benchmarks aside) and print/ in particular, ui/widgets/ built on nothing else of
# the window and ui/printing/ on nothing but the widgets. Prints each offence and fails when
# there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

offences=0
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format-14 --dry-run --Werror "${sources[@]}"; then
  echo "not formatted: run clang-format-14 -i on the files above"
  offences=$((offences + 1))
fi

# The headers of the C++ standard library (C++20), the C ones in their <cname> form.
standard=" algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat
  charconv chrono cinttypes climits clocale cmath codecvt compare complex concepts
  condition_variable coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring
  ctime cuchar cwchar cwctype deque exception execution filesystem format forward_list fstream
  functional future initializer_list iomanip ios iosfwd iostream istream iterator latch limits
  list locale map memory memory_resource mutex new numbers numeric optional ostream queue random
  ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span sstream
  stack stdexcept stop_token streambuf string string_view syncstream system_error thread tuple
  type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector
  version "
standard=$(echo $standard)

while IFS= read -r line; do
  file=${line%%:*}
  header=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*([<"][^>"]*[>"]).*/\1/' <<<"$line")
  case $header in
    \"core/*\") continue ;;
    \<*\>)
      name=${header:1:-1}
      if [[ " $standard " == *" $name "* ]]; then continue; fi
      ;;
  esac
  echo "$file: core/ includes $header, which is neither core/ nor the standard library"
  offences=$((offences + 1))
done < <(git ls-files 'core/*.cpp' 'core/*.h' | xargs grep -HE '^[[:space:]]*#[[:space:]]*include')

while IFS= read -r line; do
  echo "${line%%:*}: reports/ includes Qt: ${line#*:}"
  offences=$((offences + 1))
done < <(git ls-files 'reports/*.cpp' 'reports/*.h' |
  xargs grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q|qt|Qt)' || true)

while IFS= read -r line; do
  echo "${line%%:*}: a platform file without the qt_ prefix includes Qt: ${line#*:}"
  offences=$((offences + 1))
done < <(git ls-files 'platform/*.cpp' 'platform/*.h' | grep -v '/qt_' |
  xargs grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q|qt|Qt)' || true)

# The window sits on top: the libraries below it and the command never reach into it; the tests
# and the benchmarks measure it from outside and may.
while IFS= read -r line; do
  file=${line%%:*}
  case $file in
    print/*) echo "$file: print/ includes the window: ${line#*:}" ;;
    *) echo "$file: only ui/ and the tests include ui/: ${line#*:}" ;;
  esac
  offences=$((offences + 1))
done < <(git ls-files '*.cpp' '*.h' | grep -vE '^(ui|tests|bench)/' |
  xargs grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"ui/' || true)

# Inside the window, the widgets are built on nothing of it, and the printing glue on nothing but
# the widgets.
while IFS= read -r line; do
  echo "${line%%:*}: includes the window from below it: ${line#*:}"
  offences=$((offences + 1))
done < <({
  git ls-files 'ui/widgets/*' | xargs -r grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"ui/' |
    grep -vE ':[[:space:]]*#[[:space:]]*include[[:space:]]*"ui/widgets/' || true
  git ls-files 'ui/printing/*' | xargs -r grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"ui/' |
    grep -vE ':[[:space:]]*#[[:space:]]*include[[:space:]]*"ui/(widgets|printing)/' || true
})

if ((offences > 0)); then
  echo "$offences offence(s) against the format or the layers"
  exit 1
fi
echo "format and layers hold"
