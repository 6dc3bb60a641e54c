#include "support/disk_images.h"

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <tuple>

#include "platform/volume/short_names.h"
#include "support/host_files.h"
#include "support/month_names.h"
#include "support/shell_commands.h"

namespace catlabel::testing {

namespace {

std::string utc(const std::string& command) { return "export TZ=UTC MTOOLS_SKIP_CHECK=1 && " + command; }

std::string directoryOf(const std::string& path) {
  const std::size_t cut = path.find_last_of('/');
  return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
  return text;
}

std::string childPath(const std::string& directory, const std::string& name) {
  return (directory == "\\" ? std::string() : directory) + "\\" + name;
}

}  // namespace

bool imageToolsAvailable() {
  return toolAvailable("mformat") && toolAvailable("mcopy") && toolAvailable("mdir") && toolAvailable("mkfs.fat") &&
         toolAvailable("sfdisk");
}

bool isoToolsAvailable() { return toolAvailable("genisoimage") && toolAvailable("isoinfo"); }

bool runUtc(const std::string& dir, const std::string& command) { return runIn(dir, utc(command)); }

std::optional<FatImage> makeFloppy(const TempDir& dir, const std::string& name, int kilobytes, const std::string& label) {
  FatImage image{dir / name, dir / name};
  const std::string command =
      "mformat -C -f " + std::to_string(kilobytes) + " -v " + shellQuoted(label) + " -i " + shellQuoted(image.target) + " ::";
  if (!runUtc(dir.path(), command)) return std::nullopt;
  return image;
}

std::optional<FatImage> makeHardDisk(const TempDir& dir, const std::string& name, int fatBits, int megabytes,
                                     const std::string& label) {
  FatImage image{dir / name, dir / name + "@@1M"};
  const std::string type = fatBits == 32 ? "c" : "6";
  const std::string command = "truncate -s " + std::to_string(megabytes) + "M " + shellQuoted(image.path) +
                              " && printf 'label: dos\\nstart=2048, type=" + type + "\\n' | sfdisk -q " +
                              shellQuoted(image.path) + " && mkfs.fat -F " + std::to_string(fatBits) +
                              " --offset 2048 -n " + shellQuoted(label) + " " + shellQuoted(image.path);
  if (!runUtc(dir.path(), command)) return std::nullopt;
  return image;
}

bool mtools(const FatImage& image, const std::string& tool, const std::string& arguments) {
  return runUtc(directoryOf(image.path), tool + " -i " + shellQuoted(image.target) + " " + arguments);
}

bool copyIn(const FatImage& image, const std::string& imagePath, const std::string& bytes, const std::string& stamp) {
  const std::string source = image.path + ".source";
  writeHostFile(source, bytes);
  return runUtc(directoryOf(image.path), "touch -d " + shellQuoted(stamp) + " " + shellQuoted(source)) &&
         mtools(image, "mcopy", "-m -o " + shellQuoted(source) + " " + shellQuoted(imagePath));
}

bool copyTree(const FatImage& image, const std::string& hostDir) {
  return runUtc(hostDir, "mcopy -s -m -i " + shellQuoted(image.target) + " * ::/");
}

// ::/SPLIT.DAT <3-8> <13-24>
std::vector<int> clustersOf(const FatImage& image, const std::string& imagePath) {
  const std::string text = outputOf(directoryOf(image.path), utc("mshowfat -i " + shellQuoted(image.target) + " " + shellQuoted(imagePath)));
  std::vector<int> clusters;
  static const std::regex range("([0-9]+)(-([0-9]+))?");
  const std::size_t open = text.find('<');
  if (open == std::string::npos) return clusters;
  const std::string ranges = text.substr(open);
  for (std::sregex_iterator it(ranges.begin(), ranges.end(), range), end; it != end; ++it) {
    const int first = std::stoi((*it)[1]), last = (*it)[3].matched ? std::stoi((*it)[3]) : first;
    for (int cluster = first; cluster <= last; ++cluster) clusters.push_back(cluster);
  }
  return clusters;
}

std::optional<std::size_t> entryOffset(const FatImage& image, const std::string& name11) {
  const std::string bytes = readHostFile(image.path);
  for (std::size_t at = bytes.find(name11); at != std::string::npos; at = bytes.find(name11, at + 1))
    if (at % 32 == 0) return at;
  return std::nullopt;
}

void patchBytes(const std::string& path, std::size_t offset, const std::string& bytes) {
  std::string image = readHostFile(path);
  image.replace(offset, bytes.size(), bytes);
  writeHostFile(path, image);
}

void patchLittleEndian16(const std::string& path, std::size_t offset, unsigned value) {
  patchBytes(path, offset, std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)});
}

