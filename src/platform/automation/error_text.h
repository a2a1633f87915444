#pragma once
// The error text that every call leaves behind (see LastErrorText).
#include <string>

namespace platform::automation {

void SetLastErrorText(std::string text);

}  // namespace platform::automation
