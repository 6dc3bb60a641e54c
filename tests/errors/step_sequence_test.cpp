#include <gtest/gtest.h>

#include <algorithm>

#include "core/step_runner.h"
#include "errors/error_handler.h"
#include "platform/console/memory_console.h"

namespace catlabel {
namespace {

bool holds(std::span<const Step> sequence, Step step) {
  return std::find(sequence.begin(), sequence.end(), step) != sequence.end();
}

// A continue decision jumps within the routine that is running, so its target
// must be a step of a sequence that also holds the failing step.
TEST(StepSequences, EveryContinueTargetBelongsToTheSequenceOfItsStep) {
  ASSERT_FALSE(continueRows().empty());
  for (const ContinueRow& row : continueRows()) {
    const bool found = std::any_of(stepSequence::all.begin(), stepSequence::all.end(), [&](std::span<const Step> s) {
      return holds(s, row.from) && holds(s, row.to);
    });
    EXPECT_TRUE(found) << "step " << stepNumber(row.from) << " continues at " << stepNumber(row.to);
  }
}

class StepRunnerTest : public ::testing::Test {
 protected:
  MemoryConsole console;
  DiskServices disk;
  Program program{console, disk, handleError};
  std::vector<int> ran;
  auto mark(int number) {
    return [this, number] { ran.push_back(number); };
  }
};

// A settings file that is not there skips to the repair; a nested failure
// with a target of the sequence jumps there too.
TEST_F(StepRunnerTest, AContinueDecisionGoesOnAtItsStepOfTheSequence) {
  const std::array declared = {Step::openSettingsFile, Step::readParametersAndCodes, Step::closeSettingsFile,
                               Step::repairSettings};
  runStepSequence(program, declared,
                  {
                      {Step::openSettingsFile, [&] { throw IoError(errorCode::fileNotFound); }},
                      {Step::readParametersAndCodes, mark(1010)},
                      {Step::closeSettingsFile, mark(1040)},
                      {Step::repairSettings, mark(1100)},
                  });
  EXPECT_EQ(ran, (std::vector<int>{1100}));
}

TEST_F(StepRunnerTest, AContinueTargetOutsideTheSequenceIsLeftToTheRoutineAroundIt) {
  const std::array outer = {Step::runListing, Step::runReportFile};
  const std::array inner = {Step::startSaving};
  int attempts = 0;
  runStepSequence(program, outer,
                  {
                      {Step::runListing, mark(4500)},
                      {Step::runReportFile,
                       [&] {
                         ran.push_back(4600);
                         if (++attempts > 1) return;
                         // The default report name is taken, and the report file step starts again.
                         program.errors.reportFileName = "A:\\NOSUCH\\LIST.TXT";
                         runStepSequence(program, inner, {{Step::startSaving, [&] {
                                                             runAtStep(program, Step::runReportFile, [] {
                                                               throw IoError(errorCode::pathNotFound);
                                                             });
                                                           }}});
                       }},
                  });
  EXPECT_EQ(ran, (std::vector<int>{4500, 4600, 4600}));
}

TEST_F(StepRunnerTest, ASequenceMustRunAsDeclared) {
  const std::array declared = {Step::startSaving, Step::createSettingsFile};
  EXPECT_THROW(runStepSequence(program, declared, {{Step::createSettingsFile, mark(3010)}}), std::logic_error);
  EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace catlabel
