add_executable(backup_bench backup_bench.cpp)
target_link_libraries(backup_bench PRIVATE shop_system test_support_shop_window benchmark::benchmark)
target_compile_definitions(backup_bench
    PRIVATE SHOP_DEMO_ODBC_CONFIG="${PROJECT_SOURCE_DIR}/config/demo")
