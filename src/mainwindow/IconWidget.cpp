/*
 * Builds the menu-bar mark by hand, a 20 px scaled label in a widget of at most 25 px, and chooses
 * its picture from the release status AppInfo reports. The form starts with the stable picture;
 * the constructor then swaps in the status's picture when the status is known.
 */
#include "IconWidget.h"

#include "core/AppInfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

void Ui_IconWidget::setupUi(QWidget *IconWidget)
{
    if (IconWidget->objectName().isEmpty())
        IconWidget->setObjectName(QStringLiteral("IconWidget"));
    IconWidget->resize(22, 22);
    IconWidget->setMaximumSize(QSize(25, 25));
    verticalLayout = new QVBoxLayout(IconWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(2, 2, 0, 0);
    lblIcon = new QLabel(IconWidget);
    lblIcon->setObjectName(QStringLiteral("lblIcon"));
    lblIcon->setMaximumSize(QSize(20, 20));
    lblIcon->setPixmap(QPixmap(QStringLiteral(":/Assets/Images/TopBar/Images/TopBar/icon_topbar_lumetra.png")));
    lblIcon->setScaledContents(true);
    verticalLayout->addWidget(lblIcon);

    retranslateUi(IconWidget);
    QMetaObject::connectSlotsByName(IconWidget);
}

void Ui_IconWidget::retranslateUi(QWidget *IconWidget)
{
    IconWidget->setWindowTitle(QCoreApplication::translate("IconWidget", "Form"));
    lblIcon->setText(QString());
}

IconWidget::IconWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_IconWidget)
{
    ui->setupUi(this);
    showStatus(AppInfo::getStatus());
}

IconWidget::~IconWidget()
{
    delete ui;
}

// The tests run in order on substrings, so a status containing both "stable" and "beta" gets the
// stable picture and "1.2-beta" gets the beta one; an empty or other status gives an empty path.
QString IconWidget::iconForStatus(const QString &status)
{
    const QString dir = QStringLiteral(":/Assets/Images/TopBar/Images/TopBar/");
    if (status.contains(QLatin1String("stable")))
        return dir + QStringLiteral("icon_topbar_lumetra.png");
    if (status.contains(QLatin1String("beta")))
        return dir + QStringLiteral("icon_topbar_lumetra_beta.png");
    if (status.contains(QLatin1String("dev")))
        return dir + QStringLiteral("icon_topbar_lumetra_dev.png");
    return QString();
}

void IconWidget::showStatus(const QString &status)
{
    const QString icon = iconForStatus(status);
    if (icon.isEmpty()) {
        // The label keeps the picture the form gave it.
        qWarning() << "Unknown app version info: " << status;
        return;
    }
    // Reached only with one of the three resource paths above.
    ui->lblIcon->setPixmap(QPixmap(icon));
}
