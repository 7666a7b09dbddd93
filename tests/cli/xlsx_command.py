#!/usr/bin/python3
"""Writes the envelopes of a persons list as .xlsx with the built command and reads the workbook
back as a spreadsheet program would, with openpyxl: the sheets, the header, the euro format, the
frozen row, the filter, the sums as formulas with their results stored, the bank order and the
document's title; and the envelopes are those of the CSV output.

    xlsx_command.py path/to/pavenzo-report
"""
import csv
import io
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

import openpyxl

command = sys.argv[1]
folder = tempfile.TemporaryDirectory()
work = Path(folder.name)
failures = []


def check(what, actual, expected):
    if actual != expected:
        failures.append(f"{what}: {actual!r}, expected {expected!r}")


def run(*args, stdin=b""):
    done = subprocess.run([command, *args], input=stdin, capture_output=True)
    if done.returncode != 0:
        sys.exit(f"{args}: status {done.returncode}: {done.stderr.decode()}")
    return done.stdout


# Anna once, three helpers at 85,20 € each, and a name a spreadsheet would take for a formula.
persons = "Name;Betrag;Anzahl\nAnna Muster;1.234,56;1\nAushilfen;85,20;3\n=1+1;0,60\n"
(work / "lohn.csv").write_text(persons, encoding="utf-8")
book = work / "umschlaege.xlsx"
(book).write_bytes(b"old contents")
choice = ["--persons", str(work / "lohn.csv"), "--envelopes", "--bank-order", "--without", "500"]
check("standard output with --output", run(*choice, "--format", "xlsx", "--output", str(book)), b"")
check("files beside it", sorted(p.name for p in work.iterdir()), ["lohn.csv", "umschlaege.xlsx"])

rows = list(csv.reader(io.StringIO(run(*choice, "--format", "csv").decode("utf-8-sig")),
                       delimiter=";"))
table = rows[: rows.index([]) if [] in rows else len(rows)]

formulas = openpyxl.load_workbook(book)
values = openpyxl.load_workbook(book, data_only=True)
check("sheets", formulas.sheetnames, ["Umschläge", "Bankbestellung"])
check("title", formulas.properties.title, "Umschläge")
check("has a date", formulas.properties.created is not None, True)

sheet = formulas["Umschläge"]
check("header", [c.value for c in sheet[1]], table[0])
check("header bold", all(c.font.b for c in sheet[1]), True)
check("frozen", sheet.freeze_panes, "A2")
check("filter", sheet.auto_filter.ref, "A1:R4")
check("euro format", sheet["C2"].number_format, '#,##0.00\\ "€"')


def euros(german):
    return float(german.replace(".", "").replace(",", "."))


# The envelopes: the CSV's rows, with the amounts as numbers.
for number, line in enumerate(table[1:-1], start=2):
    cells = [c.value for c in sheet[number]]
    check(f"row {number} line", cells[0], int(line[0]))
    check(f"row {number} name", cells[1], line[1].lstrip("'"))
    check(f"row {number} amount", cells[2], euros(line[2]))
    check(f"row {number} pieces", [str(v) for v in cells[3:]], line[3:])

# The sums: formulas that weigh each column by the count, with the totals stored as results.
sums = [c.value for c in sheet[5]]
check("sum label", sums[:2], [None, "Summe"])
check("amount formula", sums[2], "=SUMPRODUCT(C2:C4,D2:D4)")
check("count formula", sums[3], "=SUM(D2:D4)")
check("pieces formula", sums[4], "=SUMPRODUCT(E2:E4,D2:D4)")
stored = [c.value for c in values["Umschläge"][5]]
check("stored total", stored[2], 1490.76)
check("stored pieces", [str(v) for v in stored[3:]], table[-1][3:])

order = [[c.value for c in row] for row in formulas["Bankbestellung"].iter_rows()]
check("bank order header", order[0],
      ["Wert", "Stück", "Einheit", "Stück je Einheit", "Einheiten", "Einzeln"])
check("bank order first line", order[1], [200, 6, "Bündel", 100, 0, 6])

# The name that looks like a formula is text; the only formulas are the sums.
with zipfile.ZipFile(book) as archive:
    xml = archive.read("xl/worksheets/sheet1.xml").decode()
check("formulas in the sheet", xml.count("<f>"), 16)

# A list with a staff number and a department: two columns after the pieces, as text, in the
# filter; a number that looks like a formula stays text.
(work / "abteilungen.csv").write_text(
    "Nr;Name;Betrag;Abteilung\n17;Anna;10,50;Küche\n=1+2;Bert;5;\n", encoding="utf-8")
extra = work / "abteilungen.xlsx"
run("--persons", str(work / "abteilungen.csv"), "--envelopes", "--format", "xlsx",
    "--output", str(extra))
sheet = openpyxl.load_workbook(extra)["Umschläge"]
header = [c.value for c in sheet[1]]
check("extra header", header[-3:], ["0,01 €", "Personalnummer", "Abteilung"])
check("extra row 2", [c.value for c in sheet[2]][-2:], ["17", "Küche"])
check("extra row 3", [c.value for c in sheet[3]][-2:], ["=1+2", None])
check("extra filter", sheet.auto_filter.ref, "A1:U3")
with zipfile.ZipFile(extra) as archive:
    xml = archive.read("xl/worksheets/sheet1.xml").decode()
check("extra formulas", xml.count("<f>"), 17)

# Subtotals per department on a sheet of their own, in the order the departments first appear.
grouped = work / "gruppen.xlsx"
(work / "gruppen.csv").write_text(
    "Name;Betrag;Anzahl;Kostenstelle\nAnna;10,50;1;Küche\nBert;5;2;\nCem;0,70;1;Küche\n",
    encoding="utf-8")
run("--persons", str(work / "gruppen.csv"), "--group-by", "Kostenstelle", "--bank-order",
    "--without", "500", "--format", "xlsx", "--output", str(grouped))
book = openpyxl.load_workbook(grouped)
check("grouped sheets", book.sheetnames, ["Umschläge", "Abteilungen", "Bankbestellung"])
groups = [list(row) for row in book["Abteilungen"].iter_rows(values_only=True)]
check("groups header", groups[0][:4] + groups[0][-1:], ["Kostenstelle", "Betrag", "Personen",
                                                         "200 €", "0,01 €"])
check("group Küche", groups[1], ["Küche", 11.2, 2, 0, 0, 0, 0, 1, 0, 0, 0, 2, 1, 0, 0, 0, 0])
check("group without", groups[2], [None, 10, 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0])
check("groups only", len(groups), 3)

if failures:
    sys.exit("\n".join(failures))
