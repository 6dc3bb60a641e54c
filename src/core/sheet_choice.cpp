#include "core/sheet_choice.h"

#include "base/paper_sizes.h"
#include "core/program.h"
#include "core/sheet_template.h"

namespace catlabel {

namespace {

bool isBuiltInSheet(std::string_view name) {
  for (std::string_view builtIn : {"", "5196", "5197", "avery 5196", "avery 5197"}) {
    if (name.size() != builtIn.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i)
      same = (name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i]) == builtIn[i];
    if (same) return true;
  }
  return false;
}

std::vector<std::string> splitFolders(const std::string& list) {
  std::vector<std::string> folders;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    if (end > start) folders.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

}  // namespace

std::vector<std::string> labelTemplateFolders(const Program& program) {
  if (program.extra.sheetTemplates.empty()) return defaultLabelTemplateFolders();
  return splitFolders(program.extra.sheetTemplates);
}

std::string chooseLabelSheet(Program& program, std::string_view name) {
  program.labels.templateSheet.reset();
  if (isBuiltInSheet(name)) return {};
  std::vector<std::string> problems;
  const std::vector<LabelTemplate> sheets = readLabelTemplates(labelTemplateFolders(program), problems);
  const LabelTemplate* found = findSheet(sheets, name);
  const std::string shown = printableAscii(name);
  if (!found) return "no label sheet is named '" + shown + "'; catlabel --list-sheets lists them";
  const int positions = positionCount(*found);
  if (positions > maxTemplatePositions)
    return "the sheet " + printableAscii(sheetName(*found)) + " has " + std::to_string(positions) +
           " labels; at most " + std::to_string(maxTemplatePositions) + " can be placed";
  if (!pclPaperOfSize(found->pageWidth, found->pageHeight))
    return "the sheet " + printableAscii(sheetName(*found)) + " is on a page (" + printableAscii(found->paper) +
           ") that a printer cannot be asked for";
  program.labels.templateSheet = *found;
  return {};
}

std::string templateSheetPortProblem(const Program& program) {
  if (!program.labels.templateSheet) return {};
  const int port = program.settings.printerPort;
  if (program.printerChannel.rendersPages(port)) return {};
  return "the sheet " + printableAscii(sheetName(*program.labels.templateSheet)) +
         " is printed through a pdf: or cups: port; " + portName(port) +
         " goes to the printer as it is, where only the Avery sheets 5196 and 5197 are placed";
}

std::vector<std::string> sheetListLines(const std::vector<LabelTemplate>& sheets, std::string_view pattern) {
  std::vector<std::string> lines;
  for (const LabelTemplate& sheet : sheets)
    if (sheetMatches(sheet, pattern))
      lines.push_back(printableAscii(sheetName(sheet)) + "  " + printableAscii(sheet.description) + ": " +
                      printableAscii(sheetSummary(sheet)));
  return lines;
}

}  // namespace catlabel
