// Filling the report list from one ListItemData block: the whole assignment (read, one model
// reset, the view's update) beside the baseline of only reading the block, for list sizes the
// shop's categories reach.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <iostream>
#include <string>

#include "bench_support/ratio_reporter.h"
#include "platform/gui/list_item_data.h"
#include "platform/gui/runtime.h"
#include "window/main_window_form.h"

namespace {

// A block of rows shaped like the item list's: caption and seven cells.
std::string Block(int rows) {
    std::string block;
    const std::string fields = std::string(8, '\xFF') + std::string(8, '\0');
    const std::string end(2, '\0');
    for (int row = 0; row < rows; ++row) {
        block += '\0' + fields + std::to_string(row + 1) + end;
        for (const std::string& cell : {std::string("宝石商店物品"), std::to_string(40000 + row),
                                        std::string("1"), std::string("18888"), std::string("188"),
                                        std::string("一段物品说明的文字"), std::string("0")}) {
            block += '\x01' + fields + cell + end;
        }
    }
    return block;
}

void ReadBlockOnly(benchmark::State& state) {
    const std::string block = Block(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::gui::ReadListItemData(block));
    }
}

void FillShownList(benchmark::State& state) {
    const std::string block = Block(static_cast<int>(state.range(0)));
    const auto window = platform::gui::CreateFormWindow(MainWindowForm(), {});
    for (auto _ : state) {
        超级列表框1.SetListItemData(block);
        QApplication::processEvents();  // the view lays out and paints the new rows
    }
}

BENCHMARK(ReadBlockOnly)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(FillShownList)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench_support::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* rows : {"2000", "20000"}) {
        std::cout << "FillShownList / ReadBlockOnly: "
                  << reporter.Ratio(std::string("FillShownList/") + rows,
                                    std::string("ReadBlockOnly/") + rows)
                  << " (" << rows << " rows)\n";
    }
    benchmark::Shutdown();
    return 0;
}
