#include "ui/file_drops.h"

#include "ui/printing/print_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace pavenzo {

DropKind KindOfDrop(const QMimeData& data, bool overList) {
  const QList<QUrl> urls = data.urls();
  if (urls.size() != 1 || !urls.constFirst().isLocalFile()) return DropKind::Refused;
  const QFileInfo file(urls.constFirst().toLocalFile());
  // A file that cannot be read is still taken, so that the load or the print names the fault.
  if (file.isDir()) return DropKind::Refused;
  if (overList && QDir::match(PersonsListPatterns(), file.fileName())) {
    return DropKind::PersonsList;
  }
  if (file.suffix().compare(QLatin1String("pvz"), Qt::CaseInsensitive) == 0) {
    return DropKind::ValueFile;
  }
  return DropKind::Refused;
}

// Watches the whole application: the fields are made later, and each takes text drops itself.
FileDrops::FileDrops(Targets targets) : QObject(targets.window), targets_(std::move(targets)) {
  targets_.window->setAcceptDrops(true);
  qApp->installEventFilter(this);
}

bool FileDrops::OverList(const QWidget* receiver, const QPoint& at) const {
  const QPoint inWindow = receiver->mapTo(targets_.window, at);
  return targets_.list->rect().contains(targets_.list->mapFrom(targets_.window, inWindow));
}

bool FileDrops::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* receiver = qobject_cast<QWidget*>(watched);
  if (!receiver || receiver->window() != targets_.window) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  const QMimeData* data = drop->mimeData();
  if (!data || !data->hasUrls()) return false;
  const DropKind kind = KindOfDrop(*data, OverList(receiver, drop->position().toPoint()));
  if (kind == DropKind::Refused) {
    // The pointer shows that nothing here takes it.
    drop->ignore();
    return true;
  }
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  if (type == QEvent::Drop) {
    const std::string path = data->urls().constFirst().toLocalFile().toStdString();
    // After the drop has ended, so that the file manager is not held while a message is open.
    const auto act = kind == DropKind::ValueFile ? targets_.loadValues : targets_.printPersonsList;
    QTimer::singleShot(0, this, [act, path] { act(path); });
  }
  return true;
}

}  // namespace pavenzo
