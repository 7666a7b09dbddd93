/*
 * Builds the two A4 page layouts, in millimetres; QMarginsF takes left, top, right, bottom, so the
 * record's 20 is its left margin.
 */
#include "print/page_setup.h"

#include <QMarginsF>
#include <QPageSize>

namespace pavenzo::print {

QPageLayout A4Layout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 25, 25, 25),
                     QPageLayout::Millimeter);
}

QPageLayout RecordLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 12, 12, 10),
                     QPageLayout::Millimeter);
}

}  // namespace pavenzo::print
