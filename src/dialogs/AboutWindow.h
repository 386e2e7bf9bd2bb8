// The About dialog: the release channel's icon, name, tagline, version, copyright line and a
// "Licence" link to the legal page. Built hidden by the main window; fades in and out.
#pragma once

#include "PopupWindow.h"

class QLabel;
class QPushButton;

class AboutWindow : public FadingDialog
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    // The style sheet of the icon for a release channel text; empty (with a warning) when the
    // text names no known channel. Case-sensitive; "stable" is tested first.
    static QString iconStyleForChannel(const QString &channel);

public slots:
    void on_CloseButton_clicked();
    void on_LicenceButton_clicked();
    void on_CreditButton_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QWidget *window = nullptr;
    QWidget *iconWidget = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *descriptionLabel = nullptr;
    QLabel *versionLabel = nullptr;
    QLabel *version = nullptr;
    QLabel *copyrightLabel = nullptr;
    QPushButton *licenceButton = nullptr;
    QPushButton *creditButton = nullptr;
    QPushButton *closeButton = nullptr;
};
