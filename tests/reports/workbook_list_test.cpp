/*
 * Packs small workbooks from hand-written XML into a temporary directory and reads them back as
 * payees. PersonsListInput takes the file or its bytes, and PersonsListReader then pulls the lines
 * from the stream that Bytes() gives, the same way for .xlsx, .ods and CSV. Expected payees hold
 * the row number in the sheet, the name, the amount in cents and the count. Failures are compared
 * by their full German text, with a prefix that tells an error in the list from a workbook that
 * cannot be read.
 */
#include "reports/workbook_list.h"

#include "reports/persons_list.h"
#include "reports/workbook_error.h"
#include "support/temp_dir.h"
#include "support/workbook_fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pavenzo {
namespace {

using testing::OdsParts;
using testing::XlsxParts;
using testing::XlsxSheet;
using testing::ZipParts;

// Without a type the cell is a number. Type s makes the value an index into the shared strings,
// str is the text result of a formula, and inlineStr carries its text in the cell. The inside is
// not escaped, so callers write &amp; themselves.
std::string Cell(const std::string& ref, const std::string& inside, const std::string& type = "") {
  return "<c r=\"" + ref + "\"" + (type.empty() ? "" : " t=\"" + type + "\"") + ">" + inside +
         "</c>";
}

// The number is written out rather than counted, so a test can leave gaps or put rows in the wrong
// order.
std::string Row(int number, const std::string& cells) {
  return "<row r=\"" + std::to_string(number) + "\">" + cells + "</row>";
}

std::string OdsTable(const std::string& name, const std::string& rows) {
  return "<table:table table:name=\"" + name + "\">" + rows + "</table:table>";
}

// The text is inserted as raw XML, which lets callers pass elements such as text:s or an entity
// reference.
std::string OdsText(const std::string& text) {
  return "<table:table-cell office:value-type=\"string\"><text:p>" + text +
         "</text:p></table:table-cell>";
}

// The displayed text is always the word shown, so a reader that took it instead of office:value
// would fail. An extra attribute must bring its own leading space.
std::string OdsNumber(const std::string& value, const std::string& extra = "") {
  return "<table:table-cell office:value-type=\"float\" office:value=\"" + value + "\"" + extra +
         "><text:p>shown</text:p></table:table-cell>";
}

class WorkbookListTest : public testing::TempDirTest {
 protected:
  // Writing the same name again replaces the earlier workbook, which the loop over bad cells
  // relies on.
  std::string Write(const std::string& name, const ZipParts& parts,
                    const char* password = nullptr) {
    std::string path = PathOf(name);
    testing::WriteZip(path, parts, password);
    return path;
  }

  // The lines as the persons list reader gives them, from the file or, with `fromBytes`, from
  // its bytes as standard input gives them.
  static std::vector<Payee> ReadAll(const std::string& path, const std::string& sheet = {},
                                    bool fromBytes = false) {
    // Both streams are declared before the input, which works on one of them by reference, so they
    // outlive it.
    std::ifstream file(path, std::ios::binary);
    // The base class function returns the raw bytes; it has to be qualified because the ReadAll of
    // this class hides it.
    std::istringstream bytes(fromBytes ? TempDirTest::ReadAll(path) : std::string());
    // The cast gives both branches the common type std::istream&, since the two stream classes do
    // not convert to each other. With bytes the path stays empty, so the input has nothing but the
    // stream to work from.
    PersonsListInput input(fromBytes ? static_cast<std::istream&>(bytes) : file,
                           fromBytes ? std::string() : path, sheet);
    PersonsListReader reader(input.Bytes());
    std::vector<Payee> payees;
    Payee payee;
    while (reader.Next(payee)) payees.push_back(payee);
    return payees;
  }

