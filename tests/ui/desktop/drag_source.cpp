// A stand-in for a file manager: a small window at the place given that starts dragging the
// files given when pressed, prints what the target made of the drop ("copy" or "ignore") and
// stays a moment longer, since the target asks it for the files after the drop.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class DragSource : public QWidget {
 public:
  explicit DragSource(QList<QUrl> urls) : urls_(std::move(urls)) {}

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setUrls(urls_);
    drag->setMimeData(data);
    const Qt::DropAction action = drag->exec(Qt::CopyAction);
    std::puts(action == Qt::CopyAction ? "copy" : "ignore");
    std::fflush(stdout);
    // The target fetches the files from here after the drop: stay as a file manager would.
    QTimer::singleShot(3000, qApp, &QApplication::quit);
  }

 private:
  QList<QUrl> urls_;
};

}  // namespace

// drag_source X Y FILE...
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList words = QApplication::arguments();
  if (words.size() < 4) return 2;
  QList<QUrl> urls;
  for (const QString& file : words.mid(3)) urls.append(QUrl::fromLocalFile(file));
  DragSource source(urls);
  source.setWindowTitle(QStringLiteral("drag_source"));
  source.setGeometry(words[1].toInt(), words[2].toInt(), 80, 80);
  source.show();
  return application.exec();
}
