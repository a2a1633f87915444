add_executable(category_load_bench category_load_bench.cpp)
target_link_libraries(category_load_bench PRIVATE test_support_shop_window benchmark::benchmark)
target_compile_definitions(category_load_bench
    PRIVATE SHOP_DEMO_ODBC_CONFIG="${PROJECT_SOURCE_DIR}/config/demo")
