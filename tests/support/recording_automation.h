#pragma once

#include "platform/automation.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pavenzo::testing {

// An automation double that writes down every call as one line and answers each member with
// a fresh object named after the chain that reached it ("Word1.Selection.Font").
//   create Word.Application
//   get Word1.Selection                    method-or-property-get
//   call Word1.Selection.MoveUp(5, 2)      method, no result asked for
//   call Doc.Tables.Add(...) ->            method whose result is kept
//   put Word1.Selection.Text = "Summe"     property put
class RecordingAutomation : public automation::Automation {
 public:
  automation::ObjectPtr CreateObject(const std::string& className) override;

  // Lines written so far.
  std::vector<std::string> calls;
  // The first call whose line starts with this text is written down and then fails.
  std::string failOn;
  // Gets of these chains ("Word1.Selection") answer with an empty value instead of an object.
  std::vector<std::string> answerEmpty;
  // Shorter names for chains, so that long ones read well: {"Word1.Documents.Add", "Doc"}.
  std::map<std::string, std::string> aliases;
  // How many objects CreateObject has made; the n-th is labelled "Word<n>".
  int instances = 0;

  // Records a call; throws when it is the one that is to fail.
  void Record(const std::string& line);
};

// The label of an object that the double handed out, or "" for anything else.
std::string LabelOf(const automation::ObjectPtr& object);

// A readable form of an argument: 5, &2, "text", true, an object's label.
std::string Describe(const automation::Value& value);

}  // namespace pavenzo::testing
