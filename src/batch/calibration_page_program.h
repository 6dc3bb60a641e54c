#pragma once
// catlabel --calibration-page SHEET: the calibration page of a template
// sheet (output/calibration_page.h) to the saved printer port, as a PCL job.
#include <string>

#include "batch/batch_program.h"

namespace catlabel {

// 0 when the page was printed; 1 with a line on `services.errors` when the
// sheet is not known or the printer failed.
int printCalibrationPage(const BatchServices& services, const std::string& sheetName);

}  // namespace catlabel
