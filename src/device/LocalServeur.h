// Lets a firmware update run without the update server. Recording: stores the messages the
// server sent during a real update in a recording file. Replay: a TCP server on 127.0.0.1
// that the updater is pointed at, answering each updater message with the next recorded
// server message. Not owned by anyone in the program; a test or tool builds it before the
// update is launched, and it must not outlive its updater.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QFile;
class QTcpServer;
class QTcpSocket;
class Updater;

class LocalServeur : public QObject
{
    Q_OBJECT
public:
    enum serveurError { ReplayExhausted = 0 };
    Q_ENUM(serveurError)

    static constexpr int HeaderSize = 18;
    // Recording files hold a few hundred kilobytes of firmware; anything far larger is refused.
    static constexpr qint64 MaxRecordingSize = 64 * 1024 * 1024;

    LocalServeur(Updater *updater, int mode);
    ~LocalServeur() override;

    int getMode() const { return mode; }
    int messageCount() const { return messages.size(); }
    quint16 serverPort() const;
    // The folder of recording files: "Firmware" in the application's folder unless a test
    // gives another.
    void setFirmwareDirectory(const QString &path) { firmwareDir = path; }
    QString firmwareDirectory() const;

    // The recording file of each kind: the first "*fwa.tmp" / "*fwb.tmp" entry of the folder.
    QString findRecording(bool kindA) const;
    static bool readRecording(const QString &path, QList<QByteArray> *out);

public slots:
    void onNewConnection();
    void onDataAvailable();
    void onEndUpdate();
    void recordDataFromServer(QByteArray dataReceived);
    void catchDataSendedToServer(QByteArray dataSended);

signals:
    void error(LocalServeur::serveurError error);

private:
    void answer(const QByteArray &message);

    int mode = 2;
    QList<QByteArray> messages;
    QFile *file = nullptr;
    QTcpServer *server = nullptr;
    QTcpSocket *client = nullptr;
    int replayIndex = 0;
    uchar fileKind = 0;
    quint32 kindValue = 0;
    QString firmwareDir;
    QByteArray pending;
};
