// Collects the messages logged while it lives, so a test can check both what was said
// and that nothing else was.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class LogCapture
{
public:
    LogCapture()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }

    // "W: text", "C: text", "I: text", "D: text".
    QStringList lines() const { return s_lines; }
    QStringList lines(QtMsgType type) const
    {
        QStringList out;
        const QString prefix = prefixOf(type);
        for (const QString &line : s_lines)
            if (line.startsWith(prefix))
                out << line.mid(prefix.size());
        return out;
    }
    bool contains(QtMsgType type, const QString &text) const { return lines(type).contains(text); }
    int count(QtMsgType type) const { return lines(type).size(); }

private:
    static QString prefixOf(QtMsgType type)
    {
        switch (type) {
        case QtDebugMsg: return QStringLiteral("D: ");
        case QtInfoMsg: return QStringLiteral("I: ");
        case QtWarningMsg: return QStringLiteral("W: ");
        case QtCriticalMsg: return QStringLiteral("C: ");
        case QtFatalMsg: return QStringLiteral("F: ");
        }
        return QString();
    }
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        s_lines << prefixOf(type) + message;
    }

    QtMessageHandler m_previous = nullptr;
    static inline QStringList s_lines;
};
