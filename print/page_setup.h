#pragma once

#include <QPageLayout>

namespace pavenzo::print {

// A4 upright with Word's margins of 2,5 cm, for the PDF and as the printer's first choice.
QPageLayout A4Layout();

// A4 upright for the payout record: room to punch on the left, narrower margins elsewhere, so
// that a page holds some 25 persons to sign.
QPageLayout RecordLayout();

}  // namespace pavenzo::print
