#include "platform/volume/short_names.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace catlabel {

namespace {

unsigned char upperAsciiByte(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// A part of an 8.3 name as it stands, or once its letters are upper-cased.
template <bool upperCased>
bool isShortPart(std::string_view part, std::size_t maxLength) {
  if (part.empty() || part.size() > maxLength) return false;
  return std::all_of(part.begin(), part.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return isShortNameCharacter(upperCased ? upperAsciiByte(byte) : byte);
  });
}

template <bool upperCased>
bool isShortForm(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return isShortPart<upperCased>(name, 8);
  return isShortPart<upperCased>(name.substr(0, dot), 8) && isShortPart<upperCased>(name.substr(dot + 1), 3);
}

// The names given out so far in one directory. Most directories are small,
// and a short list is searched faster than a hash is built.
class TakenNames {
 public:
  bool contains(std::string_view name) const {
    return hashed_ ? set_.count(name) != 0 : std::find(list_.begin(), list_.end(), name) != list_.end();
  }
  void add(std::string_view name) {
    if (!hashed_ && list_.size() < listLimit) {
      list_.push_back(name);
      return;
    }
    if (!hashed_) set_.insert(list_.begin(), list_.end());
    hashed_ = true;
    set_.insert(name);
  }

 private:
  static constexpr std::size_t listLimit = 32;
  std::vector<std::string_view> list_;
  std::unordered_set<std::string_view> set_;
  bool hashed_ = false;
};

bool hasHighBytes(std::string_view name) {
  return std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 128; });
}

// Of the name, no tail keeps more than its first eight characters.
struct Basis {
  std::string name;       // at most 8 characters
  std::string extension;  // at most 3
};

// Spaces, leading dots and every dot but the last go; other characters
// outside the 8.3 set become "_".
Basis basisOf(std::string_view hostName) {
  std::size_t start = hostName.find_first_not_of('.');
  std::string_view rest = start == std::string_view::npos ? std::string_view{} : hostName.substr(start);
  std::size_t lastDot = rest.rfind('.');
  auto convert = [](std::string_view part, std::size_t limit) {
    std::string out;
    for (char c : part) {
      if (out.size() == limit) break;
      if (c == ' ' || c == '.') continue;
      unsigned char u = static_cast<unsigned char>(c);
      if (u >= 'a' && u <= 'z') u = static_cast<unsigned char>(u - 'a' + 'A');
      out.push_back(isShortNameCharacter(u) ? static_cast<char>(u) : '_');
    }
    return out;
  };
  Basis basis;
  if (lastDot == std::string_view::npos) {
    basis.name = convert(rest, 8);
  } else {
    basis.name = convert(rest.substr(0, lastDot), 8);
    basis.extension = convert(rest.substr(lastDot + 1), 3);
  }
  if (basis.name.empty()) basis.name = "_";
  return basis;
}

std::string withTail(const Basis& basis, int number) {
  char tail[16];
  tail[0] = '~';
  const std::size_t tailLength =
      static_cast<std::size_t>(std::to_chars(tail + 1, tail + sizeof tail, number).ptr - tail);
  std::string name(basis.name.substr(0, tailLength < 8 ? 8 - tailLength : 0));
  name.append(tail, tailLength);
  if (!basis.extension.empty()) {
    name += '.';
    name += basis.extension;
  }
  return name;
}

bool hasTilde(std::string_view name) { return name.find('~') != std::string_view::npos; }

}  // namespace

