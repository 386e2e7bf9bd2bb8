// The error report: mails a log file, with the installation facts that ErrorManager
// holds, to the support mailbox over SMTP. Blocking; runs on the calling (GUI) thread.
// The server and both mailboxes are configuration read from the environment:
//   LUMETRA_REPORT_SMTP_HOST, LUMETRA_REPORT_SMTP_PORT (587), LUMETRA_REPORT_SMTP_USER,
//   LUMETRA_REPORT_SMTP_PASSWORD, LUMETRA_REPORT_FROM (the user name), LUMETRA_REPORT_TO.
#pragma once

#include <QString>

class ErrorReport
{
public:
    struct ServerConfig
    {
        QString host;
        int port = 587;
        QString user;
        QString password;
        QString senderAddress;
        QString recipientAddress;
        // Milliseconds.
        int connectionTimeout = 5000;
        int responseTimeout = 5000;
        int sendTimeout = 60000;
        // The whole attempt, connection to quit; negative: only the waits above bound it.
        int overallTimeout = -1;

        bool isComplete() const;
        static ServerConfig fromEnvironment();
    };

    // Mails the current log file (ErrorManager::getReportPath) with the comment.
    // overallTimeoutMs bounds the whole attempt (negative: no bound beyond each wait's own).
    static bool sendReport(const QString &comment, int overallTimeoutMs = -1);
    // True once the server accepted the mail. The file is deleted only then: after a
    // failure it stays so that it can be sent later.
    static bool sendEmail(const QString &path, const QString &comment, int overallTimeoutMs = -1);
    static bool sendEmail(const QString &path, const QString &comment, const ServerConfig &config);

    // The body text: the info lines in order, then "Message: " and the comment.
    static QString bodyText(const QString &comment);

    // A log that could not be mailed at start is moved here, so that truncating the log
    // for the new run does not lose it; the next start mails it first.
    static QString getPendingReportPath();
    static bool keepAsPending(const QString &path);
    static bool pendingReportExists();
    static bool sendPendingReport(const QString &comment, int overallTimeoutMs = -1);
};
