#pragma once
// libxml2, loaded the first time label sheet templates are read: most runs
// read none, and mapping it with ICU and the compressors it needs was a good
// part of the program's start.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>

namespace catlabel {

struct XmlLibrary {
  decltype(&::xmlReadFile) readFile = nullptr;
  decltype(&::xmlFreeDoc) freeDoc = nullptr;
  decltype(&::xmlDocGetRootElement) docGetRootElement = nullptr;
  decltype(&::xmlGetProp) getProp = nullptr;
  xmlFreeFunc* free = nullptr;  // the library's own deallocator, a variable
  // Empty when loaded; otherwise why not, and no function may be called.
  std::string failure;
};

// The library of that file name. Never unloaded.
XmlLibrary loadXmlLibrary(const char* soname);
// libxml2 itself, loaded once.
const XmlLibrary& xmlLibrary();

}  // namespace catlabel
