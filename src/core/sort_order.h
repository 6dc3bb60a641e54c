#pragma once
// The order of a listing's files: the "Sort Files by" and "Sort Direction"
// parameters, numbered as CATLABEL.PRM stores them.
namespace catlabel {

enum class SortKey { name = 1, extension = 2, date = 3, size = 4, noSort = 5 };

enum class SortDirection { ascending = 0, descending = 1 };

}  // namespace catlabel
