#pragma once
// The step numbers of the program. Every file, disk and printer operation runs
// under one of them; the error handler decides by the step what follows a
// failure, and the general error box shows its number. The routines that the
// handler can continue at a later step are declared here as sequences, so
// that a continue target is always a step of the routine that is running.
#include <array>
#include <span>

namespace catlabel {

enum class Step : int {
  startUp = 0,
  titleEmphasisStrings = 910,
  openSettingsFile = 1000,
  readParametersAndCodes = 1010,
  readFormatsOptionsAndDrive = 1020,
  closeSettingsFile = 1040,
  repairSettings = 1100,
  openLaserCommandFile = 1200,
  readLaserCommandFile = 1220,
  closeLaserCommandFile = 1250,
  readPageMarginFile = 1300,
  closePageMarginFile = 1320,
  readTitleEmphasisFile = 1400,
  finishLoading = 1420,
  commandLoop = 1500,
  quitSaving = 1600,
  quitChangingBack = 1700,
  quitEnding = 1800,
  readTitleFile = 2000,
  titleFileMissing = 2100,
  startSaving = 3000,
  createSettingsFile = 3010,
  writeSettingsLines = 3020,
  closeSavedSettings = 3030,
  writeTitleFile = 3100,
  runPreparation = 4000,
  selectRunDrive = 4200,
  runRootDirectory = 4300,
  runFreeSpace = 4400,
  runListing = 4500,
  runReportFile = 4600,
  convertCode = 12000,
  convertLastCode = 12010,
  // The configuration menu, the format menu and the laser command editor run
  // under the step of the code conversion before them.
  configurationScreens = convertLastCode,
  // So do the label placer's own printer jobs: a sheet's reset between runs.
  labelPlacerOutput = convertLastCode,
  codeEditor = 55555,
};

// The number shown in the general error box.
constexpr int stepNumber(Step step) { return static_cast<int>(step); }

namespace stepSequence {
inline constexpr std::array settingsLoad = {
    Step::titleEmphasisStrings,  Step::openSettingsFile,     Step::readParametersAndCodes,
    Step::readFormatsOptionsAndDrive, Step::closeSettingsFile, Step::repairSettings,
    Step::openLaserCommandFile,  Step::readLaserCommandFile, Step::closeLaserCommandFile,
    Step::readPageMarginFile,    Step::closePageMarginFile,  Step::readTitleEmphasisFile,
    Step::finishLoading};
inline constexpr std::array settingsSave = {Step::startSaving, Step::createSettingsFile, Step::writeSettingsLines,
                                            Step::closeSavedSettings};
inline constexpr std::array programEnd = {Step::quitSaving, Step::quitChangingBack, Step::quitEnding};
inline constexpr std::array titleRead = {Step::readTitleFile, Step::titleFileMissing};
inline constexpr std::array printRun = {Step::runPreparation, Step::selectRunDrive, Step::runRootDirectory,
                                        Step::runFreeSpace,   Step::runListing,     Step::runReportFile};

// Every declared sequence, for the check that each continue target belongs
// to the sequence of the step that jumps to it.
inline constexpr std::array<std::span<const Step>, 5> all = {settingsLoad, settingsSave, programEnd, titleRead,
                                                             printRun};
}  // namespace stepSequence

}  // namespace catlabel
