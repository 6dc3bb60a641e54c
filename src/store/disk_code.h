#pragma once
// The text that names a disk of the catalogue outside it, as the code on its
// label carries it: what a phone's scan of the label gives back to --find
// and the Find screen.
#include <optional>
#include <string>
#include <string_view>

namespace catlabel {

// "catlabel:disk/N TITLE", N the disk's number in the catalogue; without a
// number, "catlabel:disk TITLE". The title is code page 437, the text UTF-8.
std::string diskCodeText(std::optional<long> catalogueNumber, std::string_view title);

// What a scanned code says: the number when it has one, and the title
// (UTF-8); nothing for a text that is not a disk's code.
struct DiskCode {
  std::optional<long> catalogueNumber;
  std::string title;
  bool operator==(const DiskCode&) const = default;
};
std::optional<DiskCode> parseDiskCodeText(std::string_view text);

}  // namespace catlabel
