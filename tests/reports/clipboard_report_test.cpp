/*
 * Checks the report as it goes to the clipboard, at three levels: the content with its total, the
 * UTF-8 lines, and the Windows-1252 bytes made for pasting. Sheets are filled and calculated
 * first, then passed to the report functions; the copy itself goes to a clipboard in memory.
 */
#include "reports/clipboard_report.h"

#include "reports/report_content.h"
#include "support/fake_services.h"
#include "support/sheet_rows.h"

#include <gtest/gtest.h>

namespace pavenzo {
namespace {

using testing::FakeClipboard;
using testing::FillRows;

// Uses EXPECT_TRUE because ASSERT_TRUE cannot stand in a function that returns a value. A failed
// calculation is reported, but the test goes on.
PayoutSheet Calculated(const testing::Rows& rows) {
  PayoutSheet sheet;
  FillRows(sheet, rows);
  EXPECT_TRUE(sheet.Calculate().ok);
  return sheet;
}

TEST(ClipboardReport, BytesAreWindows1252WithCrLfAfterEveryLine) {
  const PayoutSheet sheet = Calculated({{"500", "2"}, {"0,50", "1"}});
  // In Windows-1252 ü is the byte FC and € is 80. The literal is split after \xFC because the "c"
  // that follows is a hex digit and would be read as part of the escape.
  EXPECT_EQ(ReportBytes(sheet),
            "St\xFC"
            "ckelungsliste\r\n"
            "\r\n"
            "2x\t\t500\tEURO\r\n"
            "1x\t\t50\tCENT\r\n"
            "\r\n"
            "Summe:   1.000,50  \x80\r\n"
            "\r\n"
            "In Worten: \r\n"
            "Eintausend Euro und F\xFC"
            "nfzig Cent\r\n");
}

// The lines carry no line ends, and the gaps between sections are empty strings. Denominations
// without pieces are left out, and the blank after "In Worten:" belongs to the text.
TEST(ClipboardReport, ListsEveryResultLineInOrder) {
  const PayoutSheet sheet = Calculated(testing::ExampleRows());
  EXPECT_EQ(ReportLines(sheet),
            (std::vector<std::string>{
                "Stückelungsliste",
                "",
                "116x\t\t500\tEURO",
                "48x\t\t200\tEURO",
                "7x\t\t100\tEURO",
                "24x\t\t50\tEURO",
                "46x\t\t20\tEURO",
                "3x\t\t10\tEURO",
                "25x\t\t5\tEURO",
                "53x\t\t2\tEURO",
                "10x\t\t1\tEURO",
                "32x\t\t50\tCENT",
                "34x\t\t20\tCENT",
                "28x\t\t5\tCENT",
                "3x\t\t1\tCENT",
                "",
                "Summe:   70.715,23  €",
                "",
                "In Worten: ",
                "Siebzigtausendsiebenhundertfünfzehn Euro und Dreiundzwanzig Cent",
            }));
}

TEST(ClipboardReport, TotalAndWordsFollowTheSum) {
  struct Case {
    testing::Rows rows;
    const char* total;
    const char* words;
  };
  // Whole euros keep a blank after "Euro", and cents alone have no euro part. 3 x 2.988,91 gives
  // 8.966,73.
  const Case cases[] = {
      {{{"0,56", "1"}}, "Summe:   0,56  €", "Sechsundfünfzig Cent"},
      {{{"5", "1"}}, "Summe:   5,00  €", "Fünf Euro "},
      {{{"2988,91", "3"}},
       "Summe:   8.966,73  €",
       "Achttausendneunhundertsechsundsechzig Euro und "
       "Dreiundsiebzig Cent"},
      {{{"9.999.999,99", "999"}, {"9.999.999,98", "999"}, {"9.999.999,97", "999"}},
       "Summe:   29.969.999.940,06  €",
       "Neunundzwanzigmilliardenneunhundertneunundsechzigmillionenneunhundertneunundneunzigtausend"
       "neunhundertvierzig Euro und Sechs Cent"},
  };
  for (const Case& c : cases) {
    // Names the rows of the case in a failure message, since all cases share the same checks.
    SCOPED_TRACE(::testing::PrintToString(c.rows));
    const PayoutSheet sheet = Calculated(c.rows);
    EXPECT_EQ(MakeReportContent(sheet).total, c.total);
    EXPECT_EQ(ReportLines(sheet).back(), c.words) << c.total;
  }
}

TEST(CopyListToClipboard, ReplacesTheContentOrReportsABusyClipboard) {
  const PayoutSheet sheet = Calculated({{"1,01", "1"}});
  FakeClipboard clipboard;
  // The old text shows in both halves whether the content was replaced or kept.
  clipboard.report = "alt";
  CopyListToClipboard(sheet, clipboard);
  EXPECT_EQ(clipboard.report, ReportBytes(sheet));

  FakeClipboard busy;
  busy.busy = true;
  busy.report = "alt";
  // The error must reach the caller, and the old content must survive it.
  EXPECT_THROW(CopyListToClipboard(sheet, busy), PlatformError);
  EXPECT_EQ(busy.report, "alt");
}

}  // namespace
}  // namespace pavenzo
