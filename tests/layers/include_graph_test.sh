#!/usr/bin/env bash
# The layering check on small trees of its own: each case is one file and the
# include line it holds, and whether the check lets it through.
#   include_graph_test.sh SCRIPT QT_HEADERS
set -uo pipefail
script=$1
work=$(mktemp -d /tmp/tessolo-layers.XXXXXX)
trap 'rm -rf "$work"' EXIT

# Qt's own headers, but for Qt Multimedia, which the game needs none of and a
# machine may lack: a stand-in of one of its headers, so that a rules file
# naming it is caught whether Qt's own is installed or not.
qt=$work/qt
mkdir -p "$qt/QtMultimedia"
for d in "$2"/*; do
  [ "$(basename "$d")" = QtMultimedia ] || ln -s "$d" "$qt/"
done
: >"$qt/QtMultimedia/QSoundEffect"

# file | include line | pass or fail
cases='
board/judge.cpp|#include "core/twips.h"|pass
board/judge.cpp|#include "board/board_variant.h"|pass
board/judge.cpp|#include <QString>|pass
board/judge.cpp|#include <vector>|pass
board/judge.cpp|#include "storage/saved_files.h"|fail
board/judge.cpp|#include "design/screen_layout.h"|fail
board/judge.cpp|#include "ui/screen.h"|fail
board/judge.cpp|#include <QColor>|fail
board/judge.cpp|#include <QtWidgets/QWidget>|fail
core/twips.h|#include <QSoundEffect>|fail
core/twips.h|#include "storage/saved_files.h"|fail
design/screen_layout.cpp|#include "board/board_variant.h"|pass
design/screen_layout.cpp|#include <QFont>|fail
design/screen_layout.cpp|#include "ui/elements.h"|fail
fastest/fastest_insert.cpp|#include "screens/front/front_host.h"|fail
ui/screen.cpp|#include <QWidget>|pass
ui/screen.cpp|#include "design/screen_layout.h"|pass
ui/screen.cpp|#include "screens/board/board_host.h"|fail
screens/board/board_screen.cpp|#include "ui/elements.h"|pass
screens/board/board_screen.cpp|#include "fastest/fastest_insert.h"|pass
screens/board/board_screen.cpp|#include "app/screen_registry.h"|fail
screens/board/board_screen.cpp|#include "screens/fastest/fastest_times_screen.h"|fail
screens/front/start_screen.cpp|#include "screens/board/board_screen.h"|fail
screens/front/start_screen.cpp|#include "screens/front/front_host.h"|pass
app/screen_registry.cpp|#include "screens/board/board_screen.h"|pass
app/screen_registry.cpp|#include "screens/front/title_screen.h"|pass
sound/player.cpp|#include "core/twips.h"|fail
'

failures=0
n=0
while IFS='|' read -r file line expected; do
  [ -n "$file" ] || continue
  n=$((n + 1))
  tree=$work/$n
  mkdir -p "$tree/$(dirname "$file")"
  printf '%s\n' "$line" >"$tree/$file"
  if bash "$script" --check --qt-headers "$qt" "$tree" >"$tree.out" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$expected" ]; then
    echo "FAIL: $file with $line: expected $expected, got $got"
    cat "$tree.out"
    failures=$((failures + 1))
  fi
done <<<"$cases"

# The picture counts the include lines of each edge.
tree=$work/picture
mkdir -p "$tree/app" "$tree/ui"
printf '#include "ui/screen.h"\n#include "ui/elements.h"\n#include <QWidget>\n' >"$tree/app/main.cpp"
printf '#include "ui/elements.h"\n' >"$tree/ui/screen.cpp"
picture=$(bash "$script" --qt-headers "$qt" "$tree")
for edge in 'app +-> +ui +2$' 'app +-> +QtWidgets +1$'; do
  if ! grep -Eq "$edge" <<<"$picture"; then
    echo "FAIL: the picture lacks $edge:"
    echo "$picture"
    failures=$((failures + 1))
  fi
done
if grep -Eq 'ui +-> +ui' <<<"$picture"; then
  echo "FAIL: the picture shows a folder's includes of itself"
  failures=$((failures + 1))
fi

[ $failures -eq 0 ] && echo "all $n cases and the picture as expected"
exit $((failures > 0))
