// How the export, print and video commands ask the user something beyond the document dialogs:
// the save chooser with its filter, the print dialog and the export option dialogs. The main
// window owns one; tests hand it their own so that no dialog waits for a click.
#pragma once

#include <QString>

class QDialog;
class QPrinter;
class QWidget;

class CommandDialogs
{
public:
    virtual ~CommandDialogs() = default;

    // The chosen path (empty when cancelled) and, through selectedFilter, the chosen filter.
    virtual QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filters, QString *selectedFilter) = 0;
    // True when the user accepted printing on the printer.
    virtual bool runPrintDialog(QPrinter *printer, QWidget *parent, const QString &title) = 0;
    // Runs an option dialog modally; its result code (QDialog::Accepted or Rejected).
    virtual int runOptionsDialog(QDialog *dialog) = 0;
};

class ToolkitCommandDialogs : public CommandDialogs
{
public:
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filters,
                            QString *selectedFilter) override;
    bool runPrintDialog(QPrinter *printer, QWidget *parent, const QString &title) override;
    int runOptionsDialog(QDialog *dialog) override;
};

// True when an export name typed by the user holds none of the refused characters
// (" $ ' ( ) * + . / ? [ ] \ ^ { } |); the empty name passes.
bool isValidFileName(const QString &name);
