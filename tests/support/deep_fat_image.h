#pragma once
// A FAT16 volume that holds one chain of nested folders, written byte by
// byte: no tool makes tens of thousands of levels in reasonable time. Each
// folder takes one 512-byte cluster.
#include <string>

namespace catlabel::testing {

// \D\D\...\D, depth folders deep, with an empty END.TXT in the deepest.
std::string deepFat16Image(int depth);

}  // namespace catlabel::testing
