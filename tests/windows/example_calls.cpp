/*
 * Spells out a call log as text, for comparison with what the fake recorded. The sequence has
 * three parts: a fixed opening up to the table, a block generated for each table row, and a fixed
 * ending with the total. Names, argument forms and order must match the recorder's output exactly,
 * so a change in how the report drives Word, or in how the fake formats a call, has to be repeated
 * here.
 */
#include "tests/windows/example_calls.h"

namespace pavenzo::comtest {

// Only Application and Document carry the number, as only these are marked numbered in the fake's
// type table. The spelling Movedown is deliberate to keep: the fake records a name as the caller
// wrote it, although it matches without regard to case.
std::vector<std::string> ExampleReportCalls(int app) {
  const std::string a = "Application#" + std::to_string(app);
  const std::string d = "Document#" + std::to_string(app);
  std::vector<std::string> calls = {
      a + " get Documents",
      "Documents get Add",
      a + " get Selection",
      "Selection method TypeParagraph",
      a + " get Selection",
      "Selection method TypeParagraph",
      a + " get Selection",
      "Selection method MoveUp(5, 2)",
      a + " get Selection",
      "Selection put Text = \"Stückelungsliste\"",
      a + " get Selection",
      "Selection get Font",
      "Font put Underline = 1",
      a + " get Selection",
      "Selection method Movedown(5, 2)",
      a + " get Selection",
      "Selection get Range",
      d + " get Tables",
      "Tables method Add(<Range>, ref 13, ref 3, 0, 1)",
  };
  // The 13 entries are the rows asked for by "ref 13" above, and their values add up to the total
  // in the ending: 116 * 500 + 48 * 200 + ... + 3 * 0.01 = 70715.23.
  const char* lines[][3] = {{"116x", "500", "EURO"}, {"48x", "200", "EURO"}, {"7x", "100", "EURO"},
                            {"24x", "50", "EURO"},   {"46x", "20", "EURO"},  {"3x", "10", "EURO"},
                            {"25x", "5", "EURO"},    {"53x", "2", "EURO"},   {"10x", "1", "EURO"},
                            {"32x", "50", "CENT"},   {"34x", "20", "CENT"},  {"28x", "5", "CENT"},
                            {"3x", "1", "CENT"}};
  // Incremented before use, so rows count from 1 as the columns do.
  int r = 0;
  for (const auto& line : lines) {
    const std::string cell = "Table method Cell(" + std::to_string(++r) + ", ";
    // Only the first two columns are aligned, and both before any text of the row is set. With 2 *
    // 5 calls here and 3 * 3 below, a row takes 19 calls.
    for (int column = 1; column <= 2; ++column) {
      calls.push_back(cell + std::to_string(column) + ")");
      calls.push_back("Cell method Select");
      calls.push_back(a + " get Selection");
      calls.push_back("Selection get ParagraphFormat");
      calls.push_back("ParagraphFormat put Alignment = 2");
    }
    // Columns count from 1 but the array from 0, hence column - 1: in row 1, column 3 gets "EURO".
    for (int column = 1; column <= 3; ++column) {
      calls.push_back(cell + std::to_string(column) + ")");
      calls.push_back("Cell get Range");
      calls.push_back("Range put Text = \"" + std::string(line[column - 1]) + "\"");
    }
  }
  const std::vector<std::string> end = {
      "Table method AutoFitBehavior(1)",
      a + " get ActiveDocument",
      d + " put AutoHyphenation = true",
      a + " get Selection",
      "Selection method MoveDown(5, 1)",
      a + " get Selection",
      "Selection method TypeParagraph",
      a + " get Selection",
      "Selection put Text = \"Summe:   70.715,23  €\"",
      a + " get Selection",
      "Selection method MoveRight(1, 1)",
      a + " get Selection",
      "Selection method TypeParagraph",
      a + " get Selection",
      "Selection method TypeParagraph",
      a + " get Selection",
      "Selection put Text = \"In Worten: \"",
      a + " get Selection",
      "Selection method MoveRight(1, 1)",
      a + " get Selection",
      "Selection method TypeParagraph",
      a + " get Selection",
      "Selection put Text = \"Siebzigtausendsiebenhundertfünfzehn Euro und Dreiundzwanzig Cent\"",
      a + " get Selection",
      "Selection method MoveRight(1, 1)",
      a + " put Visible = true",
  };
  calls.insert(calls.end(), end.begin(), end.end());
  return calls;
}

std::string Lines(const std::vector<std::string>& calls) {
  std::string text;
  for (const std::string& call : calls) text += call + "\n";
  return text;
}

}  // namespace pavenzo::comtest
