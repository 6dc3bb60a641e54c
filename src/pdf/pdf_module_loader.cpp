// Loading the PDF module: only from the places fixed relative to the running
// executable, each by its absolute path, so that neither LD_LIBRARY_PATH nor
// the current folder can put other code into the program.
#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "pdf/pdf_module.h"

namespace catlabel::pdf {

namespace {

namespace fs = std::filesystem;

using Entry = const PdfModule* (*)();

[[noreturn]] void refuse(const std::string& why) {
  throw std::invalid_argument("the PDF module of the pdf: ports" + why);
}

fs::path programFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) refuse(" cannot be found: the program's own folder is unknown: " + error.message());
  return program.parent_path();
}

const PdfModule& load() {
  const fs::path folder = programFolder();
  // Beside the program in the build tree; in its library folder once installed.
  const fs::path places[] = {folder / CATLABEL_PDF_MODULE_NAME,
                             (folder / CATLABEL_PDF_MODULE_INSTALL_DIR / CATLABEL_PDF_MODULE_NAME).lexically_normal()};
  for (const fs::path& place : places) {
    std::error_code error;
    if (!fs::exists(place, error)) continue;
    // Never closed: the renderer's caches live until the program ends.
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = module ? reinterpret_cast<Entry>(dlsym(module, pdfModuleEntry)) : nullptr;
    if (entry == nullptr) {
      const char* why = dlerror();
      refuse(", " + place.string() + ", cannot be loaded: " + (why ? why : "it has no entry point"));
    }
    return *entry();
  }
  refuse(" is missing: it is neither " + places[0].string() + " nor " + places[1].string());
}

}  // namespace

namespace {
const PdfModule* loadedModule = nullptr;
}  // namespace

const PdfModule& loadPdfModule() {
  static const PdfModule& module = load();
  loadedModule = &module;
  return module;
}

const PdfModule* loadedPdfModule() { return loadedModule; }

}  // namespace catlabel::pdf
