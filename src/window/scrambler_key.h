#pragma once
// ScramblerKey: the scrambler's table, kept as six pieces of 7, 16, 17, 9, 7 and 6 characters
// that every user joins just before a call. Its value is the build setting SHOP_SCRAMBLER_KEY;
// whatever one table scrambled, only the same table unscrambles.
#include <array>
#include <string>

using ScramblerKeyPieces = std::array<std::string, 6>;

// Empty until AssignScramblerKey; assigning {} empties it again.
extern ScramblerKeyPieces ScramblerKey;

// Gives the six pieces the configured key.
void AssignScramblerKey();

// The six pieces joined, first to sixth: the table to pass to the scrambler.
std::string JoinScramblerKey();
