/*
 * Tells whether a path is the connected shop's DatabaseFile; an empty DatabaseFile, as a server
 * shop has, matches no path.
 */
#include "backup/shop_file_guard.h"

#include "platform/files/program_files.h"
#include "window/program_globals.h"

bool IsConnectedShopFile(const std::string& path) {
    const std::string shopFile =
        platform::automation::TextOf(ShopConnection->GetConnection().Get("DatabaseFile"));
    return !shopFile.empty() && platform::SameFile(path, shopFile);
}
