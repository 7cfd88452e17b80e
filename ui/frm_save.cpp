#include "ui/frm_save.h"

namespace tarnholt {

void ShowReport(frmDisplay *) {}

} // namespace tarnholt
