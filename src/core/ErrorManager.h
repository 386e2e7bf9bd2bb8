// The log facility: the message handler that appends every Qt message to the
// semicolon-separated log file "orvoLogReport.csv" in the user's configuration folder and
// echoes it to the console. The same process-wide object holds the error report's context.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class ErrorManager
{
public:
    static ErrorManager *instance();

    // Installed with qInstallMessageHandler; safe to call from any thread.
    static void catchError(QtMsgType type, const QMessageLogContext &context, const QString &message);

    // Empties the log file and writes its header, creating the folder if need be.
    static bool initializeReport();
    // Truncates the log file and writes the header; false when it cannot be opened.
    static bool writeHeader();

    // Computed afresh on every call: the writable configuration location + "/orvoLogReport.csv".
    static QString getReportPath();
    static QString getReportDirectory();
    static bool reportExists();

    static QString msgTypeToString(QtMsgType type);
    // Drops CR and LF, turns every '|' into ';', appends "\n".
    static QString toCsvLine(QString line);
    // The log line of one message before toCsvLine ('|' separated).
    static QString formatLine(QtMsgType type, const QMessageLogContext &context, const QString &message);

    // Error report context, filled once by the start-up sequence.
    void setSubject(const QString &subject) { m_subject = subject; }
    QString getSubject() const { return m_subject; }
    void setInfoLines(const QStringList &lines) { m_infoLines = lines; }
    QStringList getInfoLines() const { return m_infoLines; }

    // The error report, defined with ErrorReport (which reads its server from the
    // configuration): mails the log file; the file is deleted once the server accepted it.
    bool sendReport(const QString &comment);
    bool sendEmail(const QString &path, const QString &comment);

private:
    ErrorManager() = default;

    QStringList m_infoLines;
    QString m_subject;
};
