// How the document commands ask the user something: the open and save file choosers and the
// message boxes. The main window owns one; tests hand it their own so that no dialog waits for
// a click.
#pragma once

#include <QString>

class QWidget;

class DocumentDialogs
{
public:
    virtual ~DocumentDialogs() = default;

    // The chosen path, empty when the user cancelled.
    virtual QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter) = 0;
    virtual QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter) = 0;
    // A modal message box of the given type (0 error, 1 warning, 2 info) with an OR of the
    // button codes (Ok 1, Cancel 2, Yes 4, No 8); returns the pressed button's code, 0 when the
    // box was closed without an answer.
    virtual int ask(QWidget *parent, int type, const QString &text, int buttons, int defaultButton) = 0;
    // A message with a single Ok button.
    virtual void tell(QWidget *parent, int type, const QString &text) = 0;
};

// The real dialogs: the toolkit's file choosers and the application's Notification box.
class NotificationDocumentDialogs : public DocumentDialogs
{
public:
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override;
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override;
    int ask(QWidget *parent, int type, const QString &text, int buttons, int defaultButton) override;
    void tell(QWidget *parent, int type, const QString &text) override;
};
