#pragma once

#include "report/report_format.h"

#include <optional>

class QWidget;

namespace tarnholt {

// Asks where to save the report and in which format, titled with the program's title, with
// "Rich Text Format" first and selected. A target that cannot be written (a missing or
// read-only folder, a read-only file) is refused with its reason and the user chooses again,
// the name kept. Nothing when the user cancels.
std::optional<ReportTarget> chooseReportTarget(QWidget *parent);

// Qt's own file dialog in place of the desktop's, so that tests can drive its widgets; there
// a refused target is refused inside the dialog. Off by default.
void setQtFileDialogForced(bool forced);

} // namespace tarnholt
