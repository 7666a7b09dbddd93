#include "pdf_reader.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace pavenzo::testing {

QByteArray RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    qWarning("%s %s failed (poppler-utils installed?): %s", qPrintable(program),
             qPrintable(arguments.join(' ')), process.readAllStandardError().constData());
    return {};
  }
  return process.readAllStandardOutput();
}

PdfReader::PdfReader(const QByteArray& pdf) : path_(dir_.filePath(QStringLiteral("page.pdf"))) {
  QFile file(path_);
  if (file.open(QIODevice::WriteOnly)) file.write(pdf);
}

QStringList PdfReader::Lines(int page) const {
  QStringList arguments = {QStringLiteral("-layout"), QStringLiteral("-enc"),
                           QStringLiteral("UTF-8")};
  if (page > 0) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
  arguments << path_ << QStringLiteral("-");
  QStringList lines;
  for (const QString& line : QString::fromUtf8(RunTool("pdftotext", arguments)).split('\n')) {
    // A form feed parts the pages.
    const QString simplified = QString(line).remove('\f').simplified();
    if (!simplified.isEmpty()) lines << simplified;
  }
  return lines;
}

std::vector<PlacedWord> PdfReader::Words(int page) const {
  const QByteArray html = RunTool(
      "pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), path_, "-"});
  std::vector<PlacedWord> words;
  QXmlStreamReader xml(html);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word")) {
      continue;
    }
    const auto at = [&xml](const char* name) {
      return xml.attributes().value(QLatin1String(name)).toDouble();
    };
    const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
    words.push_back({xml.readElementText(), box});
  }
  return words;
}

QString PdfReader::Info(const QString& key) const {
  const QString info = QString::fromUtf8(RunTool("pdfinfo", {path_}));
  const QRegularExpression line(
      QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(key)),
      QRegularExpression::MultilineOption);
  return line.match(info).captured(1).trimmed();
}

QStringList PdfReader::Fonts() const {
  QStringList lines =
      QString::fromUtf8(RunTool("pdffonts", {path_})).split('\n', Qt::SkipEmptyParts);
  return lines.mid(2);
}

QString PdfReader::Picture(int page, int dpi, const QString& stem) const {
  RunTool("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
                       QString::number(page), "-singlefile", path_, stem});
  return stem + QStringLiteral(".png");
}

}  // namespace pavenzo::testing
