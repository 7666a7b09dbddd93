#pragma once

#include "core/bank_order.h"
#include "core/payroll.h"
#include "platform/spool.h"
#include "reports/payroll_groups.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace pavenzo {

// Writes a payout: as text for reading, as CSV for a spreadsheet, as JSON for programs. The
// output is the part before the envelopes (which may need the totals), the envelopes, and the
// part after them. Envelopes are formatted as they come; they wait in a spool until the totals
// are known, so memory does not grow with the list, or go straight out where the caller wrote
// the head first (a list that can be read twice).
class PayrollWriter {
 public:
  explicit PayrollWriter(bool envelopes, bool transfers = false)
      : envelopes_(envelopes), transfers_(transfers) {}
  virtual ~PayrollWriter() = default;
  PayrollWriter(const PayrollWriter&) = delete;
  PayrollWriter& operator=(const PayrollWriter&) = delete;

  // Nothing where no envelopes are asked for.
  void AddEnvelope(const Envelope& envelope);
  // The whole output: the head, the envelopes held so far, and the rest with the bank order
  // where given. Raises HeldOutputLost where the held envelopes were lost: before `out` got
  // anything where the spool knew it, else part way.
  void WriteTo(const PayrollTotals& totals, const std::vector<BankOrderLine>* bankOrder,
               std::ostream& out) const;
  // The same as one text.
  std::string Finish(const PayrollTotals& totals,
                     const std::vector<BankOrderLine>* bankOrder) const;

  // With a bank order for a till that held pieces already, the output also says what stays in
  // the till after the payout.
  void SetTillAfter(const PieceCounts& till) { tillAfter_ = till; }
  // Where the list names a staff number or a department column, the envelopes carry them; for
  // the formats that name their fields, only then. Called before the head is written.
  void SetListColumns(bool number, bool department) {
    numberColumn_ = number;
    departmentColumn_ = department;
  }
  // A subtotal for each group after the envelopes, headed by `label` ("Abteilung"). Called
  // before the rest is written.
  void SetGroups(std::string label, std::vector<PayrollGroup> groups) {
    groupLabel_ = std::move(label);
    groups_ = std::move(groups);
  }

  // The output in its three parts, for envelopes added between the two calls, which then go
  // straight to `out` and are not held.
  void WriteHead(const PayrollTotals& totals, std::ostream& out);
  void WriteRest(const PayrollTotals& totals, const std::vector<BankOrderLine>* bankOrder,
                 std::ostream& out) const;

 protected:
  bool Envelopes() const { return envelopes_; }
  // Whether cash is rounded down, so that the output says what goes by transfer.
  bool Transfers() const { return transfers_; }
  const std::optional<PieceCounts>& TillAfter() const { return tillAfter_; }
  bool NumberColumn() const { return numberColumn_; }
  bool DepartmentColumn() const { return departmentColumn_; }
  // Empty where no subtotals are asked for.
  const std::string& GroupLabel() const { return groupLabel_; }
  const std::vector<PayrollGroup>& Groups() const { return groups_; }
  // One envelope's bytes, appended to `bytes`; `first` for the list's first envelope.
  virtual void FormatEnvelope(const Envelope& envelope, bool first, std::string& bytes) const = 0;
  virtual void FormatHead(const PayrollTotals& totals, std::ostream& out) const = 0;
  // `anyEnvelope` tells whether an envelope was written before.
  virtual void FormatRest(const PayrollTotals& totals, const std::vector<BankOrderLine>* bankOrder,
                          bool anyEnvelope, std::ostream& out) const = 0;

 private:
  bool envelopes_;
  bool transfers_;
  std::optional<PieceCounts> tillAfter_;
  bool numberColumn_ = false;
  bool departmentColumn_ = false;
  std::string groupLabel_;
  std::vector<PayrollGroup> groups_;
  bool anyEnvelope_ = false;
  std::string envelope_;
  Spool held_;
  std::ostream* straight_ = nullptr;
};

}  // namespace pavenzo
