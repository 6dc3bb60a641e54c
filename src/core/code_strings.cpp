#include "core/code_strings.h"

#include "core/builtin_tables.h"
#include "core/number_format.h"

namespace catlabel {

void setDefaultCodeLists(NonLaserCodes& codes) {
  codes.codeLists = {std::vector<int>{15}, std::vector<int>{27, 48}, std::vector<int>{18}, std::vector<int>{27, 50}};
  for (std::vector<int>& list : codes.codeLists) list.reserve(builtin::codeListStorage);
  rebuildCodeStrings(codes);
}

void rebuildCodeStrings(NonLaserCodes& codes) {
  codes.nonLaserBefore.clear();
  codes.nonLaserAfter.clear();
  for (std::size_t list = 0; list < codes.codeLists.size(); ++list) {
    std::string& bytes = list < 2 ? codes.nonLaserBefore : codes.nonLaserAfter;
    std::string& text = codes.codeListText[list];
    text.clear();
    for (int code : codes.codeLists[list]) {
      bytes += static_cast<char>(code);
      const std::string number = numberStyle(code);  // sign position, digits, blank
      text += number.substr(0, number.size() - 1) + ",";
    }
    if (!text.empty()) text.pop_back();
  }
}

}  // namespace catlabel
