add_executable(list_fill_bench list_fill_bench.cpp)
target_link_libraries(list_fill_bench PRIVATE shop_system platform_gui Qt6::Widgets
                                              benchmark::benchmark)
