/*
 * Implements the dialog interface with the standard Qt save-file, print and modal dialogs. It also
 * checks typed export names against a fixed set of refused characters.
 */
#include "CommandDialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

QString ToolkitCommandDialogs::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                               const QString &filters, QString *selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filters, selectedFilter);
}

bool ToolkitCommandDialogs::runPrintDialog(QPrinter *printer, QWidget *parent, const QString &title)
{
    // The dialog is made on the heap and deleted once exec returns; only the accept result is
    // kept.
    QPrintDialog *dialog = new QPrintDialog(printer, parent);
    dialog->setWindowTitle(title);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    delete dialog;
    return accepted;
}

int ToolkitCommandDialogs::runOptionsDialog(QDialog *dialog)
{
    return dialog->exec();
}

bool isValidFileName(const QString &name)
{
    static const QString refused = QStringLiteral("\"$'()*+./?[]\\^{}|");
    // Each character is checked against the set, so one refused character rejects the name.
    for (const QChar c : name)
        if (refused.contains(c))
            return false;
    return true;
}
