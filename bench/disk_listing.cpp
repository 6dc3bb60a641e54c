// Listing a directory the way the walk does: countFiles, readFileNames, then
// one fileInfo per name. The time per file should not grow with the count.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/drives/disk_services.h"

namespace {

class ListingDirectory {
 public:
  explicit ListingDirectory(int files) {
    std::string pattern = (std::filesystem::temp_directory_path() / "catlabel-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    // Long names that share their start, so every one needs a numeric tail.
    for (int i = 0; i < files; ++i) std::ofstream(path_ + "/listing file " + std::to_string(i) + ".text") << i;
  }
  ~ListingDirectory() { std::filesystem::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void listDirectory(benchmark::State& state) {
  ListingDirectory dir(static_cast<int>(state.range(0)));
  catlabel::DiskServices disk;
  disk.mapDrive('T', dir.path());
  disk.setDrive("T");
  catlabel::FileInfo info;
  for (auto _ : state) {
    int count = disk.countFiles("*.*");
    std::vector<std::string> names = disk.readFileNames("*.*");
    for (const std::string& name : names) disk.fileInfo(name, info);
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(listDirectory)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
