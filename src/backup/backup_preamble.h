#pragma once
// The opening text of every backup script.
#include <string>

// The built-in preamble, unscrambled anew with ScramblerKey at every call.
std::string BackupPreamble();
