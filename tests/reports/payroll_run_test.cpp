/*
 * Reads lists of persons from a stream and checks the envelopes, totals, bank order and unpayable
 * lines that come out. One cent is taken out of the denominations, so that some amounts cannot be
 * paid.
 */
#include "reports/payroll_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace pavenzo {
namespace {

TEST(PayrollRunTest, APlanKeepsEveryEnvelopeAndTheBankOrder) {
  std::istringstream list("Anna;2,50;3\nBert;0,03\nCem;500\n");
  const ExactBreakdown breakdown(DenominationSet::All().Without(14));  // without 1 cent
  UnpayableLines unpayable;
  const PayrollPlan plan = ReadPayrollPlan(list, breakdown, StandardPackSizes(), unpayable);
  ASSERT_EQ(plan.envelopes.size(), 2u);
  EXPECT_EQ(plan.envelopes[0].payee, (Payee{1, "Anna", 250, 3}));
  EXPECT_EQ(plan.envelopes[0].pieces[7], 1u);  // 2 €
  EXPECT_EQ(plan.envelopes[0].pieces[9], 1u);  // 50 cent
  EXPECT_EQ(plan.envelopes[1].payee, (Payee{3, "Cem", 50000, 1}));
  // 3 x 2,50 and 500 make 507,50 €; Bert's 0,03 leaves one cent over and counts neither here nor
  // among the persons, 3 + 1.
  EXPECT_EQ(plan.totals.totalCents, 50750);
  EXPECT_EQ(plan.totals.persons, 4u);
  // No denomination fills a pack, so the units are 0 and the pieces are loose.
  const std::vector<BankOrderLine> order = {{0, PackUnit::Bundle, 100, 0, 1},
                                            {7, PackUnit::Roll, 25, 0, 3},
                                            {9, PackUnit::Roll, 40, 0, 3}};
  EXPECT_EQ(plan.bankOrder, order);
  EXPECT_EQ(unpayable.count, 1u);
  ASSERT_EQ(unpayable.first.size(), 1u);
  EXPECT_EQ(unpayable.first[0], (Payee{2, "Bert", 3, 1}));
}

TEST(PayrollRunTest, OnlyTheFirstTenUnpayableLinesAreKept) {
  std::string text;
  for (int i = 0; i < 25; ++i) text += "P" + std::to_string(i) + ";0,01\n";
  std::istringstream list(text);
  const ExactBreakdown breakdown(DenominationSet::All().Without(14));
  UnpayableLines unpayable;
  // The empty sink is allowed: only the totals are wanted.
  const PayrollTotals totals = PayPersonsList(list, breakdown, {}, unpayable);
  EXPECT_EQ(totals.totalCents, 0);
  EXPECT_EQ(unpayable.count, 25u);
  ASSERT_EQ(unpayable.first.size(), 10u);
  EXPECT_EQ(unpayable.first.back().line, 10u);
}

}  // namespace
}  // namespace pavenzo
