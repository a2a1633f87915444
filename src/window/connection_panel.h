#pragma once
// The connection panel 分组框1: its two mode check boxes, the connect button, and the switch from
// the panel to the editor after a successful connect.
#include "platform/gui/handlers.h"

// Click of 选择框3: trusted Windows login (ticked) or SQL login with account and password.
void ApplyTrustedConnectionMode();
// Click of 选择框4: server by machine name (ticked) or by IP address and port. Writes the mode to
// the settings file and fills an empty server box with the mode's default server.
void ApplyServerAddressMode();
// Click of 连接数据库: checks the panel's inputs, opens ShopConnection and, when it is open,
// completes the connection. Every failure shows its message and leaves the panel as it was.
void ConnectDatabase();
// After a successful open: shows the editor, saves the settings and loads the item catalogue.
void CompleteConnection();

// Makes the main tabs that need a connection (all but 关于) available or unavailable, one by one.
void SetConnectedMainTabsEnabled(bool enabled);

void AddConnectionPanelHandlers(platform::gui::Handlers& handlers);
