#pragma once
// The key under which a disk's record is kept: the same disk catalogued
// again has the same key, and two different disks never share one.
#include <string>

#include "platform/volume/volume_info.h"

namespace catlabel {

// "fat:SERIAL:LABEL", "iso:VOLUME ID:CREATED" or "host:UUID:PATH". A volume
// that has none of its own marks (a FAT volume without serial number or
// label, an ISO without id or date) is known by where it was read from.
std::string diskIdentityKey(const VolumeIdentity& identity);

}  // namespace catlabel
