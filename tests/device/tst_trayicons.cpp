// Guards the tray icons of the release channels: a channel's picture missing from the
// resources (the tray then shows an empty icon) or the tray given another channel's picture.
#include "TestEnvironment.h"
#include "core/AppInfo.h"
#include "device/Kanvo.h" // LUMETRAController.h needs the whole device class
#include "device/LUMETRAController.h"
#include "device/TrayNotifier.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>

class TestTrayIcons : public QObject
{
    Q_OBJECT
private slots:
    void channelPictures()
    {
        LUMETRAController controller; // registers the pictures
        const QStringList channels{QStringLiteral("stable"), QStringLiteral("beta"), QStringLiteral("dev")};
        const QStringList paths{QStringLiteral(":/Icons/windows_icon"), QStringLiteral(":/Icons/windows_beta_icon"),
                                QStringLiteral(":/Icons/windows_dev_icon")};
        QVector<QImage> pictures;
        for (const QString &path : paths) {
            const QImage image(path);
            QVERIFY2(!image.isNull(), qPrintable(path));
            QVERIFY(image.width() >= 32);
            pictures << image.convertToFormat(QImage::Format_ARGB32);
        }
        QVERIFY(pictures.at(0) != pictures.at(1) && pictures.at(1) != pictures.at(2));

        const int channel = channels.indexOf(AppInfo::getStatus());
        QVERIFY(channel >= 0);
        const QImage shown = controller.getTrayNotifier()->currentIcon().pixmap(pictures.at(channel).size()).toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), pictures.at(channel));
    }
};

LUMETRA_TEST_MAIN_APP(QGuiApplication, TestTrayIcons)
#include "tst_trayicons.moc"
