/*
 * Paints the payout record by walking through it twice with the same code: first without a painter
 * or the list, to learn the number of pages, then with both. Since the two walks take the same
 * steps, the total in each foot line agrees with the pages that follow. RecordContent holds the
 * facts and the pass, so that a document can be counted and painted later.
 */
#include "print/record_painter.h"

#include "platform/platform_error.h"
#include "print/page_setup.h"
#include "print/record_pages.h"
#include "print/record_persons_table.h"
#include "print/record_sections.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <utility>

namespace pavenzo::print {
namespace {

// The one walk through the record: without a pass the persons' rows are only counted.
int Walk(const RecordFacts& facts, const EnvelopePass* pass, QPagedPaintDevice& device,
         QPainter* painter, int pageCount, PageRange range) {
  // Declared before the pages and the table, which keep references to it.
  const RecordMeasures measures(device);
  RecordPages pages(device, painter, measures, facts.header, pageCount, range);
  PaintRecordHeader(pages, facts);
  PersonsTable table(pages, facts);
  table.Begin();
  if (pass != nullptr) {
    (*pass)([&table](const Envelope& envelope) { table.Add(envelope); });
    // The pages were counted for the list as first read.
    if (table.Persons() != facts.totals.persons || table.PaidCents() != facts.totals.totalCents) {
      // Raised before the sum row and the tail, when the persons' rows have already been painted.
      throw PlatformError("Die Personenliste hat sich während des Druckens geändert");
    }
  } else {
    table.Skip(facts.totals.persons);
  }
  table.End();
  PaintRecordTail(pages, facts);
  return pages.Finish();
}

class RecordContent : public PagedContent {
 public:
  RecordContent(RecordFacts facts, EnvelopePass pass)
      : facts_(std::move(facts)), pass_(std::move(pass)) {}

  QPageLayout Layout() const override { return RecordLayout(); }
  int CountPages(QPagedPaintDevice& device) const override {
    return CountRecordPages(facts_, device);
  }
  int Paint(QPagedPaintDevice& device, PageRange range) const override {
    return PaintRecord(facts_, pass_, device, range);
  }

 private:
  RecordFacts facts_;
  EnvelopePass pass_;
};

}  // namespace

int CountRecordPages(const RecordFacts& facts, QPagedPaintDevice& device) {
  // No foot line is drawn without a painter, so the page count of 1 given here shows nowhere.
  return Walk(facts, nullptr, device, nullptr, 1, {});
}

int PaintRecord(const RecordFacts& facts, const EnvelopePass& pass, QPagedPaintDevice& device,
                PageRange range) {
  // Counted over the whole record, whatever the range, as the foot lines name the total.
  const int pages = CountRecordPages(facts, device);
  QPainter painter(&device);
  painter.setPen(Qt::black);
  Walk(facts, &pass, device, &painter, pages, range);
  painter.end();
  return pages;
}

Document RecordDocument(RecordFacts facts, EnvelopePass pass) {
  Document document{"Auszahlungsliste", {}};
  document.pages = std::make_shared<RecordContent>(std::move(facts), std::move(pass));
  return document;
}

}  // namespace pavenzo::print
