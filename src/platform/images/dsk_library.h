#pragma once
// libdsk, loaded the first time a floppy archive (IMD, TeleDisk, CPCEMU DSK)
// is read: most runs read none, and mapping it and binding its symbols was
// a measurable part of the program's start.
#include <cstddef>  // libdsk.h uses size_t without it

#include <libdsk.h>

namespace catlabel {

struct DskLibrary {
  decltype(&::dsk_open) open;
  decltype(&::dsk_close) close;
  decltype(&::dsk_getgeom) getgeom;
  decltype(&::dsk_lread) lread;
};

// Loaded once. Where the library cannot be loaded, no driver can be found
// (DSK_ERR_NODRVR), so each floppy archive reads as an image that cannot be
// read rather than stopping the program.
const DskLibrary& dskLibrary();

}  // namespace catlabel
