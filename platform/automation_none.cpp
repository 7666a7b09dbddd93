#include "platform/automation.h"

namespace pavenzo::automation {
namespace {

// Without COM there is no server to ask, so every report takes its fallback.
class NoAutomation : public Automation {
 public:
  ObjectPtr CreateObject(const std::string& className) override {
    throw AutomationError("Automatisierung ist hier nicht verfügbar: " + className);
  }
};

}  // namespace

std::unique_ptr<Automation> MakeSystemAutomation() {
  return std::make_unique<NoAutomation>();
}

}  // namespace pavenzo::automation
