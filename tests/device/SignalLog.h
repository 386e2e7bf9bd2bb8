// Records every signal of the watched objects, in emission order, as text such as
// "pen3D((1, 2, -3), (4, 5, 0), 1, 7)", so a data table can state the exact emissions.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QGenericMatrix>
#include <QMetaMethod>
#include <QObject>
#include <QStringList>
#include <QVector3D>

// Logs Qt signals from watched objects without declaring any slots. watch connects each of a
// sender's own signals, by index, to a made-up slot number on this object. qt_metacall catches
// those calls and passes them to record, which turns each argument into text by its type name and
// appends one line to entries. The methods and prefixes lists must stay in step, because the slot
// number picks the matching entry in both.
class SignalLog : public QObject
{
public:
    // Signals whose names are listed in ignored are not recorded.
    void watch(QObject *sender, const QString &prefix = QString(), const QStringList &ignored = {})
    {
        const QMetaObject *mo = sender->metaObject();
        // Starting at QObject's method count skips the signals every QObject inherits, such as
        // destroyed; only signals declared by the sender's own classes are watched.
        for (int i = QObject::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() != QMetaMethod::Signal || ignored.contains(QString::fromLatin1(m.name())))
                continue;
            // Slot ids follow right after QObject's methods, so after the base call subtracts that
            // count the id is the signal's index in methods. For example, the third signal watched
            // gets QObject's count plus 2, which later comes back as 2.
            const int slot = QObject::staticMetaObject.methodCount() + methods.size();
            methods.append(m);
            prefixes.append(prefix);
            // A direct connection runs record inside the emit itself, so entries keep the order in
            // which the signals were emitted.
            QMetaObject::connect(sender, i, this, slot, Qt::DirectConnection);
        }
    }

    QStringList entries;

    int qt_metacall(QMetaObject::Call call, int id, void **args) override
    {
        // The base call handles ids that belong to QObject and returns the rest with QObject's
        // method count subtracted; a negative result means the call was already handled.
        id = QObject::qt_metacall(call, id, args);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id < methods.size())
            record(id, args);
        // Returning -1 tells the meta-object system that the call was handled.
        return -1;
    }

    // Six significant digits stop float noise from showing up: 0.1f, widened to double, still
    // prints as "0.1".
    static QString number(double v) { return QString::number(v, 'g', 6); }
    static QString vec(const QVector3D &v)
    {
        return QStringLiteral("(%1, %2, %3)").arg(number(v.x()), number(v.y()), number(v.z()));
    }

private:
    void record(int id, void **args)
    {
        const QMetaMethod &m = methods.at(id);
        QStringList parts;
        for (int p = 0; p < m.parameterCount(); ++p) {
            const QByteArray type = m.parameterTypes().at(p);
            // args[0] holds the return value, so parameter p is found at p + 1.
            void *a = args[p + 1];
            if (type == "QVector3D")
                parts << vec(*static_cast<QVector3D *>(a));
            else if (type == "char")
                parts << QString::number(int(*static_cast<char *>(a)));
            else if (type == "uchar" || type == "UINT8")
                parts << QString::number(*static_cast<uchar *>(a));
            else if (type == "float")
                parts << number(*static_cast<float *>(a));
            else if (type == "Kanvo*")
                parts << QStringLiteral("kanvo");
            else if (type == "int" || type.startsWith("Kanvo") || type.startsWith("Op") || type == "BatteryStatus"
                     || type == "SDCardEventState")
                parts << QString::number(*static_cast<int *>(a));
            else if (type == "UINT32")
                parts << QString::number(*static_cast<quint32 *>(a));
            else if (type == "uint64_t" || type == "qulonglong")
                parts << QString::number(*static_cast<quint64 *>(a));
            else if (type == "QByteArray")
                parts << QString::fromLatin1(static_cast<QByteArray *>(a)->toHex());
            else if (type == "QDateTime")
                parts << static_cast<QDateTime *>(a)->toString(Qt::ISODate);
            else if (type == "char*")
                parts << QString::fromLatin1(QByteArray(*static_cast<char **>(a), 36).toHex());
            else if (type == "QList<qreal>") {
                QStringList l;
                for (qreal r : *static_cast<QList<qreal> *>(a))
                    l << number(r);
                // Lists print as bracketed values separated by spaces, for example "[1 2.5]".
                parts << QLatin1Char('[') + l.join(QLatin1Char(' ')) + QLatin1Char(']');
            } else if (type == "QMatrix3x3") {
                const QMatrix3x3 &mat = *static_cast<QMatrix3x3 *>(a);
                QStringList l;
                for (int r = 0; r < 3; ++r)
                    for (int c = 0; c < 3; ++c)
                        l << number(mat(r, c));
                parts << QLatin1Char('[') + l.join(QLatin1Char(' ')) + QLatin1Char(']');
            } else if (type == "S_ORVO_DATABLOC_HID_CONFIG" || type == "S_ORVO_DATABLOC_RESULT_TESTS") {
                const int size = type == "S_ORVO_DATABLOC_HID_CONFIG" ? 50 : 17;
                parts << QString::fromLatin1(QByteArray(static_cast<const char *>(a), size).toHex());
            } else
                parts << QStringLiteral("?");
        }
        // The prefix tells apart signals with the same name coming from different watched senders.
        entries << prefixes.at(id) + QString::fromLatin1(m.name()) + QLatin1Char('(') + parts.join(QStringLiteral(", "))
                       + QLatin1Char(')');
    }

    QVector<QMetaMethod> methods;
    QStringList prefixes;
};
