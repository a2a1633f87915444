#include "window/builtin_item_catalogue.h"

// The build names the catalogue file in SHOP_ITEM_CATALOGUE_FILE; the assembler copies its bytes
// into the program's read-only data, between two labels.
asm(".section .rodata\n"
    ".globl shop_item_catalogue_begin\n"
    ".hidden shop_item_catalogue_begin\n"
    "shop_item_catalogue_begin:\n"
    ".incbin \"" SHOP_ITEM_CATALOGUE_FILE
    "\"\n"
    ".globl shop_item_catalogue_end\n"
    ".hidden shop_item_catalogue_end\n"
    "shop_item_catalogue_end:\n"
    ".previous\n");

extern "C" const char shop_item_catalogue_begin[];
extern "C" const char shop_item_catalogue_end[];

std::string_view BuiltInItemCatalogue() {
    return std::string_view(shop_item_catalogue_begin,
                            shop_item_catalogue_end - shop_item_catalogue_begin);
}
