#pragma once
// The label sheet of the label placer, chosen by name from the templates
// (--sheet for a print run, sheet in catlabel.conf for the full screen), and
// the list that --list-sheets shows.
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/label_template_file.h"

namespace catlabel {

struct Program;

// The template folders of sheet-templates in catlabel.conf, or the system's.
std::vector<std::string> labelTemplateFolders(const Program& program);

// Sets program.labels.templateSheet to the named sheet. An empty name, and
// 5196 and 5197 (Avery's or alone), are the built-in Avery sheets, printed
// with their own commands. Returns why the name cannot be used (no such
// sheet, too many positions, a page the printer cannot select), or nothing.
std::string chooseLabelSheet(Program& program, std::string_view name);

// Whether the run's port can print the chosen sheet: a template sheet needs
// a port that renders pages (pdf: or cups:); why not, or nothing.
std::string templateSheetPortProblem(const Program& program);

// The lines of --list-sheets: one per sheet whose name or description holds
// the pattern, "NAME  DESCRIPTION: SUMMARY".
std::vector<std::string> sheetListLines(const std::vector<LabelTemplate>& sheets, std::string_view pattern);

}  // namespace catlabel
