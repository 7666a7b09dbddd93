#!/usr/bin/env bash
# The peak memory and time of pavenzo-report with workbooks of a million lines: writing the
# envelopes as .xlsx (libxlsxwriter's constant-memory mode), and reading an .xlsx whose names are
# shared strings, as Excel saves them, and an .ods. Reading ought to grow with the names only,
# writing not at all.
#   bash bench/workbook_memory.sh [path/to/pavenzo-report]
# Needs GNU time (Debian package time) and python3. Not part of the test command.
set -euo pipefail
cd "$(dirname "$0")/.."
command=$(realpath "${1:-build/cli/pavenzo-report}")
command -v /usr/bin/time >/dev/null || { echo "/usr/bin/time is missing (bash scripts/install-deps.sh)" >&2; exit 1; }
[ -x "$command" ] || { echo "$command is not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lines=1000000

awk -v n=$lines 'BEGIN {
  srand(3); printf "Name;Betrag;Anzahl\r\n"
  for (i = 0; i < n; i++)
    printf "Mitarbeiter Nr. %d;%d,%d;%d\r\n", i, int(rand() * 5000), 10 + int(rand() * 90), 1 + int(rand() * 3)
}' >"$work/list.csv"

# The same list as Excel and LibreOffice would save it, written straight as XML.
/usr/bin/python3 - "$work" $lines <<'PY'
import random, sys, zipfile
work, n = sys.argv[1], int(sys.argv[2])
random.seed(3)
rows = [(f"Mitarbeiter Nr. {i}", random.randint(1, 499999) / 100, random.randint(1, 3)) for i in range(n)]
M = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
P = "http://schemas.openxmlformats.org/package/2006/relationships"
with zipfile.ZipFile(f"{work}/list.xlsx", "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("[Content_Types].xml", "<Types/>")
    z.writestr("_rels/.rels", f'<Relationships xmlns="{P}"><Relationship Id="r1" Type="{R}/officeDocument" Target="xl/workbook.xml"/></Relationships>')
    z.writestr("xl/workbook.xml", f'<workbook xmlns="{M}" xmlns:r="{R}"><sheets><sheet name="Liste" sheetId="1" r:id="r1"/></sheets></workbook>')
    z.writestr("xl/_rels/workbook.xml.rels", f'<Relationships xmlns="{P}"><Relationship Id="r1" Type="{R}/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="r2" Type="{R}/sharedStrings" Target="sharedStrings.xml"/></Relationships>')
    with z.open("xl/sharedStrings.xml", "w") as f:
        f.write(f'<sst xmlns="{M}"><si><t>Name</t></si><si><t>Betrag</t></si><si><t>Anzahl</t></si>'.encode())
        for name, _, _ in rows:
            f.write(f"<si><t>{name}</t></si>".encode())
        f.write(b"</sst>")
    with z.open("xl/worksheets/sheet1.xml", "w") as f:
        f.write(f'<worksheet xmlns="{M}"><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c></row>'.encode())
        for i, (_, amount, count) in enumerate(rows):
            r = i + 2
            f.write(f'<row r="{r}"><c r="A{r}" t="s"><v>{i + 3}</v></c><c r="B{r}"><v>{amount}</v></c><c r="C{r}"><v>{count}</v></c></row>'.encode())
        f.write(b"</sheetData></worksheet>")
with zipfile.ZipFile(f"{work}/list.ods", "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("mimetype", "application/vnd.oasis.opendocument.spreadsheet", zipfile.ZIP_STORED)
    with z.open("content.xml", "w") as f:
        f.write(b'<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet><table:table table:name="Liste">')
        f.write(b'<table:table-row><table:table-cell office:value-type="string"><text:p>Name</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Betrag</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Anzahl</text:p></table:table-cell></table:table-row>')
        for name, amount, count in rows:
            f.write(f'<table:table-row><table:table-cell office:value-type="string"><text:p>{name}</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="{amount}"><text:p>x</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="{count}"><text:p>{count}</text:p></table:table-cell></table:table-row>'.encode())
        f.write(b"</table:table></office:spreadsheet></office:body></office:document-content>")
PY

measure() {
  local what=$1 out=$2
  shift 2
  /usr/bin/time -f "%M %e" -o "$work/peak" "$command" "$@" >"$work/stdout"
  read -r peak_kib seconds <"$work/peak"
  awk -v w="$what" -v peak="$peak_kib" -v out="$(stat -c %s "$out")" -v s="$seconds" 'BEGIN {
    printf "%-34s peak %7.1f MB  output %7.1f MB  %6.2f s\n", w, peak / 1024, out / 1048576, s
  }'
}

echo "pavenzo-report ($command), $lines lines"
measure "CSV -> text totals" "$work/stdout" --persons "$work/list.csv"
measure "CSV -> xlsx --envelopes --output" "$work/out.xlsx" --persons "$work/list.csv" \
  --envelopes --bank-order --format xlsx --output "$work/out.xlsx"
measure "CSV -> csv --envelopes --output" "$work/out.csv" --persons "$work/list.csv" \
  --envelopes --format csv --output "$work/out.csv"
measure "xlsx (shared strings) -> totals" "$work/stdout" --persons "$work/list.xlsx"
measure "ods -> totals" "$work/stdout" --persons "$work/list.ods"
