#pragma once
// The label sheet templates that label programs share (the XML files of
// Debian's glabels-data): each sheet's page, its labels' size and shape,
// and the grids they lie in. Lengths are in points, from the page's top left.
#include <string>
#include <vector>

namespace catlabel {

enum class LabelShape { rectangle, round, ellipse, cd };

// One grid of labels: `across` by `down`, the first at (x0, y0), the next
// one `dx` to the right and `dy` below.
struct LabelGridLayout {
  int across = 0, down = 0;
  double x0 = 0, y0 = 0, dx = 0, dy = 0;
};

struct LabelTemplate {
  std::string brand, part, description;
  std::string paper;  // the paper's id, such as "A4" or "US-Letter"
  double pageWidth = 0, pageHeight = 0;
  LabelShape shape = LabelShape::rectangle;
  double labelWidth = 0, labelHeight = 0, cornerRadius = 0;
  double holeRadius = 0;  // of a CD label
  std::vector<LabelGridLayout> layouts;
};

// The folders searched when none is given: where Debian's packages put them.
std::vector<std::string> defaultLabelTemplateFolders();

// Every template in the *-templates.xml files of the folders, the first
// folder's first; a part that names another as its equivalent takes that
// one's geometry. Files that are not well-formed, and templates without a
// page or a label, are left out, each with a line in `problems`.
std::vector<LabelTemplate> readLabelTemplates(const std::vector<std::string>& folders,
                                              std::vector<std::string>& problems);

}  // namespace catlabel
