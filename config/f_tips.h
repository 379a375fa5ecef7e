// f_tips: the tip of the day (TTipsForm, "Tip of the Day"): one tip of the
// tips file at a time, the next one on "Next Tip", and the box that says
// whether tips show at start-up.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "forms/f_form.h"

namespace config {

class TTipsForm {
 public:
  explicit TTipsForm(std::vector<std::string> tips);
  // Modal; shows the tip NextTipNum names (the first one when it lies outside
  // the tips) and counts on. Closing copies the box back into ShowTips.
  void ShowModal();
  forms::TForm& Form() { return *form_; }

 private:
  void NextTip();

  std::vector<std::string> tips_;
  std::unique_ptr<forms::TForm> form_;
};

// The tips window over the tips file, centred on the configuration window
// when that shows; nothing when the file holds no tip.
void ShowTips();

}  // namespace config
