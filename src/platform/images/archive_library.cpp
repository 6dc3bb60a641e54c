/*
 * Binds the libarchive functions at run time and hands them out as one table of function pointers.
 * One macro list names the functions and is expanded twice: first to look up each symbol, then, if
 * a lookup failed, to point each entry at a stub that fails. The first call of archiveLibrary()
 * does this work, and later calls return the same table.
 */
#include "platform/images/archive_library.h"

#include <dlfcn.h>

#include <type_traits>

#include "platform/io/library_symbols.h"

namespace catlabel {

namespace {

// The soname of every libarchive 3.
constexpr const char* libraryName = "libarchive.so.13";

template <typename>
struct Failing;
template <typename Result, typename... Arguments>
struct Failing<Result (*)(Arguments...)> {
  // Signed results, such as status codes and byte counts, become ARCHIVE_FATAL; pointers become
  // null and unsigned values 0.
  static Result call(Arguments...) {
    if constexpr (std::is_integral_v<Result> && std::is_signed_v<Result>)
      return ARCHIVE_FATAL;
    else
      return Result{};
  }
};

template <typename Function>
void fail(Function& function) {
  function = &Failing<Function>::call;
}

// Each name serves as a field of ArchiveLibrary and, prefixed with archive_, as the symbol to look
// up. A field left out here would stay null.
#define CATLABEL_ARCHIVE_FUNCTIONS(X)                                                                             \
  X(read_new) X(read_free) X(read_next_header) X(read_data) X(read_open1) X(read_open_filename)                    \
  X(read_set_callback_data) X(read_set_read_callback) X(read_set_seek_callback) X(read_set_skip_callback)          \
  X(read_support_filter_all) X(read_support_filter_gzip) X(read_support_filter_xz) X(read_support_format_7zip)     \
  X(read_support_format_cab) X(read_support_format_rar) X(read_support_format_rar5) X(read_support_format_raw)     \
  X(read_support_format_tar) X(read_support_format_zip) X(entry_filetype) X(entry_mtime) X(entry_mtime_is_set)   \
  X(entry_pathname) X(entry_pathname_utf8) X(entry_size) X(entry_size_is_set)

ArchiveLibrary load() {
  ArchiveLibrary library{};
  // Never closed: handles may be open until the program ends.
  void* handle = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
  bool complete = true;
// bindSymbol stands left of && so that it still runs after an earlier failure.
#define CATLABEL_BIND(name) complete = bindSymbol(handle, "archive_" #name, library.name) && complete;
  CATLABEL_ARCHIVE_FUNCTIONS(CATLABEL_BIND)
#undef CATLABEL_BIND
  if (complete) return library;
// Functions that did bind are replaced too, so real handles never meet stubs.
#define CATLABEL_FAIL(name) fail(library.name);
  CATLABEL_ARCHIVE_FUNCTIONS(CATLABEL_FAIL)
#undef CATLABEL_FAIL
  return library;
}

}  // namespace

const ArchiveLibrary& archiveLibrary() {
  static const ArchiveLibrary library = load();
  return library;
}

}  // namespace catlabel
