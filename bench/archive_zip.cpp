// ZIP member listing speed. ListZip/N lists an in-memory archive of N stored
// members (the complexity fit shows whether the time is linear in N);
// ListZipFile lists the archive named by CATLABEL_BENCH_ZIP, reading the file
// through the disk services each time, for comparison with `unzip -l` (see
// bench/zip_listing.sh).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "catalog/archive_reader.h"
#include "platform/drives/disk_services.h"

namespace catlabel {
namespace {

void put16(std::string& out, unsigned v) { out += char(v & 0xFF), out += char(v >> 8 & 0xFF); }
void put32(std::string& out, unsigned v) { put16(out, v & 0xFFFF), put16(out, v >> 16); }

std::string memberName(int i) {
  char name[32];
  std::snprintf(name, sizeof name, "DIR%02d/FILE%05d.TXT", i % 100, i);
  return name;
}

// Stored members of a few bytes each, as `zip -0` would write them.
std::string buildZip(int members) {
  std::string body, central;
  const std::string data = "member data\n";
  for (int i = 0; i < members; ++i) {
    const std::string name = memberName(i);
    const auto offset = static_cast<unsigned>(body.size());
    body += "PK\x03\x04";
    put16(body, 10), put16(body, 0), put16(body, 0), put16(body, 0x6DEB), put16(body, 0x1C65);
    put32(body, 0), put32(body, data.size()), put32(body, data.size());
    put16(body, name.size()), put16(body, 0);
    body += name + data;
    central += "PK\x01\x02";
    put16(central, 0x31E), put16(central, 10), put16(central, 0), put16(central, 0);
    put16(central, 0x6DEB), put16(central, 0x1C65), put32(central, 0);
    put32(central, data.size()), put32(central, data.size());
    put16(central, name.size()), put16(central, 0), put16(central, 0), put16(central, 0), put16(central, 0);
    put32(central, 0), put32(central, offset);
    central += name;
  }
  std::string zip = body + central + "PK\x05\x06";
  put16(zip, 0), put16(zip, 0), put16(zip, members), put16(zip, members);
  put32(zip, central.size()), put32(zip, body.size()), put16(zip, 0);
  return zip;
}

int listAll(ArchiveReader& reader, const char* name) {
  int count = 0;
  std::string member;
  FileInfo info;
  if (reader.openArchive(name) != ArchiveStatus::ok) return -1;
  while (reader.nextMember(member, info) == ArchiveStatus::ok) ++count;
  return count;
}

void ListZip(benchmark::State& state) {
  const std::string zip = buildZip(static_cast<int>(state.range(0)));
  ArchiveReader reader([&](std::string_view) { return std::make_unique<MemoryByteSource>(zip); });
  for (auto _ : state) benchmark::DoNotOptimize(listAll(reader, "BENCH.ZIP"));
  state.SetComplexityN(state.range(0));
  state.counters["bytes"] = static_cast<double>(zip.size());
}
BENCHMARK(ListZip)->RangeMultiplier(2)->Range(2500, 40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void ListZipFile(benchmark::State& state) {
  const char* path = std::getenv("CATLABEL_BENCH_ZIP");
  if (!path) {
    state.SkipWithError("CATLABEL_BENCH_ZIP is not set");
    return;
  }
  const std::filesystem::path file(path);
  DiskServices disk;
  disk.mapDrive('B', file.parent_path().string());
  disk.setDrive("B");
  ArchiveReader reader([&](std::string_view name) { return disk.openRead(name); });
  const std::string name = file.filename().string();
  int members = 0;
  for (auto _ : state) benchmark::DoNotOptimize(members = listAll(reader, name.c_str()));
  state.counters["members"] = members;
}
BENCHMARK(ListZipFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace catlabel

BENCHMARK_MAIN();
