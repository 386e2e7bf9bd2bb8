/*
 * Writes each Qt message as one line of the semicolon-separated log file and echoes its text to
 * the console. catchError builds the line with formatLine, turns its '|' separators into ';' with
 * toCsvLine, appends it under a process-wide recursive mutex, then echoes the bare message.
 * writeHeader truncates the file and writes the column header. initializeReport does the same and
 * also creates the configuration folder when that is what stopped it. The report path is rebuilt
 * from the writable configuration location on every call.
 */
#include "ErrorManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>

namespace {

// Written without its terminating NUL (sizeof - 1). Its six columns match the six fields that
// formatLine produces.
const char kHeader[] = "Date;Type;Message;File;Line;Function\n";

// The GUI thread and the HID reader thread both log: without this their appends (and echoes)
// interleave inside one line. Recursive so that a message raised while it is held cannot deadlock.
QRecursiveMutex &logMutex()
{
    static QRecursiveMutex mutex;
    return mutex;
}

QString contextText(const char *text)
{
    // A null pointer, as when the build records no file or function name, gives an empty string.
    QString s = text ? QString::fromUtf8(text) : QString();
    // '|' is the field separator, so one inside a file or function name would shift the columns.
    s.remove(QLatin1Char('|'));
    return s;
}

} // namespace

ErrorManager *ErrorManager::instance()
{
    static ErrorManager manager;
    return &manager;
}

QString ErrorManager::getReportDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
}

QString ErrorManager::getReportPath()
{
    return getReportDirectory() + QStringLiteral("/orvoLogReport.csv");
}

bool ErrorManager::reportExists()
{
    return QFile::exists(getReportPath());
}

QString ErrorManager::msgTypeToString(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("Debug");
    case QtWarningMsg:
        return QStringLiteral("Warning");
    case QtCriticalMsg:
        return QStringLiteral("Critical");
    case QtFatalMsg:
        return QStringLiteral("Fatal");
    case QtInfoMsg:
        return QStringLiteral("Info");
    }
    // Reached only for values outside the enum.
    return QStringLiteral("Unknown");
}

QString ErrorManager::toCsvLine(QString line)
{
    // Line breaks are dropped so that a multi-line message still fills exactly one line of the
    // file.
    line.remove(QLatin1Char('\r'));
    line.remove(QLatin1Char('\n'));
    line.replace(QLatin1Char('|'), QLatin1Char(';'));
    line.append(QLatin1Char('\n'));
    return line;
}

QString ErrorManager::formatLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString file = contextText(context.file);
    const QString function = contextText(context.function);
    const QString date =
        QLocale::system().toString(QDateTime::currentDateTime(), QStringLiteral("ddd - HH:mm:ss"));
    return date + QStringLiteral("| ") + msgTypeToString(type) + QStringLiteral(" |") + message +
           QStringLiteral("|(") + file + QStringLiteral("|:") + QString::number(context.line) +
           QStringLiteral("|, ") + function + QStringLiteral(")");
}

void ErrorManager::catchError(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker locker(&logMutex());
        // Formatted under the lock too: the system locale's first use is not safe from two threads.
        const QString line = toCsvLine(formatLine(type, context, message));
        QFile file(getReportPath());
        // The file is reopened for each message. ReadWrite creates it if it is missing, so a log
        // deleted meanwhile is started again without a header.
        if (file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text)) {
            QTextStream stream(&file);
            stream << line;
            stream.flush();
            file.close();
        } else {
            // Raised inside the handler: Qt prints it to stderr without calling us again.
            qWarning("ErrorManager::catchError : Unable to open log report file");
        }

        FILE *console = nullptr;
        // Debug and info go to standard output, warnings and worse to standard error.
        switch (type) {
        case QtDebugMsg:
        case QtInfoMsg:
            console = stdout;
            break;
        case QtWarningMsg:
        case QtCriticalMsg:
        case QtFatalMsg:
            console = stderr;
            break;
        }
        if (console) {
            QTextStream echo(console);
            echo << message << Qt::endl;
        }
    }

    // Checked after the lock is released; asks the event loop to return exit code 1.
    if (type == QtFatalMsg)
        QCoreApplication::exit(1);
}

bool ErrorManager::writeHeader()
{
    QFile file(getReportPath());
    // Truncate discards whatever the previous run logged.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate))
        return false;
    file.write(kHeader, sizeof(kHeader) - 1);
    file.close();
    return true;
}

bool ErrorManager::initializeReport()
{
    if (writeHeader())
        return true;
    qWarning() << "[ErrorManager] Failed to open the report file " << getReportPath();

    // When the folder already exists, creating it cannot help, so the failure is final.
    const QDir dir(getReportDirectory());
    if (dir.exists()) {
        qCritical() << "[ErrorManager] Unknown error";
        return false;
    }
    // mkpath also creates any missing parent folders.
    if (!QDir().mkpath(dir.absolutePath())) {
        qCritical() << "[ErrorManager] Impossible to create the directory " << dir.absolutePath();
        return false;
    }
    // Second and last attempt.
    if (writeHeader()) {
        qInfo() << "[ErrorManager] Managed to create the directory and open the report file";
        return true;
    }
    qCritical() << "[ErrorManager] Directory has been created but the file could not be created";
    return false;
}
