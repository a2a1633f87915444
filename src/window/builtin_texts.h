#pragma once
// The built-in texts in the only form the program carries them: scrambled at build time with the
// configured key from the plain texts in data/texts/. UnscrambleText with JoinScramblerKey()
// gives the GBK text.
#include <string_view>

// The program's base title, 51 bytes.
std::string_view ScrambledTitleText();
// The operating instructions of the page 关于, 532 bytes.
std::string_view ScrambledInstructionsText();
// The opening of every backup script, 312 bytes: SQL comment lines, which run without effect,
// separated by CR LF, with no line end at its end.
std::string_view ScrambledBackupPreamble();
