/*
 * Answers one question put to the catalogue from the command line. runCatalogueQuery opens the
 * store and answer picks a function by the option's name; that function writes its rows to `out`
 * and gives back the status. Failures are gathered in runCatalogueQuery: a StoreError from opening
 * or reading, and a failed output stream after the last row.
 */
#include "batch/catalogue_query.h"

#include "store/catalogue_search.h"

#include <limits>

#include "platform/io/message_escapes.h"
#include "store/catalogue_export.h"
#include "store/catalogue_opening.h"
#include "store/store_error.h"

namespace catlabel {

namespace {

constexpr int answered = 0, nothingFound = 1, catalogueFailed = 3;

std::string shown(const std::string& text) { return escapedForMessage(text); }

// The limit passed is the largest size_t, so the search is not cut short. The qualified name calls
// the store's search, not this function.
int findEntries(CatalogueStore& store, const std::string& pattern, std::ostream& out) {
  const std::vector<FoundEntry> hits = catlabel::findEntries(store, pattern, std::numeric_limits<std::size_t>::max());
  for (const FoundEntry& hit : hits)
    out << hit.diskNumber << '\t' << shown(hit.diskTitle) << '\t' << shown(entryPath(hit.entry)) << '\t'
        << hit.entry.size << '\t' << hit.entry.modified << '\n';
  return hits.empty() ? nothingFound : answered;
}

int listDisks(CatalogueStore& store, std::ostream& out) {
  for (const StoredDisk& disk : store.disks())
    out << disk.number << '\t' << shown(disk.title) << '\t' << shown(disk.label) << '\t' << shown(disk.source) << '\t'
        << disk.fileCount << " files\t" << disk.catalogued << '\n';
  return answered;
}

// One row for each copy: a file with three copies gives three rows with the same name and size.
// Finding no duplicates still counts as answered.
int listDuplicates(CatalogueStore& store, std::ostream& out) {
  for (const DuplicateFile& file : store.duplicates())
    for (const FoundEntry& copy : file.copies)
      out << shown(file.name) << '\t' << file.size << '\t' << copy.diskNumber << '\t' << shown(copy.diskTitle) << '\t'
          << shown(entryPath(copy.entry)) << '\n';
  return answered;
}

int forgetDisk(CatalogueStore& store, const std::string& number, std::ostream& out, std::ostream& errors) {
  // The number must already be checked as one that fits an int, as std::stoi throws otherwise and
  // the caller catches only StoreError.
  if (!store.forget(std::stoi(number))) {
    errors << diagnosticPrefix << "the catalogue has no disk " << number << '\n';
    return nothingFound;
  }
  out << "disk " << number << " forgotten\n";
  return answered;
}

int answer(CatalogueStore& store, const CatalogueQuery& query, std::ostream& out, std::ostream& errors) {
  if (query.name == "--find") return findEntries(store, query.value, out);
  if (query.name == "--disks") return listDisks(store, out);
  if (query.name == "--duplicates") return listDuplicates(store, out);
  if (query.name == "--forget") return forgetDisk(store, query.value, out, errors);
  // Whatever is not one of the four names above is an export, and a format other than "csv" means
  // JSON lines; a new option needs its test before this line.
  exportCatalogue(store, query.value == "csv" ? ExportFormat::csv : ExportFormat::jsonl, query.disk, out);
  return answered;
}

}  // namespace

// The root folder "\" is emptied first, so that a file there is "\X.TXT" and not "\\X.TXT". Folder
// "\DOS" with archive "A.ZIP" gives "\DOS\A.ZIP\X.TXT".
std::string entryPath(const StoredEntry& entry) {
  std::string path = entry.folder == "\\" ? std::string() : entry.folder;
  if (!entry.archive.empty()) path += "\\" + entry.archive;
  return path + "\\" + entry.longName;
}

int runCatalogueQuery(const CatalogueQuery& query, const std::string& databasePath, std::ostream& out,
                      std::ostream& errors) {
  int status = answered;
  try {
    const std::unique_ptr<CatalogueStore> store = openCatalogue(databasePath);
    status = answer(*store, query, out, errors);
  } catch (const StoreError& error) {
    errors << diagnosticPrefix << shown(error.what()) << '\n';
    return catalogueFailed;
  }
  // Buffered rows may fail only when flushed, so the stream is tested after this; a failure
  // replaces the status the query gave.
  out.flush();
  if (!out) {
    errors << diagnosticPrefix << "cannot write to standard output\n";
    return catalogueFailed;
  }
  return status;
}

}  // namespace catlabel