void patchFat12(const std::string& path, unsigned cluster, unsigned value) {
  const std::size_t offset = 512 + cluster * 3 / 2;
  const std::string image = readHostFile(path);
  unsigned pair = static_cast<unsigned char>(image[offset]) | static_cast<unsigned char>(image[offset + 1]) << 8;
  pair = cluster % 2 ? (pair & 0x000F) | (value << 4) : (pair & 0xF000) | (value & 0x0FFF);
  patchLittleEndian16(path, offset, pair);
}

std::string describe(const ListedEntry& e) {
  std::ostringstream out;
  out << e.directory << " " << e.name << (e.isDirectory ? " <DIR>" : "") << " " << e.size << " " << e.year << "-"
      << e.month << "-" << e.day;
  if (e.hour) out << " " << *e.hour << ":" << e.minute.value_or(-1);
  return out.str();
}

// Directory for ::/Deep Folder/lower
// readme   txt         6 1994-05-17  10:30
// DEEPFO~1     <DIR>     2026-12-20   8:26  Deep Folder
std::vector<ListedEntry> mdirListing(const FatImage& image) {
  static const std::regex header("^Directory for ::(/.*)$");
  static const std::regex entry("^(.{8}) (.{3}) +(<DIR>|[0-9]+) +([0-9]{4})-([0-9]{2})-([0-9]{2}) +([0-9]{1,2}):([0-9]{2})(  (.*))?$");
  std::map<std::string, std::string> shortPaths{{"/", "\\"}};  // mdir's path by long names -> 8.3 path
  std::vector<ListedEntry> entries;
  std::string longPath, shortPath;
  const std::string text = outputOf(directoryOf(image.path), utc("mdir -/ -a -i " + shellQuoted(image.target) + " ::"));
  for (std::string line : linesOf(text)) {
    if (!line.empty() && line.back() == ' ') line.pop_back();
    std::smatch m;
    if (std::regex_match(line, m, header)) {
      longPath = m[1];
      shortPath = shortPaths.count(longPath) ? shortPaths[longPath] : "?" + longPath;
      continue;
    }
    if (!std::regex_match(line, m, entry)) continue;
    const std::string base = trimmed(m[1]), extension = trimmed(m[2]);
    if (base == "." || base == "..") continue;
    ListedEntry e;
    e.directory = shortPath;
    e.name = upperAscii(extension.empty() ? base : base + "." + extension);
    e.isDirectory = m[3] == "<DIR>";
    e.size = e.isDirectory ? 0 : std::stoull(m[3]);
    e.year = std::stoi(m[4]);
    e.month = std::stoi(m[5]);
    e.day = std::stoi(m[6]);
    e.hour = std::stoi(m[7]);
    e.minute = std::stoi(m[8]);
    if (e.isDirectory) {
      const std::string shown = m[10].matched ? std::string(m[10]) : base + (extension.empty() ? "" : "." + extension);
      shortPaths[(longPath == "/" ? "" : longPath) + "/" + shown] = childPath(shortPath, e.name);
    }
    entries.push_back(e);
  }
  return entries;
}

std::optional<std::uint64_t> mdirBytesFree(const FatImage& image) {
  static const std::regex freeLine("^ +([0-9 ]+) bytes free *$");
  const std::string text = outputOf(directoryOf(image.path), utc("mdir -a -i " + shellQuoted(image.target) + " ::"));
  for (const std::string& line : linesOf(text)) {
    std::smatch m;
    if (!std::regex_match(line, m, freeLine)) continue;
    std::string digits = m[1];
    digits.erase(std::remove(digits.begin(), digits.end(), ' '), digits.end());
    return std::stoull(digits);
  }
  return std::nullopt;
}

