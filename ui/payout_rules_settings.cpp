/*
 * Stores the payout rules in QSettings and reads them back, checking each value on the way in,
 * because stored values can be changed outside the program. A value that fails its check counts as
 * no rule, and no error is reported.
 */
#include "ui/payout_rules_settings.h"

#include <QSettings>
#include <QString>

namespace pavenzo {
namespace {

const QString LargestNoteKey = QStringLiteral("Regeln/GroessterSchein");
const QString MinimumGroup = QStringLiteral("Regeln/Mindestens");
const QString RoundKey = QStringLiteral("Regeln/Rundung");

// Named by its value in cents, as the denominations' own keys are.
QString MinimumKey(int index) {
  // For 5 € this is Regeln/Mindestens/500; a key in cents keeps its meaning even if the indexes
  // shift.
  return QStringLiteral("%1/%2").arg(MinimumGroup).arg(DenominationCents[index]);
}

// A note from 500 € down to 5 €, by its value in cents.
std::optional<int> LargestNote(QSettings& settings) {
  bool ok = false;
  // A missing key reads as 0, which matches no note, and text that is not a number clears ok; both
  // mean no limit.
  const qlonglong cents = settings.value(LargestNoteKey, 0).toLongLong(&ok);
  for (int i = 0; ok && i < DenominationCount && DenominationCents[i] >= 500; ++i) {
    if (DenominationCents[i] == cents) return i;
  }
  return std::nullopt;
}

// A step in cents that cash may be rounded down to, or 0.
std::int64_t RoundStep(QSettings& settings) {
  bool ok = false;
  const qlonglong cents = settings.value(RoundKey, 0).toLongLong(&ok);
  for (const std::int64_t step : RoundSteps) {
    if (ok && step == cents) return step;
  }
  return 0;
}

}  // namespace

PayoutRules LoadPayoutRules(QSettings& settings, DenominationSet set) {
  PayoutRules rules;
  rules.maxNote = LargestNote(settings);
  rules.roundCents = RoundStep(settings);
  // Depends on maxNote, so the largest note has to be read before the minimum pieces.
  const DenominationSet paying = EffectiveSet(set, rules);
  for (int i = 0; i < DenominationCount; ++i) {
    bool ok = false;
    const uint count = settings.value(MinimumKey(i), 0).toUInt(&ok);
    if (ok && count >= 1 && count <= 99 && paying.Contains(i)) {
      rules.minimum.push_back({i, static_cast<std::uint32_t>(count)});
    }
  }
  return rules;
}

void SavePayoutRules(QSettings& settings, const PayoutRules& rules) {
  settings.setValue(LargestNoteKey,
                    rules.maxNote ? static_cast<qlonglong>(DenominationCents[*rules.maxNote]) : 0);
  settings.setValue(RoundKey, static_cast<qlonglong>(rules.roundCents));
  // Only the present minimums are written below, so without this a removed one would come back at
  // the next load.
  settings.remove(MinimumGroup);
  for (const MinimumPieces& rule : rules.minimum) {
    settings.setValue(MinimumKey(rule.index), rule.count);
  }
}

}  // namespace pavenzo
