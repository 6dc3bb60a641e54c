#pragma once
// Values set at start-up and kept for the run, not saved.
#include <array>
#include <cstddef>
#include <string>

#include "core/catalog_settings.h"
#include "core/deferred_text.h"
#include "core/parameter.h"

namespace catlabel {

struct KeyMark {
  std::string letter;
  int rowOffset = 0;
  int columnOffset = 0;
};

struct ProgramState {
  std::string versionText;
  int startDrive = 'C';
  DeferredText startDir;  // worked out when first read
  std::string homeDir;
  std::string lsrFileName;
  std::string tabFileName;
  std::string c1FileName;
  std::string createdByText;
  std::array<std::string, 2> yesNoText;
  std::string commandLine;
  int lastDriveCode = 'C';
  // Room of the non-laser code editor's work list; grows by 30 as a typed
  // line needs it and keeps its size.
  int codeWorkListCapacity = 30;
  // The laser command editor's copy of one size's eight commands, kept from
  // one opening to the next (never saved).
  std::array<std::string, laserCommandCount> passBuffer;
  std::string dirSpec = "*.*";
  std::array<std::string, parameterCount + 1> parameterNames;  // index by parameter number
  const std::string& parameterName(Parameter parameter) const {
    return parameterNames[static_cast<std::size_t>(parameterNumber(parameter))];
  }
  std::array<std::string, 10> commandMenu;  // index 1..9
  std::array<KeyMark, 11> keyMarks;
  int lastDeviceIndex = 5;
  // --long-names: the long names for this run, whatever catlabel.conf says.
  bool longNamesOption = false;
  // The catlabel.conf that could not be written at quit, told once the
  // screen is given back; empty when it was saved (or had nothing new).
  std::string extraSettingsNotSaved;
};

}  // namespace catlabel
