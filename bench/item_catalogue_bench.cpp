// The catalogue load at a connect: the built-in copy's file (1.46 MB) read from the program's
// folder into ItemCatalogue, with its index and the two status titles. The floor is one read()
// of the file and a split of its lines into owned strings, one per field.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support/bench_shop.h"
#include "bench_support/comparison.h"
#include "platform/text/gbk.h"
#include "shop/item_catalogue.h"

namespace {

std::vector<std::string> ReadAndSplit(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY);
    if (file < 0) {
        throw std::runtime_error("cannot open " + path);
    }
    struct stat status {};
    fstat(file, &status);
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    const ssize_t bytes = read(file, text.data(), text.size());
    close(file);
    text.resize(bytes < 0 ? 0 : static_cast<std::size_t>(bytes));
    std::vector<std::string> fields;
    fields.reserve(3 * static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == ',' || text[at] == '\r') {
            fields.emplace_back(text, start, at - start);
            start = at + 1;
        } else if (text[at] == '\n') {
            start = at + 1;
        }
    }
    return fields;
}

}  // namespace

int main(int argc, char** argv) {
    bench_support::BenchShop shop(argc, argv, {});
    const std::string path = platform::GbkToUtf8(ItemCatalogueFilePath());
    bench_support::Register(bench_support::Comparison{
        .path = "catalogue load, 1.46 MB",
        .goal = 1.5,
        .prepare = {},
        .run = LoadItemCatalogue,
        .baseline =
            [&] {
                auto fields = ReadAndSplit(path);
                benchmark::DoNotOptimize(fields.data());
            },
        .check = [] { return ItemCatalogue.Guids.size() == 23925; },
    });
    return bench_support::RunBenchmarks(argc, argv);
}