  // The prefix records which exception type was caught. If nothing is thrown, the returned text
  // makes the comparison fail readably; other exceptions escape and fail the test.
  static std::string ErrorOf(const std::string& path, const std::string& sheet = {}) {
    try {
      ReadAll(path, sheet);
    } catch (const PersonsListError& error) {
      return std::string("list: ") + error.what();
    } catch (const WorkbookUnreadable& error) {
      return std::string("workbook: ") + error.what();
    }
    return "no error";
  }
};

TEST_F(WorkbookListTest, XlsxCellsOfEveryKindGiveTheLines) {
  // A header in another order, after an empty row; number, text and formula cells; an empty
  // row among them; binary noise on a computed amount; a hidden sheet before the one shown.
  const std::string rows =
      Row(2,
          Cell("B2", "<v>0</v>", "s") + Cell("C2", "<v>1</v>", "s") + Cell("D2", "<v>2</v>", "s")) +
      Row(3, Cell("B3", "<v>3</v>") + Cell("C3", "<v>1234.56</v>") + Cell("D3", "<v>4</v>", "s")) +
      Row(5, Cell("B5", "<v>1</v>") + Cell("C5", "<v>12,50 €</v>", "str") +
                 Cell("D5", "<is><t>Bert </t><rPh><t>ignored</t></rPh><t>Beispiel</t></is>",
                      "inlineStr")) +
      Row(6, Cell("C6", "<f>0.1+0.2</f><v>0.30000000000000004</v>") + Cell("D6", "<v>5</v>", "s")) +
      Row(7, Cell("B7", "<f>1+1</f><v>2</v>") + Cell("C7", "<v>7</v>") +
                 Cell("D7", "<f>\"Dora\"</f><v>Dora &amp; Co</v>", "str"));
  // The index is the position in this list, so 4 is Anna Muster. Entry 3 is not referenced: cell
  // B3 holds a plain number 3, and a reader that took it for an index would find x instead of a
  // count.
  const std::vector<std::string> shared = {"Anzahl", "Betrag", "Name", "x", "Anna Muster", "Cem"};
  const std::string path = Write(
      "liste.xlsx",
      XlsxParts({{"Versteckt", Row(1, Cell("A1", "<v>9</v>")), true}, {"Liste", rows}}, shared));
  // Row numbers come from the sheet, so the missing row 4 leaves a gap. 1234.56 becomes 123456
  // cents, 0.30000000000000004 is rounded to 30, and row 6 has no count cell and gets 1. The
  // phonetic run in D5 is left out of the name.
  const std::vector<Payee> expected = {{3, "Anna Muster", 123456, 3},
                                       {5, "Bert Beispiel", 1250, 1},
                                       {6, "Cem", 30, 1},
                                       {7, "Dora & Co", 700, 2}};
  EXPECT_EQ(ReadAll(path), expected);
  EXPECT_EQ(ReadAll(path, {}, true), expected) << "from standard input";
}

TEST_F(WorkbookListTest, TheSheetIsChosenByName) {
  // Neither sheet has a header, so column A is taken as the name and B as the amount. Februar
  // starts at row 4, which shows that the row number is kept even for the first line.
  const std::string path =
      Write("zwei.xlsm",
            XlsxParts({{"Januar", Row(1, Cell("A1", "<v>0</v>", "s") + Cell("B1", "<v>5</v>"))},
                       {"Februar", Row(4, Cell("A4", "<v>1</v>", "s") + Cell("B4", "<v>6</v>"))}},
                      {"Anna", "Bert"}));
  EXPECT_EQ(ReadAll(path), (std::vector<Payee>{{1, "Anna", 500, 1}}));
  EXPECT_EQ(ReadAll(path, "Februar"), (std::vector<Payee>{{4, "Bert", 600, 1}}));
  // An unknown name is an error rather than a fall back to the first sheet, and the message lists
  // the names that exist.
  EXPECT_EQ(ErrorOf(path, "März"),
            "list: Die Arbeitsmappe hat kein Tabellenblatt „März“ (vorhanden: „Januar“, "
            "„Februar“)");
}

TEST_F(WorkbookListTest, OdsCellsRepeatsAndSheets) {
  const std::string first =
      OdsTable("Leer", "<table:table-row><table:table-cell/></table:table-row>");
  // Repeated rows count in full: the header is row 1, the empty row covers 2 and 3, Anna is on 4,
  // the repeated Bert fills 5 and 6, and Cem is on 7. The space element with a count of 2 becomes
  // two spaces, and the note attached to Cem's cell must not end up in his name.
  const std::string second = OdsTable(
      "Personen",
      "<table:table-row>" + OdsText("Betrag") + OdsText("Name") + "</table:table-row>" +
          "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell "
          "table:number-columns-repeated=\"3\"/></table:table-row>" +
          "<table:table-row>" + OdsNumber("1234.5") + OdsText("Anna<text:s text:c=\"2\"/>M.") +
          "</table:table-row>" + "<table:table-row table:number-rows-repeated=\"2\">" +
          OdsNumber("3", " table:formula=\"of:=1+2\"") + OdsText("Bert") + "</table:table-row>" +
          "<table:table-row>" + OdsText("7,00") +
          "<table:table-cell office:value-type=\"string\"><text:p>Cem</text:p><office:annotation>"
          "<text:p>Notiz</text:p></office:annotation></table:table-cell></table:table-row>");
  const std::string path = Write("liste.ods", OdsParts(first + second));
  EXPECT_EQ(ReadAll(path, "Personen"), (std::vector<Payee>{{4, "Anna  M.", 123450, 1},
                                                           {5, "Bert", 300, 1},
                                                           {6, "Bert", 300, 1},
                                                           {7, "Cem", 700, 1}}));
  EXPECT_EQ(ReadAll(path, "Personen", true).size(), 4u) << "from standard input";
  EXPECT_TRUE(ReadAll(path).empty()) << "the first sheet, whose only cell is empty";
}

TEST_F(WorkbookListTest, BadCellsNameTheirPlaceInTheSheet) {
  struct Case {
    const char* what;
    // Placed in a sheet whose shared strings hold just Anna, so index 0 is valid and index 7
    // points past the end.
    std::string rows;
    std::string message;
  };
  // Without a header the columns are name, amount and count. Messages show the number the German
  // way, so 12.345 is quoted as 12,345. A row with an amount but no name is an error, unlike an
  // empty row, which is skipped. Faults in a cell's content are list errors with their place;
  // faults in the structure condemn the whole workbook.
  const std::vector<Case> cases = {
      {"more than two decimals", Row(2, Cell("A2", "<v>0</v>", "s") + Cell("B2", "<v>12.345</v>")),
       "list: Zeile 2, Spalte B (Betrag): „12,345“ ist kein gültiger Betrag (höchstens "
       "9.999.999,99, zwei Nachkommastellen, \".\" nur zwischen Tausendern)"},
      {"a negative amount", Row(3, Cell("A3", "<v>0</v>", "s") + Cell("B3", "<v>-5</v>")),
       "list: Zeile 3, Spalte B (Betrag): „-5“ ist kein gültiger Betrag (höchstens "
       "9.999.999,99, zwei Nachkommastellen, \".\" nur zwischen Tausendern)"},
      {"a formula never calculated",
       Row(1, Cell("A1", "<v>0</v>", "s") + Cell("B1", "<f>SUM(C1:C9)</f>")),
       "list: Zeile 1, Spalte B: Die Formel hat keinen gespeicherten Wert; bitte in der "
       "Tabellenkalkulation neu berechnen und speichern"},
      {"a count out of range",
       Row(9, Cell("A9", "<v>0</v>", "s") + Cell("B9", "<v>5</v>") + Cell("C9", "<v>0</v>")),
       "list: Zeile 9, Spalte C (Anzahl): „0“ ist keine gültige Anzahl (1 bis 999999)"},
      {"no name", Row(4, Cell("B4", "<v>5</v>")), "list: Zeile 4, Spalte A (Name): fehlt"},
      {"a shared string that is not there",
       Row(1, Cell("A1", "<v>7</v>", "s") + Cell("B1", "<v>5</v>")),
       "workbook: Die Arbeitsmappe ist beschädigt"},
      {"rows out of order", Row(2, Cell("B2", "<v>5</v>")) + Row(1, Cell("B1", "<v>5</v>")),
       "workbook: Die Arbeitsmappe ist beschädigt"},
      {"XML that is not well-formed", Row(1, "<c r=\"A1\"><v>5</c>"),
       "workbook: Die Arbeitsmappe ist beschädigt"},
  };
  for (const Case& c : cases) {
    const std::string path = Write("fehler.xlsx", XlsxParts({{"Liste", c.rows}}, {"Anna"}));
    EXPECT_EQ(ErrorOf(path), c.message) << c.what;
  }
}

TEST_F(WorkbookListTest, DamagedEncryptedAndInflatingWorkbooksAreRefused) {
  const std::string damaged = PathOf("kaputt.xlsx");
  {
    // Half the file is kept. A zip has its directory at the end, so the cut removes it although
    // the start still looks like an archive.
    const std::string whole = TempDirTest::ReadAll(
        Write("ganz.xlsx", XlsxParts({{"Liste", Row(1, Cell("B1", "<v>5</v>"))}})));
    WriteAll(damaged, whole.substr(0, whole.size() / 2));
  }
  // The sheet unpacks to a little over 8 MiB, far below 1 GiB, so it is the thousandfold limit
  // that has to stop it.
  const std::string bomb = Write(
      "bombe.xlsx",
      XlsxParts({{"Liste", Row(1, Cell("A1", "<v>0</v>", "s")) + std::string(8 << 20, ' ')}}));
  const std::string xls = PathOf("alt.xls");
  // This is not a zip, yet it must be recognised from its start and not read as CSV. One message
  // covers both an encrypted workbook and the old format.
  WriteAll(xls, std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\0'));
  const std::string encrypted =
      Write("geheim.xlsx", XlsxParts({{"Liste", Row(1, Cell("B1", "<v>5</v>"))}}), "kennwort");
  // Here the zip itself opens without a password and the manifest declares the encryption. The
  // content is not XML, so parsing it before looking at the manifest would report a damaged
  // workbook instead.
  const std::string odsEncrypted =
      Write("geheim.ods", {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                           {"META-INF/manifest.xml",
                            "<manifest><file-entry><encryption-data/></file-entry></manifest>"},
                           {"content.xml", "not XML"}});
  const std::string otherZip = Write("bilder.zip", {{"bild.txt", "kein Blatt"}});
  // Entities that expand into each other would fill the memory; office files declare none.
  ZipParts entities = OdsParts(
      OdsTable("T", "<table:table-row>" + OdsText("&b;") + OdsNumber("5") + "</table:table-row>"));
  // Index 2 must be the part with the document-content element, because a failed find would make
  // insert throw. The declaration goes before the root element, where XML requires it. Here b
  // expands to 3 x 8 = 24 letters, so the refusal cannot come from the size.
  entities[2].second.insert(entities[2].second.find("<office:document-content"),
                            "<!DOCTYPE x [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;\">]>");
  const std::string doctype = Write("entity.ods", entities);

  EXPECT_EQ(ErrorOf(damaged), "workbook: Die Arbeitsmappe ist beschädigt");
  EXPECT_EQ(ErrorOf(bomb),
            "workbook: Die Arbeitsmappe entpackt sich auf mehr als 1 GiB oder auf mehr als das "
            "Tausendfache ihrer Größe; so groß ist keine Personenliste");
  EXPECT_EQ(ErrorOf(xls),
            "workbook: Die Arbeitsmappe ist mit einem Kennwort verschlüsselt oder im alten "
            "Excel-Format (.xls); bitte ohne Kennwort als .xlsx, .ods oder CSV speichern");
  for (const std::string& path : {encrypted, odsEncrypted}) {
    EXPECT_EQ(ErrorOf(path),
              "workbook: Die Arbeitsmappe ist mit einem Kennwort verschlüsselt; bitte ohne "
              "Kennwort speichern")
        << path;
  }
  EXPECT_EQ(ErrorOf(otherZip),
            "workbook: Die Datei ist ein Zip-Archiv, aber keine Arbeitsmappe (.xlsx, .xlsm oder "
            ".ods)");
  EXPECT_EQ(ErrorOf(doctype), "workbook: Die Arbeitsmappe ist beschädigt");
}

TEST_F(WorkbookListTest, ACsvListPassesAsItIs) {
  const std::string path = PathOf("liste.csv");
  WriteAll(path, "Anna;5\nBert;6\n");
  EXPECT_EQ(ReadAll(path), (std::vector<Payee>{{1, "Anna", 500, 1}, {2, "Bert", 600, 1}}));
  EXPECT_EQ(ReadAll(path, {}, true).size(), 2u);
  // A sheet name given for a CSV list is refused, not ignored.
  EXPECT_EQ(ErrorOf(path, "Liste"),
            "list: Ein Tabellenblatt lässt sich nur in einer Arbeitsmappe wählen (.xlsx, .xlsm, "
            ".ods), nicht in einer CSV-Liste");
  // A reader that reads the list twice finds it at its start, where the file can move.
  std::ifstream file(path, std::ios::binary);
  PersonsListInput input(file, path, {});
  std::istream& bytes = input.Bytes();
  // Telling a CSV list from a workbook must not leave the stream further along, or the reader
  // would lose the start of the first line.
  EXPECT_EQ(bytes.tellg(), 0);
  std::string first;
  std::getline(bytes, first);
  EXPECT_EQ(first, "Anna;5");
  // Six characters and the line feed make 7; the binary mode keeps that count the same on each
  // platform.
  EXPECT_EQ(bytes.tellg(), 7);
  EXPECT_TRUE(bytes.seekg(0));
  std::getline(bytes, first);
  EXPECT_EQ(first, "Anna;5");
}

}  // namespace
}  // namespace pavenzo
