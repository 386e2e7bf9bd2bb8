/*
 * Mails a log file to the configured support mailbox, and implements ErrorManager's report methods
 * by forwarding to it. The server settings are read from environment variables on each call. The
 * ServerConfig overload of sendEmail checks them, connects, and logs in only when a user name is
 * set. It then sends the info lines and the comment with the file attached, and deletes the file
 * only after the server accepted the mail. A log that could not be sent can be moved aside as the
 * pending report and later goes through the same path.
 */
#include "ErrorReport.h"
#include "ErrorManager.h"
#include "smtp/EmailAddress.h"
#include "smtp/MimeAttachment.h"
#include "smtp/MimeMessage.h"
#include "smtp/MimeText.h"
#include "smtp/SmtpClient.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString env(const char *name)
{
    // Values are trimmed, so spaces around a variable's value are ignored.
    return QString::fromLocal8Bit(qgetenv(name)).trimmed();
}
} // namespace

bool ErrorReport::ServerConfig::isComplete() const
{
    // User and password may stay empty; the port must lie between 1 and 65535.
    return !host.isEmpty() && port > 0 && port < 65536 && !senderAddress.isEmpty() && !recipientAddress.isEmpty();
}

ErrorReport::ServerConfig ErrorReport::ServerConfig::fromEnvironment()
{
    ServerConfig config;
    config.host = env("LUMETRA_REPORT_SMTP_HOST");
    bool ok = false;
    const int port = env("LUMETRA_REPORT_SMTP_PORT").toInt(&ok);
    // An unset or non-numeric port keeps the default 587.
    if (ok)
        config.port = port;
    config.user = env("LUMETRA_REPORT_SMTP_USER");
    // Unlike the other values, the password is not trimmed, so spaces that belong to it survive.
    config.password = QString::fromLocal8Bit(qgetenv("LUMETRA_REPORT_SMTP_PASSWORD"));
    config.senderAddress = env("LUMETRA_REPORT_FROM");
    if (config.senderAddress.isEmpty())
        config.senderAddress = config.user;
    config.recipientAddress = env("LUMETRA_REPORT_TO");
    return config;
}

bool ErrorManager::sendReport(const QString &comment)
{
    return ErrorReport::sendReport(comment);
}

bool ErrorManager::sendEmail(const QString &path, const QString &comment)
{
    return ErrorReport::sendEmail(path, comment);
}

bool ErrorReport::sendReport(const QString &comment, int overallTimeoutMs)
{
    return sendEmail(ErrorManager::getReportPath(), comment, overallTimeoutMs);
}

bool ErrorReport::sendEmail(const QString &path, const QString &comment, int overallTimeoutMs)
{
    ServerConfig config = ServerConfig::fromEnvironment();
    // Only the overall bound comes from the caller; the other waits keep their defaults.
    config.overallTimeout = overallTimeoutMs;
    return sendEmail(path, comment, config);
}

QString ErrorReport::bodyText(const QString &comment)
{
    // The info lines are joined with no separator, so each must carry its own line end. Example:
    // lines "A\n" and "B\n" with the comment "crash" give "A\nB\nMessage: crash".
    return ErrorManager::instance()->getInfoLines().join(QString()) + QLatin1String("Message: ") + comment;
}

bool ErrorReport::sendEmail(const QString &path, const QString &comment, const ServerConfig &config)
{
    // Checked before any connection, so an unconfigured environment fails at once without network
    // traffic.
    if (!config.isComplete()) {
        qWarning() << "[Watcher::sendEmail] No report server configured (LUMETRA_REPORT_SMTP_HOST, "
                      "LUMETRA_REPORT_FROM or LUMETRA_REPORT_TO missing)";
        return false;
    }

    // STARTTLS is used whenever the server offers it; a server without it is still used
    // so that reports reach test and internal relays.
    SmtpClient smtp(config.host, config.port, SmtpClient::TlsConnection);
    smtp.setRequireStartTls(false);
    smtp.setAuthMethod(SmtpClient::AuthPlain);
    smtp.setUser(config.user);
    smtp.setPassword(config.password);
    smtp.setConnectionTimeout(config.connectionTimeout);
    smtp.setResponseTimeout(config.responseTimeout);
    smtp.setSendMessageTimeout(config.sendTimeout);
    smtp.setOverallTimeout(config.overallTimeout);

    MimeMessage message(true);
    EmailAddress sender(config.senderAddress, QStringLiteral("Lumetra_IPC_Broker"));
    EmailAddress recipient(config.recipientAddress, QStringLiteral("Lumetra Team"));
    message.setSender(&sender);
    message.addRecipient(&recipient, MimeMessage::To);
    message.setSubject(ErrorManager::instance()->getSubject());

    MimeText text(bodyText(comment));
    message.addPart(&text);
    MimeAttachment attachment(new QFile(path));
    // A log kept back from an earlier start travels under the log's own name.
    attachment.setContentName(QStringLiteral("orvoLogReport.csv"));
    message.addPart(&attachment);

    if (!smtp.connectToHost()) {
        qWarning() << "[Watcher::sendEmail] Unable to connect to the host (do not use orvo network, unstead use wi-fi)!";
        return false;
    }
    // Without an account the server is an open relay for us (local or internal servers).
    if (!config.user.isEmpty() && !smtp.login()) {
        qWarning() << "[Watcher::sendEmail] Unable to login!";
        return false;
    }
    if (!smtp.sendMail(message)) {
        qWarning() << "[Watcher::sendEmail] Unable to send email!";
        return false;
    }
    // Reached only once the server accepted the mail; every earlier return leaves the file in
    // place for another attempt.
    smtp.quit();
    QFile::remove(path);
    return true;
}

QString ErrorReport::getPendingReportPath()
{
    const QFileInfo log(ErrorManager::getReportPath());
    // Kept in the same folder as the log file.
    return log.absolutePath() + QStringLiteral("/orvoLogReport.unsent.csv");
}

bool ErrorReport::keepAsPending(const QString &path)
{
    const QString pending = getPendingReportPath();
    // Removed first because QFile::rename does not replace an existing file. An older pending
    // report is therefore dropped.
    QFile::remove(pending);
    return QFile::rename(path, pending);
}

bool ErrorReport::pendingReportExists()
{
    return QFile::exists(getPendingReportPath());
}

bool ErrorReport::sendPendingReport(const QString &comment, int overallTimeoutMs)
{
    // After a successful send, sendEmail deletes the pending file.
    return sendEmail(getPendingReportPath(), comment, overallTimeoutMs);
}
