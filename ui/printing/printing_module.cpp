// The printing module: Qt's printing library is linked here and not into the window.
#include "ui/printing/printing_module.h"

#include "ui/printing/system_printing.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT pavenzo::Printing* pavenzo_printing() {
  static pavenzo::SystemPrinting printing;
  return &printing;
}
