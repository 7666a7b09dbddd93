/*
 * Turns the words of a command line into one checked Arguments, or throws a UsageError with a
 * German message. ParseArguments drives the steps: SortWords splits the words into options and
 * files, --help and --version are answered next, then the options' apply functions write into a
 * shared Parsed, and Check judges the combination. Conflicts between options are left to Check,
 * after the options have been applied, so an option may come before the one it depends on. The
 * final mode is set after Check, from what Parsed has recorded. HelpText returns the usage text.
 */
#include "cli/arguments.h"

#include "core/german_date.h"
#include "core/german_number.h"
#include "platform/escape_controls.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>

namespace pavenzo::cli {
namespace {

// What the words of a command line set, before they are checked together.
struct Parsed {
  // Up to the end of Check its mode is either Report, the default, or Words; ParseArguments
  // derives Word, Pdf and Payroll afterwards from the fields below.
  Arguments arguments;
  // Kept apart from the mode, since --word, --pdf and --words may stand in one command line: a
  // single mode would hold just the last of them, and Check could not see the conflict.
  bool wordReport = false;
  bool pdfReport = false;
  bool wordsOnlyGiven = false;  // --style or --lower
  // The first payroll option given, for a message that names it.
  std::string payrollOption;
  // The first option of the record's head given, likewise.
  std::string recordOption;
  // Text is also the default format, so the format alone cannot tell "--format text" from no
  // --format; CheckPayroll needs the difference for its check against --pdf.
  bool formatGiven = false;
  // The denominations whose pack size was given.
  std::set<int> packSizesGiven;
  // The denominations whose count in the till was given.
  std::set<int> onHandGiven;
  std::vector<std::string> files;
};

// One option of the command. One that takes a value takes it as "--style 2" or "--style=2"; the
// value after a space is taken as it stands, so that a negative amount is no option.
struct Option {
  std::string_view name;
  bool takesValue;
  // May be null just for an entry with wins set: ParseArguments returns for such an option before
  // it calls any apply.
  void (*apply)(Parsed& parsed, const std::string& value);
  // --help and --version answer whatever else the command line holds.
  std::optional<Mode> wins;
  // One that may be given more than once, each time for another thing.
  bool repeats = false;
};

// The length is tested first, so an empty text or "02" is refused and text[0] exists. For "2" the
// difference '2' - '0' gives 2.
int StyleOf(const std::string& text) {
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '3') return text[0] - '0';
  throw UsageError("Ungültiger Stil „" + EscapeControls(text) + "“: erlaubt sind 0, 1, 2 und 3");
}

// Marks the command as a payout: a payrollOption that is not empty sends Check into CheckPayroll
// and makes ParseArguments choose Mode::Payroll. An option's apply that sets a payroll field
// without this call would leave the command a plain report. Later calls keep the first name.
void AskPayroll(Parsed& parsed, std::string_view option) {
  if (parsed.payrollOption.empty()) parsed.payrollOption = option;
}

// Gives an index, as DenominationCents and the payout rules use it, not a value in cents. An
// unknown text is an error here, while ApplyOnHand takes it as a sign of a file name.
int DenominationOf(const std::string& text) {
  const std::optional<int> index = DenominationOfText(text);
  if (!index) {
    throw UsageError("Unbekannte Stückelung „" + EscapeControls(text) +
                     "“: erlaubt sind 500, 200, 100, 50, 20, 10, 5, 2, 1, 0,50, 0,20, 0,10, "
                     "0,05, 0,02 und 0,01");
  }
  return *index;
}

PayrollFormat FormatOf(const std::string& text) {
  if (text == "text") return PayrollFormat::Text;
  if (text == "csv") return PayrollFormat::Csv;
  if (text == "json") return PayrollFormat::Json;
#if PAVENZO_WORKBOOKS
  if (text == "xlsx") return PayrollFormat::Xlsx;
  throw UsageError("Ungültiges Format „" + EscapeControls(text) +
                   "“: erlaubt sind text, csv, json und xlsx");
#else
  // Tested before the general error, so that a format known by name but left out of this build
  // gets a message of its own.
  if (text == "xlsx") {
    throw UsageError(
        "Das Format xlsx schreibt diese Ausgabe von Pavenzo nicht; erlaubt sind text, "
        "csv und json");
  }
  throw UsageError("Ungültiges Format „" + EscapeControls(text) +
                   "“: erlaubt sind text, csv und json");
#endif
}

// "2=25": rolls of 25 for the 2 € coin.
void ApplyPackSize(Parsed& parsed, const std::string& text) {
  const std::size_t equals = text.find('=');
  // Has to throw: the code after a call goes on to use equals and *index without another test.
  const auto fail = [&text]() {
    throw UsageError("Ungültige Packungsgröße „" + EscapeControls(text) +
                     "“: erwartet WERT=STÜCK, etwa 0,01=100 (1 bis " + std::to_string(MaxPackSize) +
                     " Stück)");
  };
  if (equals == std::string::npos) fail();
  const std::optional<int> index = DenominationOfText(text.substr(0, equals));
  const std::string size = text.substr(equals + 1);
  // Digits only, because std::stoul would also accept a sign or leading spaces. Six digits reach
  // 999999 at most, which fits any unsigned long, so no std::out_of_range escapes in place of a
  // UsageError. The range itself is tested below.
  if (!index || size.empty() || size.size() > 6 ||
      size.find_first_not_of("0123456789") != std::string::npos) {
    fail();
  }
  const unsigned long pieces = std::stoul(size);
  if (pieces < 1 || pieces > MaxPackSize) fail();
  // insert reports false for an index already in the set. The table marks this option as
  // repeating, so ParseArguments does not look for duplicates: "2=25" and "1=25" go together,
  // "2=25" and "2=50" do not.
  if (!parsed.packSizesGiven.insert(*index).second) {
    throw UsageError("--pack-size für " + DenominationEuroText(*index) + " ist mehrfach angegeben");
  }
  parsed.arguments.payroll.packSizes[*index] = static_cast<std::uint32_t>(pieces);
}

std::string DateOf(const std::string& text) {
  if (!IsGermanDate(text)) {
    throw UsageError("Ungültiges Datum „" + EscapeControls(text) + "“: erwartet TT.MM.JJJJ");
  }
  return text;
}

// A field of the record's head.
template <std::string print::RecordHeader::*Field>
void ApplyRecordField(Parsed& parsed, std::string_view option, const std::string& value) {
  // Field is a template argument, so one body serves payer, period, date and cashier. The option
  // counts as given even with an empty value, and Check then asks for --persons and --pdf.
  parsed.arguments.record.*Field = value;
  if (parsed.recordOption.empty()) parsed.recordOption = option;
}

// "5=1": at least one 5 € note in each envelope.
void ApplyMinimum(Parsed& parsed, const std::string& text) {
  const std::size_t equals = text.find('=');
  const auto fail = [&text]() {
    throw UsageError("Ungültige Mindeststückzahl „" + EscapeControls(text) +
                     "“: erwartet WERT=STÜCK, etwa 5=1 (1 bis 99 Stück)");
  };
  if (equals == std::string::npos) fail();
  const std::optional<int> index = DenominationOfText(text.substr(0, equals));
  const std::string count = text.substr(equals + 1);
  // At most two digits, and neither "0" nor "00", leaves 1 to 99, with "05" read as 5. "5=1" gives
  // the index of 5 € and the count "1"; "5=" and "5=100" fail.
  if (!index || count.empty() || count.size() > 2 ||
      count.find_first_not_of("0123456789") != std::string::npos || count == "0" || count == "00") {
    fail();
  }
  std::vector<MinimumPieces>& minimum = parsed.arguments.payroll.rules.minimum;
  for (const MinimumPieces& rule : minimum) {
    if (rule.index == *index) {
      throw UsageError("--min für " + DenominationEuroText(*index) + " € ist mehrfach angegeben");
    }
  }
  // Appended, then sorted into place: a lower index is a larger denomination, so after "--min 1=2
  // --min 5=1" the rule for 5 € comes first. The loop above keeps it to one rule per index.
  minimum.push_back({*index, static_cast<std::uint32_t>(std::stoul(count))});
  // Largest first, as the rules are taken and shown.
  std::sort(minimum.begin(), minimum.end(),
            [](const MinimumPieces& a, const MinimumPieces& b) { return a.index < b.index; });
}

// "2=50": the till holds fifty 2 € coins; anything else names a file of such lines.
void ApplyOnHand(Parsed& parsed, const std::string& text) {
  PayrollChoice& payroll = parsed.arguments.payroll;
  const std::size_t equals = text.find('=');
  // The text counts as WERT=STÜCK just when the part before the first '=' is a known denomination.
  // "2=50" does; "kasse.csv" and "a=b.csv" do not, and neither does "3=5", which is therefore
  // taken as a file name.
  const std::optional<int> index =
      equals == std::string::npos ? std::nullopt : DenominationOfText(text.substr(0, equals));
  if (!index) {
    if (text.empty()) throw UsageError("Nach --on-hand fehlt WERT=STÜCK oder eine Datei");
    if (!payroll.onHandFile.empty()) throw UsageError("--on-hand nennt mehr als eine Datei");
    payroll.onHandFile = text;
    return;
  }
  const std::string count = text.substr(equals + 1);
  // Ten digits can pass the range of a 32-bit unsigned long, which is why the count is read with
  // std::stoull, where 9999999999 fits. Zero is allowed: "2=0" says that the till holds no such
  // coin.
  if (count.empty() || count.size() > 10 ||
      count.find_first_not_of("0123456789") != std::string::npos) {
    throw UsageError("Ungültiger Kassenbestand „" + EscapeControls(text) +
                     "“: erwartet WERT=STÜCK, etwa 2=50, oder eine Datei");
  }
  if (!payroll.rules.onHand) payroll.rules.onHand = PieceCounts{};
  if (!parsed.onHandGiven.insert(*index).second) {
    throw UsageError("--on-hand für " + DenominationEuroText(*index) + " € ist mehrfach angegeben");
  }
  (*payroll.rules.onHand)[*index] = std::stoull(count);
}

// The steps cash may be rounded down to.
void ApplyRound(Parsed& parsed, const std::string& text) {
  // The spellings are matched as text, no number is read: "0,5" is 50 cents, "0,05" is 5, and
  // "0,050" is refused. Every accepted step is above 0, and CheckRules relies on this when it
  // tells a chosen rounding by roundCents != 0.
  std::int64_t cents = 0;
  if (text == "0,05") {
    cents = 5;
  } else if (text == "0,10" || text == "0,1") {
    cents = 10;
  } else if (text == "0,50" || text == "0,5") {
    cents = 50;
  } else if (text == "1" || text == "1,00") {
    cents = 100;
  } else {
    throw UsageError("Ungültige Rundung „" + EscapeControls(text) +
                     "“: erlaubt sind 0,05, 0,10, 0,50 und 1");
  }
  parsed.arguments.payroll.rules.roundCents = cents;
}

// The column a persons list is added up by; both names stand for the one department column.
void ApplyGroupBy(Parsed& parsed, const std::string& text) {
  // Case is ignored for ASCII letters alone, which is enough for both names and does not depend on
  // the locale. "KOSTENSTELLE" matches and is stored as "Kostenstelle", the spelling groupBy
  // promises.
  std::string lower = text;
  for (char& ch : lower) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  if (lower != "abteilung" && lower != "kostenstelle") {
    throw UsageError("Ungültige Gruppierung „" + EscapeControls(text) +
                     "“: erlaubt sind Abteilung und Kostenstelle");
  }
  parsed.arguments.payroll.groupBy = lower == "abteilung" ? "Abteilung" : "Kostenstelle";
}

// The largest note an envelope may hold: 500 down to 5.
void ApplyMaxNote(Parsed& parsed, const std::string& text) {
  const std::optional<int> index = DenominationOfText(text);
  // The limit is in cents: "5" gives 500 and passes, "2" gives 200 and is refused, being a coin.
  // The index has to be tested first, because the second condition dereferences it.
  if (!index || DenominationCents[*index] < 500) {
    throw UsageError("Ungültiger größter Schein „" + EscapeControls(text) +
                     "“: erlaubt sind 500, 200, 100, 50, 20, 10 und 5");
  }
  parsed.arguments.payroll.rules.maxNote = *index;
}

// "." only between thousands, as a list writes its amounts: "12.50" is a typing error here, not
// twelve hundred and fifty euros.
bool ThousandsInPlace(std::string_view text) {
  const std::string_view whole = text.substr(0, text.find(','));
  if (whole.find('.') == std::string_view::npos) return true;
  std::size_t group = 0;
  bool firstGroup = true;
  for (const char ch : whole) {
    if (ch != '.') {
      ++group;
      continue;
    }
    // A dot closes the group before it: the first may have one to three digits, a later one needs
    // exactly three. ".500" fails with an empty group, "1234.567" with a first group of four,
    // "1.23.456" with a later group of two.
    if (group == 0 || group > 3 || (!firstGroup && group != 3)) return false;
    firstGroup = false;
    group = 0;
  }
  // The last group has no dot after it, so it is tested here: "1.234,56" ends with 234 and passes,
  // "12.50" ends with two digits and fails.
  return group == 3;
}

// A total of a whole list, which may pass what one person gets: up to 15 whole digits.
std::optional<std::int64_t> TotalCentsOf(const std::string& text) {
  const std::optional<PlainCents> cents = ReadPlainCents(text, 15);
  if (!cents || cents->negative || !ThousandsInPlace(text)) return std::nullopt;
  // With 15 whole digits the amount stays below 10^17 cents, well inside std::int64_t, so the
  // conversion keeps the value.
  return static_cast<std::int64_t>(cents->cents);
}

void ApplyExpectedTotal(Parsed& parsed, const std::string& text) {
  const std::optional<std::int64_t> cents = TotalCentsOf(text);
  if (!cents) {
    throw UsageError("Ungültige Kontrollsumme „" + EscapeControls(text) +
                     "“: erwartet ist ein Betrag wie 1.234,56");
  }
  parsed.arguments.payroll.rules.expectedTotalCents = *cents;
}

// An entry gives name, takesValue, apply, wins and repeats, the last being false where it is left
// out. The lambdas must capture nothing to convert to a plain function pointer, so what they have
// to remember goes into Parsed. The table lives as long as the program, and with it the pointers
// FindOption gives out and the names ParseArguments keeps views of.
const Option Options[] = {
    {"--help", false, nullptr, Mode::Help},
    {"-h", false, nullptr, Mode::Help},
    {"--version", false, nullptr, Mode::Version},
    {"--cp1252", false, [](Parsed& p, const std::string&) { p.arguments.cp1252 = true; }, {}},
    {"--word", false, [](Parsed& p, const std::string&) { p.wordReport = true; }, {}},
    {"--pdf",
     true,
     [](Parsed& p, const std::string& value) {
       if (value.empty()) throw UsageError("Nach --pdf fehlt der Name der PDF-Datei");
       p.arguments.pdf = value;
       p.pdfReport = true;
     },
     {}},
    {"--output",
     true,
     [](Parsed& p, const std::string& value) {
       // Check reads an empty output as no --output at all, so an empty name must not reach it.
       // "-" is not empty and is checked like a file name.
       if (value.empty()) throw UsageError("Nach --output fehlt der Name der Datei");
       p.arguments.output = value;
     },
     {}},
    {"--words",
     true,
     [](Parsed& p, const std::string& value) {
       p.arguments.amount = value;
       p.arguments.mode = Mode::Words;
     },
     {}},
    {"--style",
     true,
     [](Parsed& p, const std::string& value) {
       p.arguments.style = StyleOf(value);
       // Noted separately because "--style 3" equals the default and would otherwise go unnoticed
       // without --words.
       p.wordsOnlyGiven = true;
     },
     {}},
    {"--lower",
     false,
     [](Parsed& p, const std::string&) {
       p.arguments.capital = false;
       p.wordsOnlyGiven = true;
     },
     {}},
    {"--persons",
     true,
     [](Parsed& p, const std::string& value) {
       // An empty persons stands for the payout of a value file, so an empty name would change the
       // meaning of the whole command.
       if (value.empty()) throw UsageError("Nach --persons fehlt der Name der Liste");
       p.arguments.payroll.persons = value;
       AskPayroll(p, "--persons");
     },
     {}},
    {"--sheet",
     true,
     [](Parsed& p, const std::string& value) {
       if (value.empty()) throw UsageError("Nach --sheet fehlt der Name des Tabellenblatts");
       p.arguments.payroll.sheet = value;
       AskPayroll(p, "--sheet");
     },
     {}},
    {"--without",
     true,
     [](Parsed& p, const std::string& value) {
       auto& set = p.arguments.payroll.denominations;
       // Works on the set as earlier options left it, starting from all denominations, so
       // "--without 500 --without 200" leaves out both. The result has to be assigned back.
       set = set.Without(DenominationOf(value));
       AskPayroll(p, "--without");
     },
     {},
     true},
    {"--envelopes",
     false,
     [](Parsed& p, const std::string&) {
       p.arguments.payroll.envelopes = true;
       AskPayroll(p, "--envelopes");
     },
     {}},
    {"--bank-order",
     false,
     [](Parsed& p, const std::string&) {
       p.arguments.payroll.bankOrder = true;
       AskPayroll(p, "--bank-order");
     },
     {}},
    {"--pack-size",
     true,
     [](Parsed& p, const std::string& value) {
       ApplyPackSize(p, value);
       AskPayroll(p, "--pack-size");
     },
     {},
     true},
    {"--payer",
     true,
     [](Parsed& p, const std::string& value) {
       ApplyRecordField<&print::RecordHeader::payer>(p, "--payer", value);
     },
     {}},
    {"--period",
     true,
     [](Parsed& p, const std::string& value) {
       ApplyRecordField<&print::RecordHeader::period>(p, "--period", value);
     },
     {}},
    {"--date",
     true,
     [](Parsed& p, const std::string& value) {
       ApplyRecordField<&print::RecordHeader::date>(p, "--date", DateOf(value));
     },
     {}},
    {"--cashier",
     true,
     [](Parsed& p, const std::string& value) {
       ApplyRecordField<&print::RecordHeader::cashier>(p, "--cashier", value);
     },
     {}},
    {"--max-note",
     true,
     [](Parsed& p, const std::string& value) {
       ApplyMaxNote(p, value);
       AskPayroll(p, "--max-note");
     },
     {}},
    {"--min",
     true,
     [](Parsed& p, const std::string& value) {
       ApplyMinimum(p, value);
       AskPayroll(p, "--min");
     },
     {},
     true},
    {"--on-hand",
     true,
     [](Parsed& p, const std::string& value) {
       ApplyOnHand(p, value);
       AskPayroll(p, "--on-hand");
     },
     {},
     true},
    {"--round",
     true,
     [](Parsed& p, const std::string& value) {
       ApplyRound(p, value);
       AskPayroll(p, "--round");
     },
     {}},
    {"--expect-total",
     true,
     [](Parsed& p, const std::string& value) {
       ApplyExpectedTotal(p, value);
       AskPayroll(p, "--expect-total");
     },
     {}},
    {"--group-by",
     true,
     [](Parsed& p, const std::string& value) {
       ApplyGroupBy(p, value);
       AskPayroll(p, "--group-by");
     },
     {}},
    {"--format",
     true,
     [](Parsed& p, const std::string& value) {
       p.arguments.payroll.format = FormatOf(value);
       p.formatGiven = true;
       AskPayroll(p, "--format");
     },
     {}},
};

const Option* FindOption(std::string_view name) {
  for (const Option& option : Options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// "-" alone stands for standard input and counts as a file, as does an empty word. "-5" on its own
// is an option here; as the value of one it does not come to this test, since SortWords takes it
// directly.
bool IsOption(const std::string& arg) {
  return arg.size() > 1 && arg[0] == '-';
}

// An option as it was given, with its value.
struct Given {
  const Option* option;
  std::string value;
};

// The words sorted into options and files; the first word that makes no sense is kept as an
// error for later, since --help and --version still answer.
struct Words {
  std::vector<Given> options;
  std::vector<std::string> files;
  std::optional<std::string> error;
};

// Goes once from left to right and does not throw for a wrong word: it keeps the first error and
// reads on, so "--foo --help" still finds --help. Whether a value fits its option is not judged
// here.
Words SortWords(const std::vector<std::string>& args) {
  Words words;
  const auto fail = [&words](std::string message) {
    if (!words.error) words.error = std::move(message);
  };
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || !IsOption(arg)) {
      words.files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      // From here on even "--help" is a file name and cannot win in ParseArguments.
      optionsEnded = true;
      continue;
    }
    // rfind from position 0 tests just the beginning. The long form alone may carry its value
    // after '=': "--style=2" splits into "--style" and "2", while "-h=2" is looked up whole and is
    // unknown. The first '=' counts, so "--pack-size=2=25" keeps "2=25" as its value. Without one,
    // equals is npos and substr gives the whole word.
    const std::size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
    const std::string name = arg.substr(0, equals);
    const Option* option = FindOption(name);
    if (option == nullptr) {
      fail("Unbekannte Option " + EscapeControls(name));
      continue;
    }
    Given given{option, {}};
    if (equals != std::string::npos) {
      if (!option->takesValue) {
        fail(name + " nimmt keinen Wert");
        continue;
      }
      given.value = arg.substr(equals + 1);
    } else if (option->takesValue) {
      if (i + 1 >= args.size()) {
        fail("Nach " + name + " fehlt ein Wert");
        continue;
      }
      // Moves i past the value, so the loop does not read it again. It is taken even if it looks
      // like an option: "--output --help" names a file "--help", and "--words -5" hands over "-5".
      given.value = args[++i];
    }
    words.options.push_back(std::move(given));
  }
  return words;
}

// A report reads one value file.
void CheckOneFile(const std::vector<std::string>& files) {
  if (files.empty()) throw UsageError("Keine Datei angegeben");
  if (files.size() > 1) throw UsageError("Nur eine Datei angeben");
}

// The rules a payout is made by, each where it can apply.
void CheckRules(const Parsed& parsed, bool bankOrder) {
  const PayrollChoice& payroll = parsed.arguments.payroll;
  // CheckPayroll also sets bankOrder for the PDF of a persons list, so --on-hand goes with that
  // PDF even without --bank-order.
  if ((payroll.rules.onHand || !payroll.onHandFile.empty()) && !bankOrder) {
    throw UsageError("--on-hand gilt nur mit --bank-order");
  }
  // Repeating the option can set both, as in "--on-hand 2=50 --on-hand kasse.csv". The file's
  // counts are meant for the same rules.onHand, so the two would collide.
  if (payroll.rules.onHand && !payroll.onHandFile.empty()) {
    throw UsageError("--on-hand nimmt entweder WERT=STÜCK oder eine Datei");
  }
  // The printed list of a sheet shows each row's amount as the list has it; the record of a
  // persons list shows the cash and the rest per transfer.
  if (parsed.pdfReport && payroll.persons.empty() && payroll.rules.roundCents != 0) {
    throw UsageError("--round gilt nicht mit --pdf");
  }
  if (payroll.format == PayrollFormat::Xlsx && payroll.rules.roundCents != 0) {
    throw UsageError("--round gilt nicht mit --format xlsx");
  }
  if (!payroll.groupBy.empty()) {
    if (payroll.persons.empty()) throw UsageError("--group-by gilt nur mit --persons");
    if (parsed.pdfReport) throw UsageError("--group-by gilt nicht mit --pdf");
  }
  for (const MinimumPieces& rule : payroll.rules.minimum) {
    // Tested here and not in ApplyMinimum, because a --without or --max-note may follow --min on
    // the command line. By now the denominations and rules are complete, so the order of the
    // options does not matter.
    if (!EffectiveSet(payroll.denominations, payroll.rules).Contains(rule.index)) {
      throw UsageError("--min für " + DenominationEuroText(rule.index) +
                       " € gilt nicht: diese Stückelung wird nicht verwendet");
    }
  }
}

// A payout is its own report: it goes to standard output in its own formats, or into a PDF.
void CheckPayroll(const Parsed& parsed) {
  const std::string& option = parsed.payrollOption;
  if (parsed.arguments.mode == Mode::Words) throw UsageError(option + " gilt nicht mit --words");
  if (parsed.wordReport) throw UsageError(option + " gilt nicht mit --word");
  if (parsed.pdfReport && parsed.formatGiven) throw UsageError("--format gilt nicht mit --pdf");
  if (parsed.arguments.cp1252) throw UsageError(option + " gilt nicht mit --cp1252");
  if (parsed.wordsOnlyGiven) throw UsageError("--style und --lower gelten nur mit --words");
  // The PDF of a persons list always holds the bank order.
  const bool bankOrder = parsed.arguments.payroll.bankOrder ||
                         (parsed.pdfReport && !parsed.arguments.payroll.persons.empty());
  if (!parsed.packSizesGiven.empty() && !bankOrder) {
    throw UsageError("--pack-size gilt nur mit --bank-order");
  }
  CheckRules(parsed, bankOrder);
  if (!parsed.arguments.payroll.persons.empty()) {
    // The persons list takes the place of the value file, so a file beside it would go unread.
    if (!parsed.files.empty()) throw UsageError("Mit --persons keine weitere Datei angeben");
    return;
  }
  if (!parsed.arguments.payroll.sheet.empty()) throw UsageError("--sheet gilt nur mit --persons");
  CheckOneFile(parsed.files);
}

void Check(const Parsed& parsed) {
  // The head belongs to the record, which only a persons list's PDF is.
  if (!parsed.recordOption.empty() &&
      (!parsed.pdfReport || parsed.arguments.payroll.persons.empty())) {
    throw UsageError(parsed.recordOption + " gilt nur mit --persons und --pdf");
  }
  // Stands before the payout branch, whose return would skip it, so that it holds for payouts too.
  if (!parsed.arguments.output.empty()) {
    if (parsed.pdfReport) throw UsageError("--output gilt nicht mit --pdf");
    if (parsed.wordReport) throw UsageError("--output gilt nicht mit --word");
  }
  if (!parsed.payrollOption.empty()) {
    CheckPayroll(parsed);
    return;
  }
  if (parsed.wordReport && parsed.arguments.mode == Mode::Words) {
    throw UsageError("--word und --words schließen sich aus");
  }
  if (parsed.pdfReport && parsed.arguments.mode == Mode::Words) {
    throw UsageError("--pdf und --words schließen sich aus");
  }
  if (parsed.arguments.mode == Mode::Words) {
    if (!parsed.files.empty()) throw UsageError("--words nimmt keine Datei");
    if (parsed.arguments.cp1252) throw UsageError("--cp1252 gilt nur für den Bericht einer Datei");
    return;
  }
  // The --words branch has returned by now, so --style or --lower would have no amount to act on.
  if (parsed.wordsOnlyGiven) throw UsageError("--style und --lower gelten nur mit --words");
  if (parsed.pdfReport && parsed.wordReport) {
    throw UsageError("--pdf und --word schließen sich aus");
  }
  if (parsed.pdfReport && parsed.arguments.cp1252) {
    throw UsageError("--cp1252 gilt nicht für ein PDF");
  }
  // Report, Word and Pdf are what is left, and each takes exactly one value file.
  CheckOneFile(parsed.files);
}

}  // namespace

