/*
 * Turns the words of the command line into a StartOptions value, and prints nothing itself.
 * ReadStartOptions goes over the words twice: first only to look for --help and --version, then to
 * find the file, pass over Qt's options and refuse the rest. QtOptionOf sorts a dashed word by the
 * two name tables, and its answer decides whether the following word is skipped too.
 */
#include "ui/start_options.h"

#include <algorithm>
#include <array>

namespace pavenzo {

const char* const StartHelpText =
    "Aufruf:\n"
    "  pavenzo [DATEI.pvz]\n"
    "\n"
    "Öffnet das Auszahlungsblatt: für bis zu 30 Zeilen aus Betrag und Anzahl berechnet\n"
    "Pavenzo, wie viele Scheine und Münzen jedes Euro-Werts sie passend auszahlen.\n"
    "Mit einer Pavenzo-Datei beginnt es mit deren Zeilen, wie \"Werte laden\" sie lädt.\n"
    "\n"
    "Ein Rechtsklick auf die Ergebnisliste (oder die Menütaste, Umschalt+F10) öffnet ihr\n"
    "Menü: drucken, als PDF speichern, die Bankbestellung kopieren, eine Personenliste\n"
    "drucken und die Stückelung wählen.\n"
    "\n"
    "  -h, --help  diese Hilfe\n"
    "  --version   die Version\n"
    "\n"
    "Die Liste ohne Fenster, für Skripte: pavenzo-report.\n";

namespace {

// The options that Qt's application objects and its X11 platform take from the command line,
// with one dash or two; those of the first list take the next word as their value.
constexpr std::array<std::string_view, 16> QtOptionsWithValue = {"platform",
                                                                 "platformpluginpath",
                                                                 "platformtheme",
                                                                 "plugin",
                                                                 "qwindowgeometry",
                                                                 "geometry",
                                                                 "qwindowtitle",
                                                                 "title",
                                                                 "qwindowicon",
                                                                 "icon",
                                                                 "session",
                                                                 "display",
                                                                 "name",
                                                                 "style",
                                                                 "stylesheet",
                                                                 "visual"};
// These stand alone. A name in the wrong table would either swallow the file name after it or let
// an option's value be read as the file.
constexpr std::array<std::string_view, 9> QtFlags = {"reverse", "testability", "widgetcount",
                                                     "nograb",  "dograb",      "sync",
                                                     "ncols",   "cmap",        "qmljsdebugger"};

// The size is a parameter so that both tables share one search; a name must match exactly, case
// included.
template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

enum class QtOption { None, Flag, WithValue };

QtOption QtOptionOf(std::string_view word) {
  // The caller passes only words longer than one character that start with a dash, and takes "--"
  // out beforehand, so at least one character of the name is left.
  word.remove_prefix(word.starts_with("--") ? 2 : 1);
  const std::size_t equals = word.find('=');
  // The value is already inside the word, so even a name from the first table counts as a flag:
  // "-style=fusion" gives "style", and the next word is not skipped.
  if (equals != std::string_view::npos) {
    const std::string_view name = word.substr(0, equals);
    return Holds(QtOptionsWithValue, name) || Holds(QtFlags, name) ? QtOption::Flag
                                                                   : QtOption::None;
  }
  if (Holds(QtOptionsWithValue, word)) return QtOption::WithValue;
  if (Holds(QtFlags, word)) return QtOption::Flag;
  return QtOption::None;
}

}  // namespace

StartOptions ReadStartOptions(const std::vector<std::string_view>& words) {
  StartOptions options;
  // --help and --version win wherever they stand, up to a "--" after which every word is a name.
  for (const std::string_view word : words) {
    if (word == "--") break;
    if (word == "--help" || word == "-h") {
      options.answer = StartOptions::Answer::Help;
      return options;
    }
    if (word == "--version") {
      options.answer = StartOptions::Answer::Version;
      return options;
    }
  }
  // Returns a copy of the options, so the first error ends the reading. A file found before it
  // stays set, which makes `answer` the field to look at first.
  const auto refuse = [&options](std::string error) {
    options.answer = StartOptions::Answer::Refused;
    options.error = std::move(error);
    return options;
  };
  bool namesOnly = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    // Only the first "--" is dropped; a second one is taken as a file name.
    if (!namesOnly && word == "--") {
      namesOnly = true;
      continue;
    }
    // A lone "-" is too short to be an option and is taken as a file name.
    if (!namesOnly && word.size() > 1 && word[0] == '-') {
      const QtOption qt = QtOptionOf(word);
      if (qt == QtOption::None) return refuse("unbekannte Option " + std::string(word));
      // For "-platform xcb a.pvz" the index goes from 0 to 1 here and the loop moves it to 2, the
      // file. When the option is the last word, the index passes the end and the loop simply
      // stops.
      if (qt == QtOption::WithValue) ++i;
      continue;
    }
    if (options.file) return refuse("nur eine Datei kann geladen werden");
    options.file = std::string(word);
  }
  return options;
}

}  // namespace pavenzo
