#pragma once

#include <QPageLayout>

namespace pavenzo::print {

// A4 upright with Word's margins of 2,5 cm, for the PDF and as the printer's first choice.
QPageLayout A4Layout();

}  // namespace pavenzo::print
