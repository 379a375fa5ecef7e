// The program on a simulated desktop with toolbars to make, tools to put on
// their buttons and profiles to load: what the toolbar tests share.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "store/XRLIniFile.h"
#include "test_support/sim_fixture.h"
#include "test_support/test_tools.h"
#include "tool/tool_state.h"
#include "tools/toolbar/button_codes.h"
#include "tools/toolbar/f_tabbar.h"
#include "tools/toolbar/t_tabbar.h"
#include "tools/toolbar/toolbar_state.h"
#include "triggers/a_trigger.h"

namespace tools::toolbar::test {

class ToolbarTest : public test_support::SimTest {
 protected:
  explicit ToolbarTest(platform::sim::DesktopOptions options = {}) : SimTest(std::move(options)) {
    test_support::RegisterTestKinds();
  }

  // A new toolbar bound to an event code.
  TTabBarTool& NewToolbar(int code) {
    triggers::GetOrCreateTrigger(code);
    triggers::BindTool(code, tool::MakeTool<TTabBarTool>());
    return static_cast<TTabBarTool&>(*triggers::TriggerAt(code)->Tool);
  }
  // A tool that logs its lifecycle ("execute CAPTION", ...) on a code.
  test_support::TLogTool& PutLogTool(int code, const std::string& caption) {
    triggers::GetOrCreateTrigger(code);
    auto t = tool::MakeTool<test_support::TLogTool>();
    t->UCap = caption;
    auto& ref = static_cast<test_support::TLogTool&>(*t);
    triggers::BindTool(code, std::move(t));
    return ref;
  }
  TTabBarTool* ToolbarAt(int code) {
    triggers::TTrigger* t = triggers::TriggerAt(code);
    return t && t->Tool && t->Tool->ClassName() == "TTabBarTool" ? static_cast<TTabBarTool*>(t->Tool.get()) : nullptr;
  }
  // Replaces the table by a profile's "Triggers" part, given as its entries'
  // lines ("0_ID=104", "0__#T=TTabBarTool", ...).
  void LoadEntries(const std::vector<std::string>& lines, int count) {
    triggers::DeleteAllTriggers();
    std::string text = "[Triggers]\r\n";
    for (const auto& l : lines) text += l + "\r\n";
    text += "[Trigger Count]\r\nTriggerCount=" + std::to_string(count) + "\r\n";
    store::TXRLIniFile ini = store::TXRLIniFile::FromText("p.kvx", text);
    triggers::LoadTriggers(ini);
  }
  std::vector<std::string> Messages() { return trace().Of("message"); }
  std::vector<std::string> Log() { return test_support::ToolLog(); }
  bool Logged(const std::string& line) {
    for (const auto& l : test_support::ToolLog())
      if (l == line) return true;
    return false;
  }
};

}  // namespace tools::toolbar::test
