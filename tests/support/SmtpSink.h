// A loopback SMTP server for tests (aiosmtpd, started as a child process). Messages it
// accepts are parsed by Python's email package, independently of the code under test,
// and handed back as JSON objects.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

class SmtpSink
{
public:
    SmtpSink(const QString &user, const QString &password);
    ~SmtpSink();

    // Starts the server; false (with the reason in errorString) when it does not come up.
    bool start();
    quint16 port() const { return m_port; }
    QString errorString() const { return m_error; }

    // Every message received so far, in order of arrival.
    QList<QJsonObject> messages() const;

private:
    QString m_user;
    QString m_password;
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};
