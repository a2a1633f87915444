/*
 * Fills the six key pieces from the configured pieces, index by index, and joins them in order for
 * the scrambler.
 */
#include "window/scrambler_key.h"

#include "window/configured_scrambler_key.h"

ScramblerKeyPieces ScramblerKey;

void AssignScramblerKey() {
    for (std::size_t i = 0; i < ScramblerKey.size(); ++i) {
        ScramblerKey[i] = ConfiguredScramblerKeyPieces[i];
    }
}

std::string JoinScramblerKey() {
    std::string joined;
    for (const auto& piece : ScramblerKey) {
        joined += piece;
    }
    return joined;
}
