/*
 * Runs a Python SMTP server script as a child process and gives it a temporary folder where each
 * received message lands as a JSON file. start() launches the script with the folder and
 * credentials, waits for its first stdout line "READY <port>", and keeps that port. messages()
 * reads the mail*.json files back in name order. The destructor kills a server that is still
 * running.
 */
#include "SmtpSink.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

SmtpSink::SmtpSink(const QString &user, const QString &password)
    : m_user(user)
    , m_password(password)
{
}

SmtpSink::~SmtpSink()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool SmtpSink::start()
{
    const QString script = QStringLiteral(LUMETRA_TEST_SUPPORT_DIR "/smtp_sink.py");
    // The system interpreter: aiosmtpd comes from the distribution's package.
    m_process.start(QStringLiteral("/usr/bin/python3"), {script, m_dir.path(), m_user, m_password});
    // Waits go through patience so slow sanitized runs get proportionally longer.
    if (!m_process.waitForStarted(TestSupport::patience(5000))) {
        m_error = m_process.errorString();
        return false;
    }
    QByteArray out;
    // Output can arrive in pieces, so reading continues until one full line is in hand.
    while (!out.contains('\n')) {
        if (!m_process.waitForReadyRead(TestSupport::patience(15000))) {
            m_error = QStringLiteral("no READY line: ") + QString::fromLocal8Bit(m_process.readAllStandardError());
            return false;
        }
        out += m_process.readAllStandardOutput();
    }
    const QByteArray line = out.left(out.indexOf('\n')).trimmed();
    if (!line.startsWith("READY ")) {
        m_error = QString::fromLocal8Bit(line);
        return false;
    }
    // mid(6) skips "READY ". A port that does not parse becomes 0 and makes start fail.
    m_port = static_cast<quint16>(line.mid(6).toUInt());
    return m_port != 0;
}

QList<QJsonObject> SmtpSink::messages() const
{
    QList<QJsonObject> result;
    // Files are sorted by name. A file that cannot be opened is skipped, and text that is not
    // valid JSON yields an empty object.
    const QStringList files = QDir(m_dir.path()).entryList({QStringLiteral("mail*.json")}, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            result.append(QJsonDocument::fromJson(file.readAll()).object());
    }
    return result;
}
