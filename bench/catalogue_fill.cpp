// Fills a catalogue for the --find benchmark: DISKS disks of ENTRIES entries
// each, recorded through the program's own recording, with names of the
// kinds a collection holds (documents, photos, sources, archives and their
// members), each with a random token so that a substring picks out a few.
//
//     catalogue_fill FILE [DISKS [ENTRIES]]    (default 100 disks of 100,000)
#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "store/sqlite_store.h"

namespace {

using namespace catlabel;

const char* const stems[] = {"report", "chapter", "IMG", "letter", "invoice", "main", "notes", "backup", "song", "setup"};
const char* const extensions[] = {"doc", "txt", "jpg", "pdf", "zip", "cpp", "mp3", "exe", "dat", "xls"};

std::string token(std::mt19937& random) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string text;
  for (int index = 0; index < 6; ++index) text += letters[random() % 36];
  return text;
}

// The texts an entry points at, kept for the time of its recording.
struct EntryTexts {
  std::string folder, shortName, longName;
};

RecordedEntry entryFor(std::mt19937& random, int index, EntryTexts& texts) {
  RecordedEntry entry;
  texts.folder = "\\FOLDER" + std::to_string(index / 20);
  const std::string stem = stems[random() % 10], extension = extensions[random() % 10];
  texts.longName = stem + " " + token(random) + " " + std::to_string(index) + "." + extension;
  texts.shortName = stem.substr(0, 6) + "~1." + extension;
  for (char& c : texts.shortName) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  entry.folder = texts.folder;
  entry.shortName = texts.shortName;
  entry.longName = texts.longName;
  entry.info = FileInfo{2000 + static_cast<int>(random() % 25), 1 + static_cast<int>(random() % 12), 1, 12, 0, 0,
                        static_cast<std::uint32_t>(random() % 1000000)};
  entry.member = index % 10 == 9;  // every tenth entry a member of the one before
  return entry;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: catalogue_fill FILE [DISKS [ENTRIES]]\n");
    return 2;
  }
  const int disks = argc > 2 ? std::stoi(argv[2]) : 100, entries = argc > 3 ? std::stoi(argv[3]) : 100000;
  std::unique_ptr<CatalogueStore> store = openSqliteCatalogue(argv[1]);
  std::mt19937 random(29);
  const auto start = std::chrono::steady_clock::now();
  for (int disk = 0; disk < disks; ++disk) {
    std::unique_ptr<DiskRecording> recording = store->recordDisk();
    recording->walkStarted();
    EntryTexts texts;
    for (int index = 0; index < entries; ++index) recording->entry(entryFor(random, index, texts));
    DiskFacts facts;
    facts.identity.kind = VolumeKind::host;
    facts.identity.fileSystemUuid = "bench";
    facts.identity.folderPath = "/disk" + std::to_string(disk);
    facts.title = "Disk " + std::to_string(disk);
    facts.fileCount = entries;
    recording->commit(facts);
    std::fprintf(stderr, "\r%d of %d disks", disk + 1, disks);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fprintf(stderr, "\n%lld entries in %.1f s\n", static_cast<long long>(disks) * entries, seconds);
  return 0;
}
