#include "ui/report_file_dialog.h"

#include "report/report_file.h"
#include "site/text.h"
#include "tarnholt_version.h"
#include "ui/message_box.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace tarnholt {

namespace {

bool qtFileDialogForced = false;

ReportFormat formatOfFilter(const QString &filter)
{
    return reportFormatOfFilter(filter).value_or(ReportFormat::Rtf);
}

// With Qt's own dialog the user is still there to pick another name when a target is refused.
// A desktop's dialog has closed by the time accept() runs, so there the caller refuses.
class ReportFileDialog : public QFileDialog {
public:
    explicit ReportFileDialog(QWidget *parent) : QFileDialog(parent) {}

    void accept() override
    {
        if (testOption(QFileDialog::DontUseNativeDialog) && !selectedFiles().isEmpty()) {
            const ReportTarget target =
                reportTargetFor(selectedFiles().constFirst(), formatOfFilter(selectedNameFilter()));
            if (const QString refusal = saveTargetRefusal(target.path); !refusal.isEmpty()) {
                showMessage(this, refusal, QMessageBox::Warning);
                return;
            }
        }
        // Asks before replacing a file, then closes.
        QFileDialog::accept();
    }
};

} // namespace

std::optional<ReportTarget> chooseReportTarget(QWidget *parent)
{
    QStringList filters;
    for (const ReportFormat format : kReportFormats)
        filters << reportFormatFilter(format);

    // Shown again after a refusal, with the name and filter the user had chosen.
    QString keptPath;
    QString keptFilter = filters.constFirst();
    for (;;) {
        // A new dialog each time: of an earlier showing, only the folder that the dialog
        // remembers itself carries over.
        ReportFileDialog dialog(parent);
        dialog.setOption(QFileDialog::DontUseNativeDialog, qtFileDialogForced);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(keptFilter);
        dialog.setDefaultSuffix(reportFormatSuffix(formatOfFilter(keptFilter)));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString &filter) {
                             dialog.setDefaultSuffix(reportFormatSuffix(formatOfFilter(filter)));
                         });
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        dialog.setWindowTitle(toQString(kApplicationTitle));
        dialog.selectFile(keptPath);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;

        const QString chosen = dialog.selectedFiles().constFirst();
        const ReportTarget target =
            reportTargetFor(chosen, formatOfFilter(dialog.selectedNameFilter()));
        keptPath = target.path;
        keptFilter = reportFormatFilter(target.format);
        if (const QString refusal = saveTargetRefusal(target.path); !refusal.isEmpty()) {
            showMessage(parent, refusal, QMessageBox::Warning);
            continue;
        }
        // A desktop's dialog may leave the suffix to us: then it has not asked about the
        // file that the suffix names.
        if (target.path != chosen && QFileInfo::exists(target.path) &&
            !askYesNo(parent,
                      QCoreApplication::translate("ReportFileDialog",
                                                  "%1 already exists.\nDo you want to replace it?")
                          .arg(QFileInfo(target.path).fileName()),
                      QMessageBox::Warning)) {
            continue;
        }
        return target;
    }
}

void setQtFileDialogForced(bool forced)
{
    qtFileDialogForced = forced;
}

} // namespace tarnholt
