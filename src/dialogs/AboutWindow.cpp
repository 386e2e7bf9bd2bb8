/*
 * Builds the About dialog by hand: a 500x210 panel inside a transparent 600x310 frameless dialog.
 * One style sheet, keyed on object names, styles the panel. connectSlotsByName ties the Close,
 * Licence and Credits buttons to their slots. The icon comes from the release channel text, the
 * version from the application version, and every visible string is refilled by retranslateUi when
 * the language changes. Closing fades out instead of hiding at once.
 */
#include "AboutWindow.h"

#include "HelpLinks.h"
#include "core/AppInfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Creates a named, placed label; the name is what the dialog style sheet selects on.
QLabel *label(QWidget *parent, const char *name, QRect geometry)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    return l;
}

} // namespace

AboutWindow::AboutWindow(QWidget *parent)
    : FadingDialog(parent)
{
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(600, 310);
    // Selectors such as QLabel#VersionLabel rely on the object names set below; renaming a widget
    // drops its styling.
    setStyleSheet(QStringLiteral(
        "QDialog#AboutWindow { background: transparent; }\n"
        "QWidget#Window { background-color: rgb(52,52,52); }\n"
        "QLabel { color: white; }\n"
        "QPushButton#CloseButton { background: transparent; border: none; }\n"
        "QLabel#TitleLabel { font-weight: bold; font-size: 24px; }\n"
        "QLabel#DescriptionTitleLabel { font-size: 14px; }\n"
        "QLabel#VersionLabel, QLabel#Version, QLabel#CopyrightLabel { font-size: 12px; }\n"
        "QPushButton#LicenceButton, QPushButton#CreditButton { background: transparent; border: none;"
        " color: #CC9660; font-size: 13px; text-align: left; }"));

    window = new QWidget(this);
    window->setObjectName(QStringLiteral("Window"));
    window->setGeometry(50, 50, 500, 210);
    window->setFixedSize(500, 210);
    iconWidget = new QWidget(window);
    iconWidget->setObjectName(QStringLiteral("IconWidget"));
    iconWidget->setGeometry(40, 35, 140, 140);
    iconWidget->setFixedSize(140, 140);
    titleLabel = label(window, "TitleLabel", QRect(210, 35, 200, 30));
    descriptionLabel = label(window, "DescriptionTitleLabel", QRect(210, 65, 275, 20));
    versionLabel = label(window, "VersionLabel", QRect(210, 105, 45, 15));
    version = label(window, "Version", QRect(260, 105, 45, 15));
    copyrightLabel = label(window, "CopyrightLabel", QRect(210, 120, 275, 15));
    licenceButton = new QPushButton(window);
    licenceButton->setObjectName(QStringLiteral("LicenceButton"));
    licenceButton->setGeometry(210, 155, 60, 20);
    licenceButton->setCursor(Qt::PointingHandCursor);
    creditButton = new QPushButton(window);
    creditButton->setObjectName(QStringLiteral("CreditButton"));
    creditButton->setGeometry(275, 155, 50, 20);
    creditButton->setCursor(Qt::PointingHandCursor);
    closeButton = new QPushButton(window);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    closeButton->setGeometry(472, 10, 18, 18);
    closeButton->setIcon(QIcon(QStringLiteral(":/Assets/Images/General/ico_close")));
    closeButton->setIconSize(QSize(26, 26));
    retranslateUi();
    // Runs after every button has its object name, so on_CloseButton_clicked and the others find
    // their buttons.
    QMetaObject::connectSlotsByName(this);

    PopupWindow::applyFramelessLook(this, window);
    creditButton->hide();
    // Fills the version from the application version set on QCoreApplication; retranslateUi never
    // touches it.
    version->setText(QCoreApplication::applicationVersion());
    iconWidget->setStyleSheet(iconStyleForChannel(AppInfo::getStatus()));
    initFading();
}

// Substring tests in order stable, beta, dev: "1.4-beta-dev" yields the beta icon. An empty result
// leaves the icon widget without a background image.
QString AboutWindow::iconStyleForChannel(const QString &channel)
{
    if (channel.contains(QLatin1String("stable")))
        return QStringLiteral("background-image : url(:/Assets/Images/AboutWindow/ico_about);");
    if (channel.contains(QLatin1String("beta")))
        return QStringLiteral("background-image : url(:/Assets/Images/AboutWindow/ico_about_beta);");
    if (channel.contains(QLatin1String("dev")))
        return QStringLiteral("background-image : url(:/Assets/Images/AboutWindow/ico_about_dev);");
    qWarning().noquote() << "Unknown app version info: " + channel;
    return QString();
}

void AboutWindow::retranslateUi()
{
    // The product name stays as it is in every language.
    titleLabel->setText(QStringLiteral("Lumetra"));
    descriptionLabel->setText(QCoreApplication::translate("AboutWindow", "Drawing, sketches and creative notes"));
    versionLabel->setText(QCoreApplication::translate("AboutWindow", "Version"));
    // The number follows the word, which is longer than the English one in some languages.
    versionLabel->ensurePolished();
    // The label never shrinks below 45 pixels. In English the version stays at x = 210 + 45 + 5 =
    // 260; a word needing 62 pixels moves it to 277.
    versionLabel->resize(qMax(45, versionLabel->sizeHint().width()), versionLabel->height());
    version->move(versionLabel->x() + versionLabel->width() + 5, version->y());
    copyrightLabel->setText(QCoreApplication::translate("AboutWindow", "\u00A9 2026 The Lumetra developers"));
    licenceButton->setText(QCoreApplication::translate("AboutWindow", "Licence"));
    creditButton->setText(QCoreApplication::translate("AboutWindow", "Credits"));
}

// Refills the texts on LanguageChange, then lets the base class handle the event.
void AboutWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    FadingDialog::changeEvent(event);
}

void AboutWindow::on_CloseButton_clicked()
{
    startFadeOut();
}

void AboutWindow::on_LicenceButton_clicked()
{
    // The link target comes from HelpLinks::legalPage.
    QDesktopServices::openUrl(HelpLinks::legalPage());
}

void AboutWindow::on_CreditButton_clicked()
{
}
