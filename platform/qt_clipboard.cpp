/*
 * Exchanges text with the system clipboard, as UTF-8 wherever it crosses into or out of QString.
 * Reports on Windows go around Qt to PutSingleByteText.
 */
#include "platform/qt_clipboard.h"

#include "platform/cp1252.h"
#include "platform/platform_error.h"
#ifdef _WIN32
#include "platform/single_byte_clipboard.h"
#endif

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

namespace pavenzo {
namespace {

QClipboard& SystemClipboard() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) throw PlatformError("Zwischenablage kann nicht geöffnet werden");
  return *clipboard;
}

}  // namespace

void QtClipboard::SetReport(const std::string& cp1252) {
#ifdef _WIN32
  PutSingleByteText(cp1252);
#else
  // fromStdString() reads UTF-8, so the CP1252 bytes are converted first.
  SystemClipboard().setText(QString::fromStdString(Cp1252ToUtf8(cp1252)));
#endif
}

void QtClipboard::SetText(const std::string& utf8) {
  SystemClipboard().setText(QString::fromStdString(utf8));
}

std::optional<std::string> QtClipboard::Text() const {
  const QMimeData* data = SystemClipboard().mimeData();
  // No text gives nullopt, which callers can tell apart from a text that is empty.
  if (data == nullptr || !data->hasText()) return std::nullopt;
  return data->text().toStdString();
}

}  // namespace pavenzo
