#!/bin/sh
# The package's strip, as Debian's dh_strip strips: the debugging symbols, and the compiler's
# .comment and .note sections, which only say which compiler built the file. A shared object
# keeps the symbols that its relocations need.
case $1 in
  *.so) exec strip --remove-section=.comment --remove-section=.note --strip-unneeded "$@" ;;
  *) exec strip --remove-section=.comment --remove-section=.note "$@" ;;
esac
