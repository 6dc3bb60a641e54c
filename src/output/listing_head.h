#pragma once
// The values of the head of a listing: the centred title, the volume line
// and the disk's total and free space.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/catalog_settings.h"
#include "core/number_format.h"
#include "core/run_values.h"
#include "platform/volume/file_info.h"

namespace catlabel {

inline constexpr std::string_view volumeIdText = "Volume ID is ";

struct DiskTotals {
  std::uint64_t totalBytes = 0;
  std::uint64_t freeBytes = 0;
  bool operator==(const DiskTotals&) const = default;
};

// Clusters times sectors per cluster times bytes per sector, in 64 bits.
DiskTotals diskTotals(const FreeSpace& space);

// A byte count as a figure for a picture.
long long byteFigure(std::uint64_t bytes);

// titleText, titleTab and titlePresent for the run's listWidth. A control
// byte in the title is written "_": at a printer it would be a command.
void setTitleValues(RunValues& run, std::string_view title);

// "Volume ID is " and the label without its trailing blanks (control bytes
// as "_"); empty without one.
std::string volumeTextFor(std::string_view label);

// Whether the head of a framed listing draws a separator under its title and
// volume line: asked for, with a title or a volume, and with the free space
// or the date at the top to separate them from.
bool titleUnderlined(const CatalogSettings& settings, const RunValues& run);

// The total through the first picture, then the free space through the second.
std::string freeSpaceLine(const RunValues& run, std::string_view totalPicture, std::string_view freePicture,
                          PictureFormat format = formatUsing);

}  // namespace catlabel
