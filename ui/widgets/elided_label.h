#pragma once

#include <QLabel>
#include <QString>

namespace pavenzo {

// A label of one line that cuts its text with "…" where it is too long for its place; the whole
// text stays readable as the tool tip and for the screen reader.
class ElidedLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ElidedLabel(QWidget* parent);

  void SetWholeText(const QString& text);
};

}  // namespace pavenzo
