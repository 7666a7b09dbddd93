#!/usr/bin/env bash
# Builds Pavenzo for 64-bit Windows and packs it twice, into build-win/package/:
#   Pavenzo-<version>-Windows.zip        the folder to run it from (portable, no installation)
#   Pavenzo-<version>-Setup.exe          the installer (Program Files, Start menu, .pvz files;
#                                        silent with /S, as its uninstaller is)
# The folder is laid out as Qt's windeployqt lays it out: the programs, Qt's DLLs and plugins,
# mingw's runtime DLLs, Qt's German texts and a qt.conf. Qt for Windows comes from
# scripts/build-qt-windows.sh (built from Debian's sources the first time, then cached).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/install-deps.sh --windows

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source scripts/lib/windows-build.sh
windows_build

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$WINDOWS_BUILD/CMakeCache.txt")
name=Pavenzo-$version
out=$WINDOWS_BUILD/package
folder=$out/$name
rm -rf "$out"
mkdir -p "$folder"/{platforms,styles,imageformats,translations}

cp "$WINDOWS_BUILD"/ui/pavenzo.exe "$WINDOWS_BUILD"/ui/pavenzo-printing.dll \
  "$WINDOWS_BUILD"/cli/pavenzo-report.exe "$folder"/
for module in Core Gui Widgets PrintSupport; do cp "$WINDOWS_QT/bin/Qt6$module.dll" "$folder"/; done
cp "$WINDOWS_QT"/plugins/platforms/qwindows.dll "$folder"/platforms/
cp "$WINDOWS_QT"/plugins/styles/qwindowsvistastyle.dll "$folder"/styles/
cp "$WINDOWS_QT"/plugins/imageformats/{qgif,qico,qjpeg}.dll "$folder"/imageformats/
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  cp "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)" "$folder"/
done
# Qt's own texts (its dialogs' buttons, say) in German, from Debian's Qt of the same version.
cp /usr/share/qt6/translations/qtbase_de.qm "$folder"/translations/
cp windows/qt.conf "$folder"/
cp LICENSE "$folder"/LICENSE.txt
find "$folder" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# Every DLL a program or plugin loads is in the folder or comes with Windows.
missing=false
while IFS= read -r binary; do
  while IFS= read -r dll; do
    case ${dll,,} in
      qt6*.dll | lib*.dll)
        [ -f "$folder/$dll" ] || { echo "${binary#"$folder"/} needs $dll" >&2; missing=true; } ;;
    esac
  done < <(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p')
done < <(find "$folder" \( -name '*.exe' -o -name '*.dll' \))
$missing && exit 1

(cd "$out" && run_logged zip zip -r -9 -q "$name-Windows.zip" "$name")

# The installer installs exactly these files, and its uninstaller removes exactly these.
files=$work/files.nsh
{
  echo '!ifdef INSTALL_FILES'
  (cd "$folder" && find . -type d | sort) | while IFS= read -r dir; do
    dir=${dir#.}
    echo "SetOutPath \"\$INSTDIR${dir//\//\\}\""
    (cd "$folder$dir" && find . -maxdepth 1 -type f | sort) | while IFS= read -r file; do
      echo "File \"$folder$dir/${file#./}\""
    done
  done
  echo 'SetOutPath "$INSTDIR"'
  echo '!endif'
  echo '!ifdef UNINSTALL_FILES'
  (cd "$folder" && find . -type f | sort) | while IFS= read -r file; do
    file=${file#.}
    echo "Delete \"\$INSTDIR${file//\//\\}\""
  done
  (cd "$folder" && find . -mindepth 1 -type d | sort -r) | while IFS= read -r dir; do
    dir=${dir#.}
    echo "RMDir \"\$INSTDIR${dir//\//\\}\""
  done
  echo '!endif'
} >"$files"
size_kb=$(du -sk "$folder" | cut -f1)
run_logged makensis makensis -V2 -DVERSION="$version" -DFILES="$files" -DSIZE_KB="$size_kb" \
  -DICON="$WINDOWS_BUILD/windows/pavenzo.ico" -DOUTFILE="$out/$name-Setup.exe" \
  "$root/windows/pavenzo.nsi"

du -sh "$folder" | sed "s|$out/||"
ls -l "$out/$name-Windows.zip" "$out/$name-Setup.exe" | awk '{ print $5, $NF }'
