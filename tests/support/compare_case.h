#pragma once

#include <QString>
#include <QTest>

#include <memory>

namespace pavenzo::testing {

// QCOMPARE for one case of a table that a test walks in a loop: a mismatch names the case's
// input beside what came and what was expected.
template <typename Got, typename Expected>
bool CompareCase(const Got& got, const Expected& expected, const QString& input, const char* file,
                 int line) {
  if (got == expected) return true;
  const std::unique_ptr<char[]> gotText(QTest::toString(got));
  const std::unique_ptr<char[]> expectedText(QTest::toString(expected));
  const QString message = QStringLiteral("%1: got %2, expected %3")
                              .arg(input, QString::fromUtf8(gotText ? gotText.get() : "?"),
                                   QString::fromUtf8(expectedText ? expectedText.get() : "?"));
  QTest::qFail(qPrintable(message), file, line);
  return false;
}

}  // namespace pavenzo::testing

#define COMPARE_CASE(got, expected, input)                                                  \
  do {                                                                                      \
    if (!::pavenzo::testing::CompareCase(got, expected, input, __FILE__, __LINE__)) return; \
  } while (false)
