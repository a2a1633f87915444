#pragma once
// The name of the machine the program runs on.
#include <string>

namespace platform {

// The machine's host name, as GBK text.
std::string ComputerName();

}  // namespace platform
