#include "platform/io/typed_host_path.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/io/host_paths.h"

namespace catlabel {
namespace {

// Which typed names are host paths, and the file each one stands for.
TEST(TypedHostPath, TakesRootedHomeAndSlashedRelativeNamesAndLeavesDriveNames) {
  const char* savedHome = std::getenv("HOME");
  const std::string home = savedHome ? savedHome : "";
  setenv("HOME", "/home/ann", 1);
  const std::string start = hostWorkingDirectory();
  const struct {
    const char* typed;
    std::optional<std::string> path;
  } cases[] = {
      {"/tmp/disks.txt", "/tmp/disks.txt"},
      {"~/disks.txt", "/home/ann/disks.txt"},
      {"~", "/home/ann"},
      {"lists/disks.txt", start + "/lists/disks.txt"},
      {"./disks.txt", start + "/./disks.txt"},
      {"LIST.TXT", std::nullopt},         // the start drive's root, as ever
      {"A:LIST.TXT", std::nullopt},
      {"C:\\DISKS\\LIST", std::nullopt},
      {"A:/LIST.TXT", std::nullopt},      // a drive name with a slash is still a drive name
      {"DISKS\\SUB/LIST", std::nullopt},
      {"~LIST.TXT", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(typedHostPath(c.typed), c.path) << c.typed;
  if (savedHome)
    setenv("HOME", home.c_str(), 1);
  else
    unsetenv("HOME");
}

}  // namespace
}  // namespace catlabel
