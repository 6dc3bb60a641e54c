#include "store/catalogue_export.h"

#include <cstdio>
#include <string>
#include <vector>

#include "store/catalogue_text.h"

namespace catlabel {

namespace {

constexpr const char* columnNames[] = {"disk",      "title", "label",    "source",     "folder",  "short_name",
                                       "long_name", "size",  "modified", "attributes", "archive"};

// Text fields in column order; the disk's number and the size are numbers.
std::vector<std::string> textFields(const StoredDisk& disk, const StoredEntry& entry) {
  return {disk.title,     disk.label,     disk.source,       entry.folder, entry.shortName,
          entry.longName, entry.modified, entry.attributes, entry.archive};
}

// Valid UTF-8 without control characters, whatever the file holds.
std::string csvField(const std::string& raw) {
  const std::string text = catalogueText(raw);
  if (text.find_first_of(",\"") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

void csvRow(std::ostream& out, const StoredDisk& disk, const StoredEntry& entry) {
  const std::vector<std::string> text = textFields(disk, entry);
  out << disk.number << ',' << csvField(text[0]) << ',' << csvField(text[1]) << ',' << csvField(text[2]) << ','
      << csvField(text[3]) << ',' << csvField(text[4]) << ',' << csvField(text[5]) << ',' << entry.size << ','
      << csvField(text[6]) << ',' << csvField(text[7]) << ',' << csvField(text[8]) << '\n';
}

// Valid UTF-8 without control characters, whatever the file holds, with
// the characters JSON must escape escaped.
std::string jsonString(const std::string& raw) {
  const std::string text = catalogueText(raw);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

void jsonRow(std::ostream& out, const StoredDisk& disk, const StoredEntry& entry) {
  const std::vector<std::string> text = textFields(disk, entry);
  out << "{\"disk\":" << disk.number;
  for (std::size_t column = 1; column < 7; ++column) out << ",\"" << columnNames[column] << "\":" << jsonString(text[column - 1]);
  out << ",\"size\":" << entry.size << ",\"modified\":" << jsonString(entry.modified)
      << ",\"attributes\":" << jsonString(entry.attributes) << ",\"archive\":"
      << (entry.archive.empty() ? std::string("null") : jsonString(entry.archive)) << "}\n";
}

}  // namespace

void exportCatalogue(CatalogueStore& store, ExportFormat format, std::optional<int> disk, std::ostream& out) {
  if (format == ExportFormat::csv) {
    for (std::size_t column = 0; column < std::size(columnNames); ++column)
      out << (column ? "," : "") << columnNames[column];
    out << '\n';
  }
  store.forEachEntry(disk, [&](const StoredDisk& each, const StoredEntry& entry) {
    if (format == ExportFormat::csv) csvRow(out, each, entry);
    else jsonRow(out, each, entry);
  });
}

}  // namespace catlabel
