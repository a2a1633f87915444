add_executable(tds_requests_bench tds_requests_bench.cpp)
target_link_libraries(tds_requests_bench PRIVATE tds_shop_window)
target_compile_definitions(tds_requests_bench
    PRIVATE SHOP_ODBC_CONFIG="${PROJECT_SOURCE_DIR}/config")
