#pragma once
// The file group: the directory as plain lines in the report file; any key
// stops the run.
#include "catalog/directory_listing.h"

namespace catlabel {

bool printFileDirectory(Program& program, CatalogDisk& disk, const DirectoryListing& listing);

}  // namespace catlabel
