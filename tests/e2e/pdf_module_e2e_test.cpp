// The renderer of the pdf: ports is a module of its own: the built program
// needs none of cairo's libraries, the module shows nothing but its entry
// point, and an installed program loads it from its library folder only,
// refusing a pdf: port with status 2 when the module there is missing or
// broken, whatever LD_LIBRARY_PATH and the current folder hold.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "pdf/pdf_capture.h"
#include "pdf/pdf_module.h"
#include "support/host_files.h"
#include "support/shell_commands.h"
#include "support/small_tmpfs.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

namespace fs = std::filesystem;
using testing::outputOf;
using testing::shellQuoted;

const fs::path buildFolder = fs::path(CATLABEL_BINARY).parent_path();

// The libraries that a file's dynamic section names as NEEDED.
std::vector<std::string> neededLibraries(const std::string& file) {
  const std::string section = outputOf(".", "readelf -d " + shellQuoted(file));
  std::vector<std::string> names;
  const std::regex needed(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])");
  for (std::sregex_iterator it(section.begin(), section.end(), needed), end; it != end; ++it)
    names.push_back((*it)[1]);
  return names;
}

bool isOfCairo(const std::string& library) {
  return std::regex_search(library, std::regex("^lib(cairo|fontconfig|freetype|pixman|X11|xcb)"));
}

TEST(PdfModuleEndToEnd, OnlyTheModuleNeedsCairosLibraries) {
  const std::vector<std::string> program = neededLibraries(CATLABEL_BINARY);
  ASSERT_NE(std::find(program.begin(), program.end(), "libc.so.6"), program.end()) << "readelf gave nothing";
  for (const std::string& library : program) EXPECT_FALSE(isOfCairo(library)) << library;

  const std::vector<std::string> module = neededLibraries(CATLABEL_PDF_MODULE);
  EXPECT_NE(std::find(module.begin(), module.end(), "libcairo.so.2"), module.end());
  // The program's own code in the module is hidden, so that none of it takes
  // the place of the program's copy.
  const std::string exported = outputOf(".", "nm -D --defined-only " + shellQuoted(CATLABEL_PDF_MODULE));
  std::vector<std::string> ours;
  const std::regex symbol(R"(\S*catlabel\S*)");
  for (std::sregex_iterator it(exported.begin(), exported.end(), symbol), end; it != end; ++it)
    ours.push_back(it->str());
  EXPECT_EQ(ours, std::vector<std::string>{pdf::pdfModuleEntry});
}

struct Finished {
  int status = -1;
  std::string errors;
};

// A print run of one small folder to a pdf: port on LPT1, no terminal.
Finished printToPdf(const fs::path& program, const fs::path& folder, const fs::path& pdf,
                    const std::string& environment = {}, const fs::path& workingFolder = ".") {
  const fs::path source = folder / "SOURCE", errors = folder / "errors";
  testing::writeHostFile(source / "README.TXT", "hello");
  const std::string command = "cd " + shellQuoted(workingFolder) + " && " + environment + " " +
                              shellQuoted(program) + " --print --home " + shellQuoted(folder / "HOME") +
                              " --port LPT1=pdf:" + shellQuoted(pdf) + " " + shellQuoted(source) +
                              " </dev/null >/dev/null 2>" + shellQuoted(errors);
  const int result = std::system(command.c_str());
  return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, testing::readHostFile(errors)};
}

// The program installed with cmake --install into a folder of its own; each
// case then puts its module in place or takes it away.
TEST(PdfModuleEndToEnd, TheInstalledProgramLoadsItsModuleFromItsLibraryFolderOnly) {
  testing::TempDir dir;
  const fs::path root = dir.path(), prefix = root / "prefix";
  ASSERT_EQ(std::system((shellQuoted(CATLABEL_CMAKE) + " --install " + shellQuoted(buildFolder) + " --prefix " +
                         shellQuoted(prefix) + " >/dev/null")
                            .c_str()),
            0);
  const fs::path program = prefix / "bin" / "catlabel";
  fs::path installed;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix))
    if (entry.path().filename() == fs::path(CATLABEL_PDF_MODULE).filename()) installed = entry.path();
  ASSERT_FALSE(installed.empty()) << "no module installed";
  EXPECT_EQ(installed.parent_path().filename(), "catlabel");
  const fs::path beside = program.parent_path() / installed.filename();
  const fs::path pdf = root / "labels.pdf";
  // The build's own module is in the current folder and on LD_LIBRARY_PATH,
  // where it would be found if a search path counted.
  const std::string searchPaths = "LD_LIBRARY_PATH=" + shellQuoted(buildFolder);

  struct Case {
    const char* name;
    std::function<void()> arrange;
    int status;
    std::string errors;  // a part of standard error; empty: none at all
  };
  const Case cases[] = {
      {"installed", [] {}, 0, ""},
      {"missing", [&] { fs::remove(installed); }, 2,
       "catlabel: the PDF module of the pdf: ports is missing: it is neither " + beside.string() + " nor " +
           installed.string() + "\n"},
      {"not a library", [&] { testing::writeHostFile(installed, std::string(4096, 'x')); }, 2,
       "catlabel: the PDF module of the pdf: ports, " + installed.string() + ", cannot be loaded: " +
           installed.string()},
      {"a library without the entry point",
       [&] { fs::copy_file(CATLABEL_NOT_A_PDF_MODULE, installed, fs::copy_options::overwrite_existing); }, 2,
       ", cannot be loaded: " + installed.string() + ": undefined symbol: " + pdf::pdfModuleEntry},
  };
  for (const Case& c : cases) {
    c.arrange();
    fs::remove(pdf);
    const Finished finished = printToPdf(program, root, pdf, searchPaths, buildFolder);
    EXPECT_EQ(finished.status, c.status) << c.name << "\n" << finished.errors;
    if (c.errors.empty()) {
      EXPECT_EQ(finished.errors, "") << c.name;
    } else {
      EXPECT_NE(finished.errors.find(c.errors), std::string::npos) << c.name << "\n" << finished.errors;
    }
    if (c.status == 0) {
      EXPECT_EQ(pdf::testing::pdfPageCount(testing::readHostFile(pdf)), 1) << c.name;
    } else {
      EXPECT_FALSE(fs::exists(pdf)) << c.name;
    }
  }
}

// The writes of the module's renderer to a full disk fail; the program
// reports it as the printer's fault, and nothing half-written is left.
TEST(PdfModuleEndToEnd, AFullDiskUnderTheModuleIsThePrintersFault) {
  testing::SmallTmpfs disk("256k");
  if (!disk.unavailable().empty()) GTEST_SKIP() << disk.unavailable();
  testing::TempDir dir;
  const fs::path pdf = fs::path(disk.path()) / "labels.pdf";
  ASSERT_EQ(printToPdf(CATLABEL_BINARY, dir.path(), pdf).status, 0);
  const std::string whole = testing::readHostFile(pdf);
  EXPECT_EQ(pdf::testing::pdfPageCount(whole), 1);
  fs::remove(pdf);
  disk.fillLeaving(4096);
  const Finished full = printToPdf(CATLABEL_BINARY, dir.path(), pdf);
  EXPECT_EQ(full.status, 1);
  EXPECT_NE(full.errors.find("is out of paper"), std::string::npos) << full.errors;
  EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
}  // namespace catlabel::e2e
