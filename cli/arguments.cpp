#include "cli/arguments.h"

namespace pavenzo::cli {
namespace {

Arguments Only(Mode mode) {
  Arguments arguments;
  arguments.mode = mode;
  return arguments;
}

bool IsOption(const std::string& arg) {
  return arg.size() > 1 && arg[0] == '-';
}

const std::string& ValueOf(const std::vector<std::string>& args, std::size_t& i) {
  if (i + 1 >= args.size()) throw UsageError("Nach " + args[i] + " fehlt ein Wert");
  return args[++i];
}

int StyleOf(const std::string& text) {
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '3') return text[0] - '0';
  throw UsageError("Ungültiger Stil „" + text + "“: erlaubt sind 0, 1, 2 und 3");
}

void Check(const Arguments& parsed, bool wordsOnlyGiven, std::size_t files) {
  if (parsed.mode == Mode::Words) {
    if (files > 0) throw UsageError("--words nimmt keine Datei");
    if (parsed.cp1252) throw UsageError("--cp1252 gilt nur für den Bericht einer Datei");
    return;
  }
  if (wordsOnlyGiven) throw UsageError("--style und --lower gelten nur mit --words");
  if (files == 0) throw UsageError("Keine Datei angegeben");
  if (files > 1) throw UsageError("Nur eine Datei angeben");
}

}  // namespace

Arguments ParseArguments(const std::vector<std::string>& args) {
  Arguments parsed;
  bool wordsOnlyGiven = false;
  bool wordReport = false;
  bool optionsEnded = false;
  std::size_t files = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || !IsOption(arg)) {
      parsed.file = arg;
      ++files;
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      return Only(Mode::Help);
    } else if (arg == "--version") {
      return Only(Mode::Version);
    } else if (arg == "--cp1252") {
      parsed.cp1252 = true;
    } else if (arg == "--word") {
      wordReport = true;
    } else if (arg == "--words") {
      // Taken as it stands, so that a negative amount is no option.
      parsed.amount = ValueOf(args, i);
      parsed.mode = Mode::Words;
    } else if (arg == "--style") {
      parsed.style = StyleOf(ValueOf(args, i));
      wordsOnlyGiven = true;
    } else if (arg == "--lower") {
      parsed.capital = false;
      wordsOnlyGiven = true;
    } else {
      throw UsageError("Unbekannte Option " + arg);
    }
  }
  if (wordReport && parsed.mode == Mode::Words) {
    throw UsageError("--word und --words schließen sich aus");
  }
  if (wordReport) parsed.mode = Mode::Word;
  Check(parsed, wordsOnlyGiven, files);
  return parsed;
}

std::string HelpText() {
  return "Aufruf:\n"
         "  pavenzo-report [--cp1252] DATEI.pvz\n"
         "  pavenzo-report --word [--cp1252] DATEI.pvz\n"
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
         "  --words     den Betrag in Worten ausgeben (Stil 3 mit großem Anfang, wenn\n"
         "              nichts anderes angegeben ist)\n"
         "  --style     0: nur die ganze Zahl, 1: mit \"Komma\", 2: Euro und Cent als Zahl,\n"
         "              3: \"Euro und ... Cent\"\n"
         "  --lower     ohne großen Anfangsbuchstaben\n"
         "  --help      diese Hilfe\n"
         "  --version   die Version\n"
         "\n"
         "Status: 0 gut, 1 ungültige Eingabe, 2 Datei nicht lesbar, 3 kein Ergebnis\n"
         "(Summe 0), 4 Word nicht erreichbar.\n";
}

}  // namespace pavenzo::cli
