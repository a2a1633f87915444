add_executable(journal_settings_bench journal_settings_bench.cpp)
target_link_libraries(journal_settings_bench PRIVATE bench_support)
target_compile_definitions(journal_settings_bench
    PRIVATE SHOP_DEMO_ODBC_CONFIG="${PROJECT_SOURCE_DIR}/config/demo")
