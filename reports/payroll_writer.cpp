/*
 * Formats payout envelopes as they arrive and joins them with the part before and the part after.
 * After WriteHead they go straight to that stream, which must outlive the later AddEnvelope calls;
 * otherwise the spool holds them until WriteTo. The format itself comes from the subclass's three
 * Format methods.
 */
#include "reports/payroll_writer.h"

#include <sstream>

namespace pavenzo {

void PayrollWriter::AddEnvelope(const Envelope& envelope) {
  if (!envelopes_) return;
  envelope_.clear();
  FormatEnvelope(envelope, !anyEnvelope_, envelope_);
  anyEnvelope_ = true;
  if (straight_ != nullptr) {
    straight_->write(envelope_.data(), static_cast<std::streamsize>(envelope_.size()));
  } else {
    held_.Append(envelope_);
  }
}

void PayrollWriter::WriteTo(const PayrollTotals& totals,
                            const std::vector<BankOrderLine>* bankOrder, std::ostream& out) const {
  if (!held_.Intact()) throw HeldOutputLost();
  FormatHead(totals, out);
  // A failed copy while `out` is still good means the spool lost bytes; a failed `out` is left for
  // the caller to see in its state.
  if (!held_.CopyTo(out) && out) throw HeldOutputLost();
  FormatRest(totals, bankOrder, anyEnvelope_, out);
}

std::string PayrollWriter::Finish(const PayrollTotals& totals,
                                  const std::vector<BankOrderLine>* bankOrder) const {
  std::ostringstream out;
  WriteTo(totals, bankOrder, out);
  return out.str();
}

void PayrollWriter::WriteHead(const PayrollTotals& totals, std::ostream& out) {
  FormatHead(totals, out);
  straight_ = &out;
}

void PayrollWriter::WriteRest(const PayrollTotals& totals,
                              const std::vector<BankOrderLine>* bankOrder,
                              std::ostream& out) const {
  FormatRest(totals, bankOrder, anyEnvelope_, out);
}

}  // namespace pavenzo
