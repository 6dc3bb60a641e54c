#pragma once
// The walk: each directory of the drive, depth first, each one read whole,
// sorted and printed before its sub-directories are visited in name order.
#include "catalog/catalog_disk.h"
#include "catalog/directory_listing.h"
#include "catalog/listing_output.h"

namespace catlabel {

struct Program;

// The current directory and every plain sub-directory below it, each printed
// through the output. Returns when the sub-tree is done or the run was
// stopped (RunStop::stopped). The walk keeps its path in a list, not on the
// call stack, so that a tree of any depth is walked.
void scanDirectory(Program& program, CatalogDisk& disk, ListingOutput& output);

// Prints one directory through the output: its head, its entries and its
// end. True when the run was stopped at the head or in the entries; a stop
// at the end is seen by the next head, or as the walk goes back up.
bool printDirectory(const Program& program, ListingOutput& output, const DirectoryListing& listing);

// The listing of the current directory, read once: its matching files in
// sort order, each archive followed by its members, and its sub-directories
// in name order. Adds the files to totalFiles.
DirectoryListing readDirectory(Program& program, CatalogDisk& disk);

}  // namespace catlabel
