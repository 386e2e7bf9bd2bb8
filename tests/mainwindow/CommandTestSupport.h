// Fixture of the picture, print and video command tests: the export file chooser, the print
// dialog and the options dialogs answered from a script instead of waiting for a click. A print
// goes to a PDF file.
#pragma once

#include "core/UserInfo.h"
#include "mainwindow/CommandDialogs.h"

#include <QDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QString>

#include <functional>

class ScriptedCommandDialogs : public CommandDialogs
{
public:
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &filters,
                            QString *selectedFilter) override
    {
        offeredFilters = filters;
        *selectedFilter = filter;
        return saveName;
    }
    bool runPrintDialog(QPrinter *printer, QWidget *, const QString &title) override
    {
        printTitle = title;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfPath);
        ++prints;
        return !pdfPath.isEmpty();
    }
    int runOptionsDialog(QDialog *dialog) override
    {
        ++optionRuns;
        return fillOptions ? fillOptions(dialog) : QDialog::Rejected;
    }

    QString saveName;       // the export chooser's answer; empty = cancelled
    QString filter;         // the filter it answers with
    QString offeredFilters;
    QString pdfPath;        // where a print goes; empty = the print dialog cancelled
    QString printTitle;
    int prints = 0;
    int optionRuns = 0;
    std::function<int(QDialog *)> fillOptions; // answers an options dialog; none = rejected
};

// A replay filmed as a short video: six frames a second and no held end, for as long as the
// returned guard lives; the user's settings come back after it.
inline auto shortReplayVideo()
{
    const int fps = UserInfo::getReplayFPS();
    const int held = UserInfo::getReplayAdditionalTime();
    UserInfo::setReplayFPS(6);
    UserInfo::setReplayAdditionalTime(0);
    return qScopeGuard([fps, held] {
        UserInfo::setReplayFPS(fps);
        UserInfo::setReplayAdditionalTime(held);
    });
}
