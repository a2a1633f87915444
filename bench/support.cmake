# What the benchmark programs share: the ratio reporter and the editor on a shop file.
add_library(bench_support STATIC support/bench_shop.cpp)
target_include_directories(bench_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(bench_support PUBLIC shop_system test_support_shop_window
                                           benchmark::benchmark)
target_compile_definitions(bench_support
    PRIVATE SHOP_DEMO_ODBC_CONFIG="${PROJECT_SOURCE_DIR}/config/demo")
