/*
 * Turns folders of XML label templates into a list of LabelTemplate values, with lengths converted
 * to points. The paper sizes of all the folders are gathered first, because a template's page is
 * looked up in them by id. Each template file is then parsed and its Template elements are read in
 * document order into one shared Reading, which collects the sheets, their index and the problems.
 * An equivalent is resolved against the sheets stored so far, so a part has to come after the one
 * it names.
 */
#include "platform/host/label_template_file.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/host/xml_library.h"

namespace catlabel {

namespace {

constexpr double pointsPerInch = 72.0;

using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// No network, no entities expanded, no messages on standard error: the
// files are data, and a damaged one is reported in the problems instead.
XmlDocument parse(const std::string& path) {
  const XmlLibrary& xml = xmlLibrary();
  // The deleter comes from the loaded library too. Nodes belong to the document, so no xmlNode
  // pointer may outlive the XmlDocument it came from.
  return {xml.readFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
          xml.freeDoc};
}

std::optional<std::string> attribute(xmlNode* node, const char* name) {
  // getProp hands over an allocated copy, which has to go back through the library's own
  // deallocator once the text is copied. A missing attribute is null, while an empty one gives an
  // empty string.
  xmlChar* value = xmlLibrary().getProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!value) return std::nullopt;
  std::string text(reinterpret_cast<const char*>(value));
  (*xmlLibrary().free)(value);
  return text;
}

bool named(xmlNode* node, std::string_view name) {
  // The type is tested first because the children of an element include the text between tags and
  // comments, which must not match.
  return node->type == XML_ELEMENT_NODE && name == reinterpret_cast<const char*>(node->name);
}

// "2.75in", "70mm", "1.2cm", "3pc", "12pt" or a bare number of points.
std::optional<double> length(const std::string& text) {
  // strtod leaves `end` at the first character after the number, and the rest must be exactly a
  // unit: "70mm" gives 70 * 72 / 25.4, about 198.4 points, while "70 mm" has the unit " mm" and is
  // refused.
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return std::nullopt;
  const std::string_view unit(end);
  if (unit.empty() || unit == "pt") return value;
  if (unit == "in") return value * pointsPerInch;
  if (unit == "mm") return value * pointsPerInch / 25.4;
  if (unit == "cm") return value * pointsPerInch / 2.54;
  if (unit == "pc") return value * 12;
  return std::nullopt;
}

std::optional<double> lengthOf(xmlNode* node, const char* name) {
  const std::optional<std::string> text = attribute(node, name);
  return text ? length(*text) : std::nullopt;
}

// An attribute that is missing and one that is no length both give `otherwise`.
double lengthOr(xmlNode* node, const char* name, double otherwise) {
  return lengthOf(node, name).value_or(otherwise);
}

std::optional<LabelGridLayout> layoutOf(xmlNode* node) {
  const std::optional<std::string> across = attribute(node, "nx"), down = attribute(node, "ny");
  if (!across || !down) return std::nullopt;
  LabelGridLayout layout;
  // atoi gives 0 for text without a leading number, so the test below also refuses a count that is
  // not numeric.
  layout.across = std::atoi(across->c_str());
  layout.down = std::atoi(down->c_str());
  if (layout.across < 1 || layout.down < 1) return std::nullopt;
  layout.x0 = lengthOr(node, "x0", 0);
  layout.y0 = lengthOr(node, "y0", 0);
  layout.dx = lengthOr(node, "dx", 0);
  layout.dy = lengthOr(node, "dy", 0);
  return layout;
}

// The first label element's shape and size; false when it has none.
bool readLabel(xmlNode* label, LabelTemplate& sheet) {
  if (named(label, "Label-rectangle")) {
    sheet.shape = LabelShape::rectangle;
    sheet.labelWidth = lengthOr(label, "width", 0);
    sheet.labelHeight = lengthOr(label, "height", 0);
    sheet.cornerRadius = lengthOr(label, "round", 0);
  } else if (named(label, "Label-ellipse")) {
    sheet.shape = LabelShape::ellipse;
    sheet.labelWidth = lengthOr(label, "width", 0);
    sheet.labelHeight = lengthOr(label, "height", 0);
  } else if (named(label, "Label-round") || named(label, "Label-cd")) {
    sheet.shape = named(label, "Label-cd") ? LabelShape::cd : LabelShape::round;
    // A radius of 1in gives a diameter of 144 points, which is also the width and height unless
    // the element names its own, and a corner radius of 72.
    const double diameter = 2 * lengthOr(label, "radius", 0);
    // A business-card CD is clipped to a width and a height.
    sheet.labelWidth = lengthOr(label, "width", diameter);
    sheet.labelHeight = lengthOr(label, "height", diameter);
    sheet.cornerRadius = diameter / 2;
    sheet.holeRadius = lengthOr(label, "hole", 0);
  } else {
    return false;
  }
  for (xmlNode* child = label->children; child; child = child->next)
    if (named(child, "Layout"))
      if (const std::optional<LabelGridLayout> layout = layoutOf(child)) sheet.layouts.push_back(*layout);
  // A label without a positive size or without a usable grid counts as not read.
  return sheet.labelWidth > 0 && sheet.labelHeight > 0 && !sheet.layouts.empty();
}

struct PaperSizes {
  std::map<std::string, std::pair<double, double>> byId;
};

void readPaperSizes(const std::string& path, PaperSizes& sizes) {
  const XmlDocument document = parse(path);
  if (!document) return;
  // These are the root's direct children; a Paper-size nested deeper is not seen.
  for (xmlNode* node = xmlLibrary().docGetRootElement(document.get())->children; node; node = node->next) {
    if (!named(node, "Paper-size")) continue;
    const std::optional<std::string> id = attribute(node, "id");
    const std::optional<double> width = lengthOf(node, "width"), height = lengthOf(node, "height");
    // emplace keeps the size already stored for an id, so the earlier folder's stands.
    if (id && width && height) sizes.byId.emplace(*id, std::make_pair(*width, *height));
  }
}

// The page of a template: a known paper, or "Other" with its own size.
bool readPage(xmlNode* node, const PaperSizes& sizes, LabelTemplate& sheet) {
  // A known paper id takes precedence over a width and height on the template itself.
  const auto known = sizes.byId.find(sheet.paper);
  if (known != sizes.byId.end()) {
    std::tie(sheet.pageWidth, sheet.pageHeight) = known->second;
  } else {
    sheet.pageWidth = lengthOr(node, "width", 0);
    sheet.pageHeight = lengthOr(node, "height", 0);
  }
  return sheet.pageWidth > 0 && sheet.pageHeight > 0;
}

// Borrows the caller's sizes, sheets and problems, which must outlive it.
struct Reading {
  const PaperSizes& sizes;
  std::vector<LabelTemplate>& sheets;
  std::vector<std::string>& problems;
  // Indexes stay valid as sheets are appended, where pointers would not once the vector
  // reallocates.
  std::map<std::string, std::size_t> byBrandPart;  // the sheets' indexes
};

// The line break keeps brand "A" with part "BC" apart from brand "AB" with part "C". The
// equivalent lookup in readTemplate builds its key the same way, so both must change together.
std::string brandPart(const LabelTemplate& sheet) { return sheet.brand + '\n' + sheet.part; }

void readTemplate(xmlNode* node, const std::string& file, Reading& reading) {
  LabelTemplate sheet;
  sheet.brand = attribute(node, "brand").value_or("");
  sheet.part = attribute(node, "part").value_or("");
  if (sheet.part.empty()) return;
  if (const std::optional<std::string> equivalent = attribute(node, "equiv")) {
    const auto found = reading.byBrandPart.find(sheet.brand + '\n' + *equivalent);
    if (found == reading.byBrandPart.end()) {
      reading.problems.push_back(file + ": " + sheet.brand + " " + sheet.part + " names an unknown equivalent");
      return;
    }
    // The equivalent's description, paper and page come along with its geometry; the part alone is
    // replaced. An equivalent is looked up within the same brand.
    LabelTemplate copy = reading.sheets[found->second];
    copy.part = sheet.part;
    sheet = std::move(copy);
  } else {
    sheet.description = attribute(node, "_description").value_or(attribute(node, "description").value_or(""));
    sheet.paper = attribute(node, "size").value_or("");
    bool labelRead = false;
    // Children that are not labels return false and are passed over; the loop ends at the first
    // label read in full.
    for (xmlNode* child = node->children; child && !labelRead; child = child->next)
      labelRead = readLabel(child, sheet);
    if (!readPage(node, reading.sizes, sheet) || !labelRead) {
      reading.problems.push_back(file + ": " + sheet.brand + " " + sheet.part + " has no page or no labels");
      return;
    }
  }
  if (reading.byBrandPart.contains(brandPart(sheet))) return;  // an earlier folder's wins
  reading.byBrandPart.emplace(brandPart(sheet), reading.sheets.size());
  reading.sheets.push_back(std::move(sheet));
}

void readTemplateFile(const std::string& path, Reading& reading) {
  // The parser gives null for a file that is not well-formed, and a null XmlDocument frees
  // nothing.
  const XmlDocument document = parse(path);
  xmlNode* root = document ? xmlLibrary().docGetRootElement(document.get()) : nullptr;
  if (!root) {
    reading.problems.push_back(path + ": not a well-formed template file");
    return;
  }
  for (xmlNode* node = root->children; node; node = node->next)
    if (named(node, "Template")) readTemplate(node, path, reading);
}

// The folder's template files in name order, so that the list is the same on every machine.
std::vector<std::string> templateFiles(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  // With the error code given, a folder that is missing or cannot be opened yields no files
  // instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with("-templates.xml")) files.push_back(entry.path().string());
  }
  // The order also decides which of two sheets with the same brand and part is kept, and whether
  // an equivalent has been read before the part that names it.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::vector<std::string> defaultLabelTemplateFolders() {
  return {"/usr/share/libglabels-3.0/templates", "/usr/share/glabels-qt/templates"};
}

std::vector<LabelTemplate> readLabelTemplates(const std::vector<std::string>& folders,
                                              std::vector<std::string>& problems) {
  // Checked before any parsing, since the function pointers may be null after a failed load.
  if (const std::string& failure = xmlLibrary().failure; !failure.empty()) {
    problems.push_back("no template can be read: " + failure);
    return {};
  }
  PaperSizes sizes;
  // Done for all the folders before the first template, so a template may use a paper that a later
  // folder defines.
  for (const std::string& folder : folders) readPaperSizes(folder + "/paper-sizes.xml", sizes);
  std::vector<LabelTemplate> sheets;
  Reading reading{sizes, sheets, problems, {}};
  for (const std::string& folder : folders)
    for (const std::string& file : templateFiles(folder)) readTemplateFile(file, reading);
  return sheets;
}

}  // namespace catlabel
