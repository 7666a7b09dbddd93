/*
 * Reads a PDF back through poppler's command line tools, so that tests see what an independent
 * program finds in it. The constructor stores the bytes as a file in a temporary folder, and each
 * query starts a tool on that file through RunTool and parses its output. Run and HostPath hide
 * the platform: one pair starts the tool directly, the other goes through a shell of Wine's host.
 * A failed tool gives empty output and a warning, so a query then returns empty results.
 */
#include "pdf_reader.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#ifdef _WIN32
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <windows.h>
#endif

namespace pavenzo::testing {
namespace {

constexpr int ToolTimeoutMs = 30000;

// The status means something only when finished is true.
struct ToolRun {
  bool finished = false;
  int status = -1;
  QByteArray out;
  QByteArray err;
};

#ifdef _WIN32
// Under Wine, poppler's tools are the host's own programs. Wine starts them, but a Windows
// program cannot wait for them or learn their status: a shell of the host runs the tool with its
// output in files and writes its status last, which this side waits for. The tools take the
// host's paths, which Wine gives for its own.
QString HostPath(const QString& path) {
  using UnixFileName = char*(CDECL*)(LPCWSTR);
  // Looked up once, at the first call. Only Wine's kernel32 has this function; elsewhere the
  // pointer is null and paths stay as they are.
  static const auto unixFileName = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (unixFileName == nullptr) return path;
  const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
  char* name = unixFileName(native.c_str());
  if (name == nullptr) return path;
  const QString hostPath = QString::fromUtf8(name);
  // Wine allocates the name on the process heap and leaves it to the caller to free, after the
  // copy above.
  HeapFree(GetProcessHeap(), 0, name);
  return hostPath;
}

QByteArray ReadWhole(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ToolRun Run(const QString& name, const QStringList& arguments) {
  const QTemporaryDir dir;
  const QString status = dir.filePath(QStringLiteral("status"));
  // "sh" fills $0, so $1 is the folder; after the shift, "$@" is the tool with its arguments, kept
  // whole even with spaces. The status is written under another name and then renamed, so a file
  // called "status" is complete as soon as it exists.
  const QString script = QStringLiteral(
      "cd \"$1\" && shift && \"$@\" >out 2>err; echo $? >status.part && mv status.part status");
  QStringList shellArguments = {QStringLiteral("-c"), script, QStringLiteral("sh"),
                                HostPath(dir.path()), QStringLiteral("/usr/bin/") + name};
  shellArguments += arguments;
  ToolRun run;
  if (!QProcess::startDetached(QStringLiteral("Z:/bin/sh"), shellArguments)) return run;
  const QDeadlineTimer deadline(ToolTimeoutMs);
  while (!QFile::exists(status) && !deadline.hasExpired()) QThread::msleep(20);
  // After a timeout the missing status file reads as empty and turns into 0, the number for
  // success, so finished has to be checked along with it.
  run.finished = QFile::exists(status);
  run.status = ReadWhole(status).trimmed().toInt();
  run.out = ReadWhole(dir.filePath(QStringLiteral("out")));
  run.err = ReadWhole(dir.filePath(QStringLiteral("err")));
  return run;
}
#else
QString HostPath(const QString& path) {
  return path;
}

ToolRun Run(const QString& name, const QStringList& arguments) {
  QProcess process;
  process.start(name, arguments);
  ToolRun run;
  // False when the tool could not start, ran past the limit or crashed.
  run.finished =
      process.waitForFinished(ToolTimeoutMs) && process.exitStatus() == QProcess::NormalExit;
  run.status = process.exitCode();
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}
#endif

}  // namespace

QByteArray RunTool(const QString& name, const QStringList& arguments) {
  const ToolRun run = Run(name, arguments);
  if (!run.finished || run.status != 0) {
    qWarning("%s %s failed (poppler-utils installed?): %s", qPrintable(name),
             qPrintable(arguments.join(' ')), run.err.constData());
    return {};
  }
  return run.out;
}

// path_ is made from dir_, so dir_ has to be declared first in the class. The file is closed at
// the end of the body, which puts the bytes on disk before a tool opens it.
PdfReader::PdfReader(const QByteArray& pdf) : path_(dir_.filePath(QStringLiteral("page.pdf"))) {
  QFile file(path_);
  if (file.open(QIODevice::WriteOnly)) file.write(pdf);
}

// A page above 0 limits the text to that page; otherwise the whole document is read. The final "-"
// sends the text to standard output.
QStringList PdfReader::Lines(int page) const {
  QStringList arguments = {QStringLiteral("-layout"), QStringLiteral("-enc"),
                           QStringLiteral("UTF-8")};
  if (page > 0) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
  arguments << HostPath(path_) << QStringLiteral("-");
  QStringList lines;
  for (const QString& line : QString::fromUtf8(RunTool("pdftotext", arguments)).split('\n')) {
    // A form feed parts the pages.
    const QString simplified = QString(line).remove('\f').simplified();
    if (!simplified.isEmpty()) lines << simplified;
  }
  return lines;
}

std::vector<PlacedWord> PdfReader::Words(int page) const {
  const QByteArray html = RunTool("pdftotext", {"-bbox", "-f", QString::number(page), "-l",
                                                QString::number(page), HostPath(path_), "-"});
  std::vector<PlacedWord> words;
  QXmlStreamReader xml(html);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word")) {
      continue;
    }
    // Attributes belong to the current start element, so the box has to be taken before
    // readElementText moves the reader on to the end of the word.
    const auto at = [&xml](const char* name) {
      return xml.attributes().value(QLatin1String(name)).toDouble();
    };
    const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
    words.push_back({xml.readElementText(), box});
  }
  return words;
}

QString PdfReader::Info(const QString& key) const {
  const QString info = QString::fromUtf8(RunTool("pdfinfo", {HostPath(path_)}));
  // The key is escaped to match literally, and the multiline option lets ^ and $ match at each
  // line of the output. A key that is not there gives an empty string.
  const QRegularExpression line(
      QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(key)),
      QRegularExpression::MultilineOption);
  return line.match(info).captured(1).trimmed();
}

QStringList PdfReader::Fonts() const {
  QStringList lines =
      QString::fromUtf8(RunTool("pdffonts", {HostPath(path_)})).split('\n', Qt::SkipEmptyParts);
  // The first two lines are the column titles and the dashes below them.
  return lines.mid(2);
}

QString PdfReader::Picture(int page, int dpi, const QString& stem) const {
  // With -singlefile the tool adds only ".png" to the stem and no page number, which makes the
  // returned name predictable.
  RunTool("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
                       QString::number(page), "-singlefile", HostPath(path_), HostPath(stem)});
  return stem + QStringLiteral(".png");
}

}  // namespace pavenzo::testing
