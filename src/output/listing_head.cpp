#include "output/listing_head.h"

#include <algorithm>

#include "core/number_format.h"
#include "platform/io/control_bytes.h"
#include "platform/volume/drive_path.h"

namespace catlabel {

long long byteFigure(std::uint64_t bytes) { return static_cast<long long>(std::min<std::uint64_t>(bytes, INT64_MAX)); }

DiskTotals diskTotals(const FreeSpace& space) {
  const std::uint64_t clusterBytes = std::uint64_t{space.sectorsPerCluster} * space.bytesPerSector;
  return DiskTotals{space.totalClusters * clusterBytes, space.freeClusters * clusterBytes};
}

void setTitleValues(RunValues& run, std::string_view title) {
  const std::size_t room = static_cast<std::size_t>(std::max(run.listWidth - 2, 0));
  run.titleText = controlBytesReplaced(std::string(title.substr(0, std::min(room, title.size()))));
  const int length = static_cast<int>(run.titleText.size());
  run.titleTab = (run.listWidth - length + 1) / 2 + 1;
  run.titlePresent = run.titleText.empty() ? 0 : run.titleTab;
}

std::string volumeTextFor(std::string_view label) {
  const std::string trimmed(trimTrailingBlanks(label));
  return trimmed.empty() ? std::string() : std::string(volumeIdText) + controlBytesReplaced(trimmed);
}

bool titleUnderlined(const CatalogSettings& settings, const RunValues& run) {
  return settings.titleUnderline && (settings.totalSpaceAtTop || settings.dateTimeAtTop) &&
         (!run.titleText.empty() || !run.volumeText.empty());
}

std::string freeSpaceLine(const RunValues& run, std::string_view totalPicture, std::string_view freePicture,
                          PictureFormat format) {
  return format(byteFigure(run.totalBytes), totalPicture) + format(byteFigure(run.freeBytes), freePicture);
}

}  // namespace catlabel
