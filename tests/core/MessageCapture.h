// Collects the messages issued while it lives, so a test can check that a call warned exactly
// once, or not at all. Restores the previous handler when it goes. One capture at a time.
#pragma once

#include <QMutex>
#include <QPair>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

class MessageCapture
{
public:
    MessageCapture()
    {
        QMutexLocker locker(&mutex());
        records().clear();
        m_previous = qInstallMessageHandler(&MessageCapture::handler);
    }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }

    QStringList messages() const { return collect(false, QtDebugMsg); }
    QStringList warnings() const { return collect(true, QtWarningMsg); }

private:
    using Record = QPair<QtMsgType, QString>;
    static QVector<Record> &records()
    {
        static QVector<Record> list;
        return list;
    }
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker locker(&mutex());
        records().append(qMakePair(type, message));
    }
    static QStringList collect(bool filter, QtMsgType type)
    {
        QMutexLocker locker(&mutex());
        QStringList out;
        for (const Record &r : records())
            if (!filter || r.first == type)
                out << r.second;
        return out;
    }

    QtMessageHandler m_previous = nullptr;
};
