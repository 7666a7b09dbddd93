#include "cli/arguments.h"

#include "platform/escape_controls.h"

#include <optional>
#include <set>
#include <string_view>

namespace pavenzo::cli {
namespace {

// What the words of a command line set, before they are checked together.
struct Parsed {
  Arguments arguments;
  bool wordReport = false;
  bool pdfReport = false;
  bool wordsOnlyGiven = false;  // --style or --lower
  std::vector<std::string> files;
};

// One option of the command. One that takes a value takes it as "--style 2" or "--style=2"; the
// value after a space is taken as it stands, so that a negative amount is no option.
struct Option {
  std::string_view name;
  bool takesValue;
  void (*apply)(Parsed& parsed, const std::string& value);
  // --help and --version answer whatever else the command line holds.
  std::optional<Mode> wins;
};

int StyleOf(const std::string& text) {
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '3') return text[0] - '0';
  throw UsageError("Ungültiger Stil „" + EscapeControls(text) + "“: erlaubt sind 0, 1, 2 und 3");
}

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
};

const Option* FindOption(std::string_view name) {
  for (const Option& option : Options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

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
      optionsEnded = true;
      continue;
    }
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
      given.value = args[++i];
    }
    words.options.push_back(std::move(given));
  }
  return words;
}

void Check(const Parsed& parsed) {
  const std::size_t files = parsed.files.size();
  if (parsed.wordReport && parsed.arguments.mode == Mode::Words) {
    throw UsageError("--word und --words schließen sich aus");
  }
  if (parsed.pdfReport && parsed.arguments.mode == Mode::Words) {
    throw UsageError("--pdf und --words schließen sich aus");
  }
  if (parsed.arguments.mode == Mode::Words) {
    if (files > 0) throw UsageError("--words nimmt keine Datei");
    if (parsed.arguments.cp1252) throw UsageError("--cp1252 gilt nur für den Bericht einer Datei");
    return;
  }
  if (parsed.wordsOnlyGiven) throw UsageError("--style und --lower gelten nur mit --words");
  if (parsed.pdfReport && parsed.wordReport) {
    throw UsageError("--pdf und --word schließen sich aus");
  }
  if (parsed.pdfReport && parsed.arguments.cp1252) {
    throw UsageError("--cp1252 gilt nicht für ein PDF");
  }
  if (files == 0) throw UsageError("Keine Datei angegeben");
  if (files > 1) throw UsageError("Nur eine Datei angeben");
}

}  // namespace

Arguments ParseArguments(const std::vector<std::string>& args) {
  Words words = SortWords(args);
  for (const Given& given : words.options) {
    if (given.option->wins) {
      Arguments only;
      only.mode = *given.option->wins;
      return only;
    }
  }
  if (words.error) throw UsageError(*words.error);

  Parsed parsed;
  parsed.files = std::move(words.files);
  // A value given twice would leave one of them unused.
  std::set<std::string_view> valuesGiven;
  for (const Given& given : words.options) {
    if (given.option->takesValue && !valuesGiven.insert(given.option->name).second) {
      throw UsageError(std::string(given.option->name) + " ist mehrfach angegeben");
    }
    given.option->apply(parsed, given.value);
  }
  Check(parsed);
  if (parsed.wordReport) parsed.arguments.mode = Mode::Word;
  if (parsed.pdfReport) parsed.arguments.mode = Mode::Pdf;
  if (!parsed.files.empty()) parsed.arguments.file = parsed.files.front();
  return parsed.arguments;
}

std::string HelpText() {
  return "Aufruf:\n"
         "  pavenzo-report [--cp1252] DATEI.pvz\n"
         "  pavenzo-report --word [--cp1252] DATEI.pvz\n"
         "  pavenzo-report --pdf AUSGABE.pdf DATEI.pvz\n"
         "  pavenzo-report --words BETRAG [--style 0|1|2|3] [--lower]\n"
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
         "              schreiben; \"-\" schreibt es auf die Standardausgabe\n"
         "  --words     den Betrag in Worten ausgeben (Stil 3 mit großem Anfang, wenn\n"
         "              nichts anderes angegeben ist)\n"
         "  --style     0: nur die ganze Zahl, 1: mit \"Komma\", 2: Euro und Cent als Zahl,\n"
         "              3: \"Euro und ... Cent\"\n"
         "  --lower     ohne großen Anfangsbuchstaben\n"
         "  --help      diese Hilfe\n"
         "  --version   die Version\n"
         "\n"
         "Ein Wert steht nach einem Leerzeichen oder nach \"=\": --style 2 oder --style=2.\n"
         "Nach \"--\" ist jedes Wort eine Datei.\n"
         "\n"
         "Status: 0 gut, 1 ungültige Eingabe, 2 Datei nicht lesbar, 3 kein Ergebnis\n"
         "(Summe 0), 4 Word nicht erreichbar.\n";
}

}  // namespace pavenzo::cli
