/*
 * Stores the chosen denominations, pack sizes and payout rules in the settings and reads them
 * back, with one pair of keys for each denomination.
 */
#include "ui/denomination_choice.h"

#include "ui/payout_rules_settings.h"

#include <QSettings>
#include <QString>

namespace pavenzo {
namespace {

// One key per denomination, named by its value in cents, so that the file reads plainly.
QString Key(const char* group, int index) {
  return QStringLiteral("%1/%2").arg(QLatin1String(group)).arg(DenominationCents[index]);
}

}  // namespace

DenominationChoice LoadDenominationChoice(QSettings& settings) {
  DenominationChoice choice;
  for (int i = 0; i < DenominationCount; ++i) {
    if (!settings.value(Key("Stueckelung", i), true).toBool()) choice.set = choice.set.Without(i);
    bool ok = false;
    const uint size = settings.value(Key("Packung", i), choice.packSizes[i]).toUInt(&ok);
    // Text that is no number, 0 or a size above MaxPackSize leaves the standard size that the
    // choice started with.
    if (ok && size >= 1 && size <= MaxPackSize) choice.packSizes[i] = size;
  }
  // The rules are read against the chosen set, so this has to follow the loop that completes it.
  choice.rules = LoadPayoutRules(settings, choice.set);
  return choice;
}

void SaveDenominationChoice(QSettings& settings, const DenominationChoice& choice) {
  for (int i = 0; i < DenominationCount; ++i) {
    settings.setValue(Key("Stueckelung", i), choice.set.Contains(i));
    settings.setValue(Key("Packung", i), choice.packSizes[i]);
  }
  SavePayoutRules(settings, choice.rules);
  settings.sync();
}

}  // namespace pavenzo
