# The built-in item catalogue: the bytes of data/item_catalogue.csv, linked into the program.

set(item_catalogue_file ${PROJECT_SOURCE_DIR}/data/item_catalogue.csv)
set(item_catalogue_source ${CMAKE_CURRENT_SOURCE_DIR}/builtin_item_catalogue.cpp)
target_sources(shop_system PRIVATE ${item_catalogue_source})
set_source_files_properties(${item_catalogue_source} TARGET_DIRECTORY shop_system PROPERTIES
    COMPILE_DEFINITIONS "SHOP_ITEM_CATALOGUE_FILE=\"${item_catalogue_file}\""
    OBJECT_DEPENDS ${item_catalogue_file})