namespace {

// Looked up for every byte of every name the walk reads.
constexpr std::array<bool, 256> shortNameCharacters = [] {
  std::array<bool, 256> table{};
  for (int c = 'A'; c <= 'Z'; ++c) table[static_cast<std::size_t>(c)] = true;
  for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = true;
  for (char c : std::string_view("!#$%&'()-@^_`{}~")) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

}  // namespace

bool isShortNameCharacter(unsigned char c) { return shortNameCharacters[c]; }

bool isShortName(std::string_view name) { return isShortForm<false>(name); }

bool sameUpperCased(std::string_view hostName, std::string_view upperName) {
  return hostName.size() == upperName.size() &&
         std::equal(hostName.begin(), hostName.end(), upperName.begin(), [](char host, char upper) {
           return upperAsciiByte(static_cast<unsigned char>(host)) == static_cast<unsigned char>(upper);
         });
}

std::vector<std::string> shortNamesFor(const std::vector<std::string>& hostNames) {
  return shortNamesFor(std::vector<std::string_view>(hostNames.begin(), hostNames.end()));
}

std::vector<std::string> shortNamesFor(const std::vector<std::string_view>& hostNames) {
  // Names that already are 8.3 keep them: no two of them can be the same.
  std::vector<std::string> result(hostNames.size());
  std::vector<std::size_t> others;
  for (std::size_t i = 0; i < hostNames.size(); ++i) {
    if (isShortName(hostNames[i]))
      result[i] = hostNames[i];
    else
      others.push_back(i);
  }
  if (others.empty()) return result;
  // The others take upper-cased forms in byte order, then numeric tails, so
  // a literal name never loses to a tail. The names taken are views of the
  // results, which stay in place. Every tail holds a "~", so only the names
  // that hold one are kept for the tails to be checked against; all of them
  // are gathered only when an upper-cased form has to be checked.
  std::sort(others.begin(), others.end(), [&](std::size_t a, std::size_t b) { return hostNames[a] < hostNames[b]; });
  TakenNames tailed;
  for (const std::string& name : result)
    if (!name.empty() && hasTilde(name)) tailed.add(name);
  std::optional<TakenNames> taken;
  for (std::size_t i : others) {
    if (hasHighBytes(hostNames[i]) || !isShortForm<true>(hostNames[i])) continue;
    if (!taken) {
      taken.emplace();
      for (const std::string& name : result)
        if (!name.empty()) taken->add(name);
    }
    std::string upper = upperAscii(hostNames[i]);
    if (taken->contains(upper)) continue;
    result[i] = std::move(upper);
    taken->add(result[i]);
    if (hasTilde(result[i])) tailed.add(result[i]);
  }
  // Bases that share their first six characters and extension produce the
  // same candidates; numbers below the next free one stay taken, so each
  // search starts there and a crowded directory stays linear.
  std::unordered_map<std::string, int> nextNumber;
  for (std::size_t i : others) {
    if (!result[i].empty()) continue;
    Basis basis = basisOf(hostNames[i]);
    int& number = nextNumber.try_emplace(basis.name.substr(0, 6) + "." + basis.extension, 1).first->second;
    for (; result[i].empty(); ++number) {
      std::string candidate = withTail(basis, number);
      if (!tailed.contains(candidate)) tailed.add(result[i] = std::move(candidate));
    }
  }
  return result;
}

namespace {

// The first character and the extension of the short name a host name
// takes or tries: its own as an 8.3 name, upper-cased or as a basis with a
// tail alike; two names that differ in either never meet.
struct ShortNameKey {
  char first = 0;
  std::string extension;
  bool operator==(const ShortNameKey&) const = default;
};

ShortNameKey keyOf(std::string_view hostName) {
  if (!hasHighBytes(hostName) && isShortForm<true>(hostName)) {
    const std::size_t dot = hostName.find('.');
    return {static_cast<char>(upperAsciiByte(static_cast<unsigned char>(hostName[0]))),
            dot == std::string_view::npos ? std::string{} : upperAscii(hostName.substr(dot + 1))};
  }
  Basis basis = basisOf(hostName);
  return {basis.name[0], std::move(basis.extension)};
}

}  // namespace

std::string shortNameAmong(std::string_view hostName, const std::vector<std::string_view>& hostNames) {
  if (isShortName(hostName)) return std::string(hostName);
  // From a million names of one key on, a tail fills all eight characters
  // and names of every key can meet.
  if (hostNames.size() >= 1000000) {
    const auto at = std::find(hostNames.begin(), hostNames.end(), hostName) - hostNames.begin();
    return shortNamesFor(hostNames)[static_cast<std::size_t>(at)];
  }
  const ShortNameKey key = keyOf(hostName);
  std::vector<std::string_view> meeting;
  std::size_t at = 0;
  for (std::string_view name : hostNames) {
    if (name == hostName) at = meeting.size();
    if (name == hostName || keyOf(name) == key) meeting.push_back(name);
  }
  return shortNamesFor(meeting)[at];
}

}  // namespace catlabel
