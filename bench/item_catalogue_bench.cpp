// The catalogue load's parsing of a file the size of the built-in copy (23,925 lines, about
// 1.49 MB), against copying the same text once: the least work that touches every byte.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

#include "bench_support/ratio_reporter.h"
#include "shop/item_catalogue.h"

namespace {

const std::string& CatalogueText() {
    static const std::string text = [] {
        std::string text = "guid,name,describe\r\n";
        for (int id = 50; id < 50 + 23924; ++id) {
            text += std::to_string(id) + ",强化宝石碎片" + std::to_string(id % 97) + ",";
            if (id % 9 != 0) {
                text += "使用后可获得一颗随机属性的强化宝石,可直接使用";
            }
            text += "\r\n";
        }
        return text;
    }();
    return text;
}

void CopyCatalogueText(benchmark::State& state) {
    for (auto _ : state) {
        std::string copy = CatalogueText();
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * CatalogueText().size());
}
BENCHMARK(CopyCatalogueText);

void FillCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        FillItemCatalogue(CatalogueText());
        benchmark::DoNotOptimize(ItemCatalogue.Guids.data());
    }
    state.SetBytesProcessed(state.iterations() * CatalogueText().size());
}
BENCHMARK(FillCatalogue);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_support::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::cout << "FillCatalogue / CopyCatalogueText: "
              << reporter.Ratio("FillCatalogue", "CopyCatalogueText") << " ("
              << CatalogueText().size() << " bytes, " << ItemCatalogue.Guids.size() << " lines)\n";
    benchmark::Shutdown();
}