// Directory listing of /GAMES/OLD/
// ----------   0    0    0          123456 May 17 1994 [     28 00]  BIG.DAT;1
std::vector<ListedEntry> isoinfoListing(const std::string& iso, bool joliet) {
  static const std::regex header("^Directory listing of (/.*)$");
  static const std::regex entry(
      "^([-d])[-rwxdlsStT]{9} +[0-9]+ +[0-9]+ +[0-9]+ +([0-9]+) ([A-Z][a-z]{2}) ([ 0-9][0-9]) ([0-9]{4}) \\[ *[0-9]+ [0-9]+\\]  (.*) $");
  struct Block {
    std::string recordedPath;
    std::vector<ListedEntry> entries;
    std::vector<std::string> names;  // as recorded
  };
  std::vector<Block> blocks;
  const std::string text = outputOf(directoryOf(iso), utc(std::string("isoinfo -l ") + (joliet ? "-J " : "") + "-i " + shellQuoted(iso)));
  for (const std::string& line : linesOf(text)) {
    std::smatch m;
    if (std::regex_match(line, m, header)) {
      blocks.push_back({m[1], {}, {}});
    } else if (!blocks.empty() && std::regex_match(line, m, entry) && m[6] != "." && m[6] != "..") {
      ListedEntry e;
      e.isDirectory = m[1] == "d";
      e.size = e.isDirectory ? 0 : std::stoull(m[2]);
      e.month = monthNumber(m[3]);
      e.day = std::stoi(m[4]);
      e.year = std::stoi(m[5]);
      std::string name = m[6];
      if (const std::size_t version = name.rfind(';'); version != std::string::npos) name.erase(version);
      if (!name.empty() && name.back() == '.') name.pop_back();
      blocks.back().entries.push_back(e);
      blocks.back().names.push_back(name);
    }
  }
  // A directory's listing comes after its parent's, so its 8.3 path is known.
  std::map<std::string, std::string> shortPaths{{"/", "\\"}};
  std::vector<ListedEntry> entries;
  for (Block& block : blocks) {
    const std::string directory = shortPaths.count(block.recordedPath) ? shortPaths[block.recordedPath] : "?";
    const std::vector<std::string> shortNames = shortNamesFor(block.names);
    for (std::size_t i = 0; i < block.entries.size(); ++i) {
      ListedEntry& e = block.entries[i];
      e.directory = directory;
      e.name = shortNames[i];
      if (e.isDirectory) shortPaths[block.recordedPath + block.names[i] + "/"] = childPath(directory, e.name);
      entries.push_back(e);
    }
  }
  return entries;
}

// A:\GAMES\OLD                             12 BYTES
//     README  .TXT         6  05/17/94  10:30:16
// (a long path has its byte total on the next line)
std::vector<ListedEntry> reportListing(const std::vector<std::string>& lines) {
  static const std::regex header("^A:(\\\\[^ ]*)( +[0-9,]+ BYTES)?$");
  static const std::regex entry("^    (.{12}) +([0-9,]+)  ([0-9]{2})/([0-9]{2})/([0-9]{2})  ([0-9]{2}):([0-9]{2}):([0-9]{2})$");
  std::vector<ListedEntry> entries;
  std::string directory;
  for (const std::string& line : lines) {
    std::smatch m;
    if (std::regex_match(line, m, header)) {
      directory = m[1];
      if (directory != "\\") {
        ListedEntry e;
        e.isDirectory = true;
        const std::size_t cut = directory.find_last_of('\\');
        e.directory = cut == 0 ? "\\" : directory.substr(0, cut);
        e.name = directory.substr(cut + 1);
        entries.push_back(e);
      }
      continue;
    }
    if (!std::regex_match(line, m, entry)) continue;
    const std::string field = m[1];
    const std::string base = trimmed(field.substr(0, 8));
    if (base != upperAscii(base)) continue;  // an archive member, listed in lower case
    ListedEntry e;
    e.directory = directory;
    e.name = field[8] == '.' ? base + "." + trimmed(field.substr(9)) : base;
    std::string size = m[2];
    size.erase(std::remove(size.begin(), size.end(), ','), size.end());
    e.size = std::stoull(size);
    e.month = std::stoi(m[3]);
    e.day = std::stoi(m[4]);
    const int yy = std::stoi(m[5]);
    e.year = yy < 80 ? 2000 + yy : 1900 + yy;
    e.hour = std::stoi(m[6]);
    e.minute = std::stoi(m[7]);
    entries.push_back(e);
  }
  return entries;
}

std::vector<ListedEntry> comparable(std::vector<ListedEntry> entries, bool withTimes) {
  for (ListedEntry& e : entries) {
    if (e.isDirectory) e.size = 0, e.year = e.month = e.day = 0;
    if (e.isDirectory || !withTimes) e.hour.reset(), e.minute.reset();
  }
  std::sort(entries.begin(), entries.end(), [](const ListedEntry& a, const ListedEntry& b) {
    return std::tie(a.directory, a.name) < std::tie(b.directory, b.name);
  });
  return entries;
}

}  // namespace catlabel::testing
