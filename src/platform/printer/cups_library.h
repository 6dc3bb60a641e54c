#pragma once
// libcups, loaded the first time a job asks CUPS anything, so that a run
// that prints nowhere near CUPS maps none of it and of the two dozen
// libraries it brings (GnuTLS, Kerberos, Avahi, D-Bus). The system's
// libcups.so.2 is found as the dynamic linker would find a linked one.
#include <cups/cups.h>

#include <string>

namespace catlabel {

struct CupsLibrary {
  decltype(&::cupsGetNamedDest) getNamedDest;
  decltype(&::cupsFreeDests) freeDests;
  decltype(&::cupsGetOption) getOption;
  decltype(&::cupsCreateJob) createJob;
  decltype(&::cupsStartDocument) startDocument;
  decltype(&::cupsWriteRequestData) writeRequestData;
  decltype(&::cupsFinishDocument) finishDocument;
  decltype(&::cupsCancelJob2) cancelJob;
  decltype(&::cupsLastErrorString) lastErrorString;
  decltype(&::cupsServer) server;
  decltype(&::ippPort) port;
  decltype(&::cupsEncryption) encryption;
  decltype(&::httpConnect2) connect;
  decltype(&::httpClose) close;
};

// The library, or nothing when it cannot be loaded; `why` then says so.
const CupsLibrary* cupsLibrary(std::string& why);

}  // namespace catlabel
