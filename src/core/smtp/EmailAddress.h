// One mailbox of an e-mail message: the address and an optional display name.
#pragma once

#include <QObject>
#include <QString>

class EmailAddress : public QObject
{
    Q_OBJECT
public:
    explicit EmailAddress(const QString &address = QString(), const QString &name = QString());

    void setName(const QString &name);
    void setAddress(const QString &address);
    const QString &getName() const;
    const QString &getAddress() const;

private:
    QString m_name;
    QString m_address;
};
