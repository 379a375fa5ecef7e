#include "platform/checks/checks.h"

namespace platform::checks {

Group::Group(Verdicts& verdicts, std::string name) : verdicts_(verdicts), name_(std::move(name)) {
  verdicts_.Begin(name_);
}

Group::~Group() { verdicts_.End(name_, failures_); }

}  // namespace platform::checks
