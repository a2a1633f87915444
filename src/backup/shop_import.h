#pragma once
// Restoring a backup behind the button 导入商城.

// Click handler of 导入商城: runs each CR-LF-separated line of the chosen script, unchanged, as
// one statement on ShopConnection, then arms 时钟1 to reload the category view ten seconds later.
void ImportShopBackup();
