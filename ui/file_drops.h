#pragma once

#include <QObject>

#include <functional>
#include <string>

class QMimeData;
class QWidget;

namespace pavenzo {

enum class DropKind { Refused, ValueFile, PersonsList };

// What a drop of `data` does: one local ".pvz" file loads anywhere on the window, one persons
// list prints over the result list; everything else is refused.
DropKind KindOfDrop(const QMimeData& data, bool overList);

// Files dragged from a file manager onto the window. A drop that is taken is handled here
// before any field sees it, so that a path never lands in a field as text; a drag without files
// (text onto a field) goes on as before.
class FileDrops : public QObject {
 public:
  struct Targets {
    QWidget* window;
    QWidget* list;
    std::function<void(const std::string&)> loadValues;
    std::function<void(const std::string&)> printPersonsList;
  };

  explicit FileDrops(Targets targets);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OverList(const QWidget* receiver, const QPoint& at) const;

  Targets targets_;
};

}  // namespace pavenzo
