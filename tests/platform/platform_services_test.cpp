/*
 * Checks two platform services: off Windows the automation object exists but answers CreateObject
 * with AutomationError, and RunGuarded turns an exception from a command into a message for the
 * handler and a false result.
 */
#include "platform/automation.h"
#include "platform/error_handler.h"
#include "platform/platform_error.h"
#include "support/fake_services.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace pavenzo {
namespace {

#ifndef _WIN32
TEST(SystemAutomation, CreatingAnyObjectFailsOffWindows) {
  auto automation = automation::MakeSystemAutomation();
  ASSERT_NE(automation, nullptr);
  EXPECT_THROW(automation->CreateObject("Word.Application"), automation::AutomationError);
  EXPECT_THROW(automation->CreateObject(""), automation::AutomationError);
}
#endif

TEST(RunGuarded, ShowsTheMessageOfAFailedCommandAndGoesOn) {
  testing::RecordingErrors handler;
  EXPECT_FALSE(
      RunGuarded(handler, [] { throw PlatformError("Datei x kann nicht geöffnet werden"); }));
  // A standard exception takes the same way as a PlatformError, and its text arrives unchanged.
  EXPECT_FALSE(RunGuarded(
      handler, [] { throw std::invalid_argument("'a' ist kein gültiger Integerwert"); }));
  // The handler is still the one of the two failures, so the last comparison also shows that a
  // successful command adds no message.
  bool ran = false;
  EXPECT_TRUE(RunGuarded(handler, [&] { ran = true; }));
  EXPECT_TRUE(ran);
  EXPECT_EQ(handler.messages, (std::vector<std::string>{"Datei x kann nicht geöffnet werden",
                                                        "'a' ist kein gültiger Integerwert"}));
}

}  // namespace
}  // namespace pavenzo
