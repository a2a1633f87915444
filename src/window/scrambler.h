#pragma once
// The program's reversible text encoding: each byte becomes two characters of a 62-character
// table, the byte masked with a random number from 0 to 5. It hides texts from a casual look;
// it is no encryption.
#include <functional>
#include <string>
#include <string_view>

// The table used when a caller gives none.
inline constexpr std::string_view ScramblerAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Twice as many characters of key as text has bytes; the masks are drawn from a random source
// reseeded from the clock before every byte.
std::string ScrambleText(std::string_view text, std::string_view key = ScramblerAlphabet);

// The same with each byte's mask (0 to 5) taken from nextMask: reproducible output.
std::string ScrambleTextWithMasks(std::string_view text, std::string_view key,
                                  const std::function<int()>& nextMask);

// One byte per pair of characters. Validates nothing: any text gives some text, cut at a zero
// byte.
std::string UnscrambleText(std::string_view text, std::string_view key = ScramblerAlphabet);
