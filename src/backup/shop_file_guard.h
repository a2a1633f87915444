#pragma once
// The file of the connected shop (an SQLite shop; a shop on a server has none here) is never a
// backup: written over, the database under the open connection would become a script; read as
// a script, it would be opened and closed inside the editor, which drops the locks that the
// connection holds on it.
#include <string>

// True when path names the connected shop's file, by whatever name or link.
bool IsConnectedShopFile(const std::string& path);
