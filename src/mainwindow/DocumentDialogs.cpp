/*
 * The real dialogs behind the document commands: file choosers from the toolkit's QFileDialog and
 * message boxes from the application's Notification box, each opened with the caller's widget as
 * parent.
 */
#include "DocumentDialogs.h"

#include "dialogs/Notification.h"

#include <QFileDialog>
#include <QFileInfo>

QString NotificationDocumentDialogs::getOpenFileName(QWidget *parent, const QString &caption,
                                                     const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString NotificationDocumentDialogs::getSaveFileName(QWidget *parent, const QString &caption,
                                                     const QString &dir, const QString &filter)
{
    // The toolkit's own chooser adds no suffix from the filter: a name typed bare would not be
    // a drawing name. The default suffix gives it one.
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("lmtr"));
    // dir may be a folder or a file path: a folder opens as it is, anything else opens its parent
    // folder with the name filled in, so "/home/u/a.lmtr" opens "/home/u" with "a.lmtr" selected;
    // a folder that does not exist yet also takes the second path.
    const QFileInfo start(dir);
    if (start.isDir()) {
        dialog.setDirectory(dir);
    } else {
        dialog.setDirectory(start.path());
        dialog.selectFile(start.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

int NotificationDocumentDialogs::ask(QWidget *parent, int type, const QString &text, int buttons,
                                     int defaultButton)
{
    Notification box(parent);
    box.setType(type);
    box.setButtons(buttons);
    box.setDefaultButton(defaultButton);
    box.setText(text);
    return box.exec();
}

void NotificationDocumentDialogs::tell(QWidget *parent, int type, const QString &text)
{
    // Error and Info have their own boxes; Warning and any other type code fall through to a
    // warning.
    switch (type) {
    case NotificationType::Error:
        Notification::error(text, parent);
        break;
    case NotificationType::Info:
        Notification::info(text, parent);
        break;
    default:
        Notification::warning(text, parent);
        break;
    }
}
