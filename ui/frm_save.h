#pragma once

namespace tarnholt {

class frmDisplay;

// Opens the report of the sign the result window shows, modally over it.
void ShowReport(frmDisplay *resultWindow);

} // namespace tarnholt
