#include "platform/short_names.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace catlabel {

namespace {

bool isUpperShortPart(std::string_view part, std::size_t maxLength) {
  if (part.empty() || part.size() > maxLength) return false;
  return std::all_of(part.begin(), part.end(),
                     [](char c) { return isShortNameCharacter(static_cast<unsigned char>(c)); });
}

bool hasHighBytes(std::string_view name) {
  return std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 128; });
}

struct Basis {
  std::string name;
  std::string extension;
};

// Spaces, leading dots and every dot but the last go; other characters
// outside the 8.3 set become "_".
Basis basisOf(std::string_view hostName) {
  std::size_t start = hostName.find_first_not_of('.');
  std::string_view rest = start == std::string_view::npos ? std::string_view{} : hostName.substr(start);
  std::size_t lastDot = rest.rfind('.');
  auto convert = [](std::string_view part) {
    std::string out;
    for (char c : part) {
      if (c == ' ' || c == '.') continue;
      unsigned char u = static_cast<unsigned char>(c);
      if (u >= 'a' && u <= 'z') u = static_cast<unsigned char>(u - 'a' + 'A');
      out.push_back(isShortNameCharacter(u) ? static_cast<char>(u) : '_');
    }
    return out;
  };
  Basis basis;
  if (lastDot == std::string_view::npos) {
    basis.name = convert(rest);
  } else {
    basis.name = convert(rest.substr(0, lastDot));
    basis.extension = convert(rest.substr(lastDot + 1)).substr(0, 3);
  }
  if (basis.name.empty()) basis.name = "_";
  return basis;
}

std::string withTail(const Basis& basis, int number) {
  std::string tail = "~" + std::to_string(number);
  std::string name = basis.name.substr(0, 8 - tail.size()) + tail;
  return basis.extension.empty() ? name : name + "." + basis.extension;
}

}  // namespace

bool isShortNameCharacter(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  static constexpr std::string_view punctuation = "!#$%&'()-@^_`{}~";
  return punctuation.find(static_cast<char>(c)) != std::string_view::npos;
}

bool isShortName(std::string_view name) {
  std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return isUpperShortPart(name, 8);
  return isUpperShortPart(name.substr(0, dot), 8) && isUpperShortPart(name.substr(dot + 1), 3);
}

std::string upperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::vector<std::string> shortNamesFor(const std::vector<std::string>& hostNames) {
  std::vector<std::size_t> order(hostNames.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return hostNames[a] < hostNames[b]; });

  // The names taken are views of the results, which stay in place.
  std::vector<std::string> result(hostNames.size());
  std::unordered_set<std::string_view> taken;
  taken.reserve(hostNames.size() * 2);
  // Names that already are 8.3 keep them; then upper-cased forms in byte
  // order; then numeric tails, so a literal name never loses to a tail.
  for (std::size_t i : order)
    if (isShortName(hostNames[i])) taken.insert(result[i] = hostNames[i]);
  for (std::size_t i : order) {
    if (!result[i].empty() || hasHighBytes(hostNames[i])) continue;
    std::string upper = upperAscii(hostNames[i]);
    if (isShortName(upper) && !taken.count(upper)) taken.insert(result[i] = std::move(upper));
  }
  // Bases that share their first six characters and extension produce the
  // same candidates; numbers below the next free one stay taken, so each
  // search starts there and a crowded directory stays linear.
  std::unordered_map<std::string, int> nextNumber;
  for (std::size_t i : order) {
    if (!result[i].empty()) continue;
    Basis basis = basisOf(hostNames[i]);
    int& number = nextNumber.try_emplace(basis.name.substr(0, 6) + "." + basis.extension, 1).first->second;
    for (; result[i].empty(); ++number) {
      std::string candidate = withTail(basis, number);
      if (!taken.count(candidate)) taken.insert(result[i] = std::move(candidate));
    }
  }
  return result;
}

}  // namespace catlabel