Arguments ParseArguments(const std::vector<std::string>& args) {
  Words words = SortWords(args);
  for (const Given& given : words.options) {
    // Runs before any value is applied or any error thrown, so "--style 9 --help" still answers
    // with the help. If both --help and --version are given, the first one decides. A fresh
    // Arguments keeps the other options out of the answer.
    if (given.option->wins) {
      Arguments only;
      only.mode = *given.option->wins;
      return only;
    }
  }
  // Comes before the values are judged: "--style 9 --foo" reports --foo, not the style.
  if (words.error) throw UsageError(*words.error);

  Parsed parsed;
  parsed.files = std::move(words.files);
  // A value given twice would leave one of them unused.
  std::set<std::string_view> valuesGiven;
  for (const Given& given : words.options) {
    // insert runs just for an option that takes a single value, thanks to the order of the
    // conditions. Flags may be repeated, since setting them again changes nothing. "--style 2
    // --style=2" is refused even though both agree.
    if (given.option->takesValue && !given.option->repeats &&
        !valuesGiven.insert(given.option->name).second) {
      throw UsageError(std::string(given.option->name) + " ist mehrfach angegeben");
    }
    given.option->apply(parsed, given.value);
  }
  Check(parsed);
  // Later lines override earlier ones, so the payout has to come last: "--persons L --pdf A.pdf"
  // ends as Mode::Payroll, with pdf still holding the file name. Check has already refused --word
  // together with --pdf.
  if (parsed.wordReport) parsed.arguments.mode = Mode::Word;
  if (parsed.pdfReport) parsed.arguments.mode = Mode::Pdf;
  if (!parsed.payrollOption.empty()) parsed.arguments.mode = Mode::Payroll;
  // Check has left at most one file; with --words or --persons there is none, and file stays
  // empty.
  if (!parsed.files.empty()) parsed.arguments.file = parsed.files.front();
  return parsed.arguments;
}

