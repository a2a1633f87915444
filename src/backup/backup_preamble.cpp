/*
 * Joins the scrambler key and unscrambles the stored preamble with it.
 */
#include "backup/backup_preamble.h"

#include "window/builtin_texts.h"
#include "window/scrambler.h"
#include "window/scrambler_key.h"

std::string BackupPreamble() {
    return UnscrambleText(ScrambledBackupPreamble(), JoinScramblerKey());
}
