#include "catalog_fixture.h"

#include "output/report_file_listing.h"
#include "output/screen_listing.h"

namespace catlabel::testing {

CatalogFixture::CatalogFixture() {
  program.run.driveText = "a:";
  program.run.driveLetter = 'A';
  program.settings.directorySpacing = false;
  program.console.setColour(7, 1);
  program.console.clearScreen();
}

void CatalogFixture::fileRun() {
  program.run.modeText = "FILE";
  output = std::make_unique<ReportFileListing>(program, columns, questions);
}

void CatalogFixture::screenRun(int screenLines) {
  program.run.modeText = "SCREEN";
  program.run.listWidth = 50;
  program.run.screenLines = screenLines;
  output = std::make_unique<ScreenListing>(program, questions);
}

void CatalogFixture::keyAtPoll(int poll, const Key& key) {
  if (poll > 1) console.scriptPause((poll - 1.5) / Console::ticksPerSecond);
  console.script(key);
}

std::vector<std::string> CatalogFixture::fileLines() const {
  std::vector<std::string> lines;
  const std::string& bytes = report.bytes();
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

std::string fileEntryLine(const std::string& nameText, const std::string& size, const std::string& date,
                          const std::string& time) {
  return "    " + nameText + std::string(10 - size.size(), ' ') + size + "  " + date + "  " + time;
}

}  // namespace catlabel::testing