// The neighbouring literals join into one string, so each line of the text needs its own \n.
// Accepted values stand here as fixed text: a change to the steps in ApplyRound, the range in
// ApplyMinimum or the styles in StyleOf needs one here too.
std::string HelpText() {
  return "Aufruf:\n"
         "  pavenzo-report [--cp1252] DATEI.pvz\n"
         "  pavenzo-report --word [--cp1252] DATEI.pvz\n"
         "  pavenzo-report --pdf AUSGABE.pdf DATEI.pvz\n"
         "  pavenzo-report --words BETRAG [--style 0|1|2|3] [--lower]\n"
         "  pavenzo-report --persons LISTE [--sheet NAME] [AUSZAHLUNG]\n"
         "  pavenzo-report --persons LISTE --pdf AUSGABE.pdf [AUSZAHLUNG] [KOPF]\n"
         "  pavenzo-report AUSZAHLUNG DATEI.pvz\n"
         "\n"
         "Lädt eine Pavenzo-Datei (\"-\" liest die Standardeingabe), rechnet und gibt die\n"
         "Stückelungsliste aus, wie sie in die Zwischenablage käme.\n"
         "\n"
         "  --cp1252    die Liste als Windows-1252 mit CR LF, Byte für Byte wie in der\n"
         "              Zwischenablage\n"
         "  --word      die Liste über Word aufbauen; geht das nicht, kommt sie in die\n"
         "              Zwischenablage (unter Windows) oder auf die Standardausgabe\n"
         "              (Status 4)\n"
         "  --pdf       die Liste als PDF-Dokument (A4) in die Datei AUSGABE.pdf\n"
         "              schreiben; \"-\" schreibt es auf die Standardausgabe. Mit --persons\n"
         "              ist es die Auszahlungsliste zum Unterschreiben und Ablegen: eine\n"
         "              Zeile je Person, Übertrag je Seite, die Stückelung mit Prüfsumme,\n"
         "              die Summe in Worten, die Bankbestellung und die Unterschriften;\n"
         "              mit einer Pavenzo-Datei die Summe und, was --envelopes und\n"
         "              --bank-order wählen\n"
         "  --words     den Betrag in Worten ausgeben (Stil 3 mit großem Anfang, wenn\n"
         "              nichts anderes angegeben ist)\n"
         "  --style     0: nur die ganze Zahl, 1: mit \"Komma\", 2: Euro und Cent als Zahl,\n"
         "              3: \"Euro und ... Cent\"\n"
         "  --lower     ohne großen Anfangsbuchstaben\n"
         "  --output DATEI  was sonst auf die Standardausgabe käme, in die Datei DATEI\n"
         "              schreiben: erst wenn alles gelungen ist und als Ganzes, sonst\n"
         "              bleibt die Datei, wie sie war (\"-\": die Standardausgabe); nicht\n"
         "              mit --pdf und --word\n"
         "\n"
         "Auszahlung, für eine Personenliste oder eine Pavenzo-Datei:\n"
         "  --persons LISTE  eine Personenliste lesen (\"-\": die Standardeingabe), wie\n"
         "              eine Tabellenkalkulation sie als CSV speichert: Name, Betrag und\n"
         "              Anzahl (Vorgabe 1), getrennt durch \";\", Tabulator oder \",\"; eine\n"
         "              Kopfzeile Name;Betrag;Anzahl erlaubt jede Reihenfolge und darf auch\n"
         "              Personalnummer (Nr, Pers.-Nr.) und Abteilung (Kostenstelle) nennen,\n"
         "              die in die Umschläge übernommen werden. Oder eine\n"
         "              Arbeitsmappe (.xlsx, .xlsm, .ods, am Inhalt erkannt): ihr erstes\n"
         "              sichtbares Blatt, Zeile für Zeile wie die Tabelle sie zählt; Zahlen\n"
         "              mit ihrem gespeicherten Wert, Formeln mit ihrem zuletzt berechneten\n"
         "              Ergebnis. Die übrigen Blätter bleiben unbeachtet, ebenso das\n"
         "              Verbinden (nur die erste Zelle zählt) und Ausblenden von Zellen\n"
         "              und Zeilen (sie zählen wie alle)\n"
         "  --sheet NAME  das Blatt NAME der Arbeitsmappe lesen\n"
         "  --without WERT  die Stückelung WERT nicht verwenden, geschrieben wie in der\n"
         "              Liste: 500, 2, 0,50, 0,01; mehrfach möglich. Jeder Betrag wird\n"
         "              mit den übrigen genau und mit den wenigsten Stücken gezahlt\n"
         "  --envelopes den Inhalt des Umschlags jeder Zeile (für eine Person)\n"
         "  --bank-order  die Bankbestellung: Scheine in Bündeln zu 100, Münzen in\n"
         "              Rollen (2 und 1 €: 25, 50, 20 und 10 Cent: 40, 5, 2 und 1 Cent:\n"
         "              50), der Rest einzeln\n"
         "  --pack-size WERT=STÜCK  die Größe eines Bündels oder einer Rolle ändern, etwa\n"
         "              --pack-size 0,01=100; mehrfach möglich, nur mit --bank-order\n"
         "  --max-note WERT  kein Umschlag erhält einen größeren Schein als WERT (500\n"
         "              bis 5), der Rest genau mit den wenigsten Stücken\n"
         "  --min WERT=STÜCK  jeder Umschlag erhält mindestens STÜCK (1 bis 99) von WERT,\n"
         "              wo der Betrag es erlaubt, etwa --min 5=1 --min 1=2; mehrfach\n"
         "              möglich, vom größten Wert an genommen, der Rest mit den\n"
         "              wenigsten Stücken\n"
         "  --round SCHRITT  das Bargeld je Person auf ein Vielfaches von SCHRITT (0,05,\n"
         "              0,10, 0,50 oder 1) abrunden; der Rest steht je Person und in\n"
         "              Summe als \"per Überweisung\" (JSON: transfer_cents)\n"
         "  --expect-total BETRAG  die Kontrollsumme der Lohnabrechnung: weicht die Summe\n"
         "              der Liste ab, nennt eine Meldung beide Summen und den\n"
         "              Unterschied (Status 6, keine Ausgabe)\n"
         "  --group-by Abteilung|Kostenstelle  nach den Umschlägen eine Zwischensumme\n"
         "              je Abteilung der Personenliste (Stücke, Betrag, Personen), in der\n"
         "              Reihenfolge, in der die Abteilungen zuerst vorkommen\n"
         "  --on-hand WERT=STÜCK|DATEI  was die Kasse schon hält (mehrfach möglich, oder\n"
         "              eine Datei mit einer Zeile WERT;STÜCK je Wert); nur mit\n"
         "              --bank-order: bestellt wird nur, was fehlt, in ganzen Bündeln und\n"
         "              Rollen, und es folgt, was danach in der Kasse bleibt\n"
         "  --format text|csv|json|xlsx  Text zum Lesen (Vorgabe), CSV für eine\n"
         "              Tabellenkalkulation, JSON für Programme (Beträge in Cent), xlsx\n"
         "              als Arbeitsmappe (mit --output DATEI.xlsx): das Blatt \"Umschläge\"\n"
         "              mit den Beträgen in Euro und der Zeile \"Summe\" als Formeln, mit\n"
         "              --bank-order auch das Blatt \"Bankbestellung\"\n"
         "\n"
         "Kopf der Auszahlungsliste, nur mit --persons und --pdf (leer: von Hand\n"
         "auszufüllen):\n"
         "  --payer TEXT  die auszahlende Stelle, etwa die Firma\n"
         "  --period TEXT  der Abrechnungszeitraum, etwa \"Dezember 2026\"\n"
         "  --date TT.MM.JJJJ  der Auszahlungstag (Vorgabe: heute)\n"
         "  --cashier TEXT  wer auszahlt (Kassierer/in)\n"
         "\n"
         "  -h, --help  diese Hilfe\n"
         "  --version   die Version\n"
         "\n"
         "Ein Wert steht nach einem Leerzeichen oder nach \"=\": --style 2 oder --style=2.\n"
         "Nach \"--\" ist jedes Wort eine Datei.\n"
         "\n"
         "Status: 0 gut, 1 ungültige Eingabe, 2 Datei nicht lesbar, 3 kein Ergebnis\n"
         "(Summe 0), 4 Word nicht erreichbar, 5 ein Betrag ist mit den gewählten\n"
         "Stückelungen nicht genau zu zahlen, 6 die Summe ist nicht die mit\n"
         "--expect-total erwartete.\n";
}

}  // namespace pavenzo::cli
