#pragma once
// ConnectionSettings: the connection panel's values as texts, filled from the settings file at
// start and from the panel after a successful connect.
#include <string>

struct ConnectionSettingsRecord {
    std::string Trusted;       // "1" trusted Windows login, "0" SQL login
    std::string Address;       // server name or address
    std::string Port;          // port as typed
    std::string Account;       // SQL login name
    std::string Password;      // SQL login password
    std::string DatabaseName;  // database name
    std::string AddressMode;   // "1" machine-name address, "2" IP address and port
};

// All texts empty at start; assigning {} empties it again.
extern ConnectionSettingsRecord ConnectionSettings;
