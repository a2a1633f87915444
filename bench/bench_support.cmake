# What the benchmark programs share: the editor on an SQLite shop, the bare ODBC floor, and the
# alternating timing with its goal table.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ODBC REQUIRED IMPORTED_TARGET odbc)
add_library(bench_support STATIC
    bench_support/bare_odbc.cpp bench_support/bench_shop.cpp bench_support/comparison.cpp
    bench_support/shop_floor.cpp)
target_include_directories(bench_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_support
    PUBLIC shop_system test_support_shop_window benchmark::benchmark PkgConfig::ODBC)
target_compile_definitions(bench_support
    PRIVATE SHOP_DEMO_ODBC_CONFIG="${PROJECT_SOURCE_DIR}/config/demo")
