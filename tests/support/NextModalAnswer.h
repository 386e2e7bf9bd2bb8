// Answers the next modal dialog by pressing one of its buttons (found by object name), for
// tests that open a question with a synchronous call. It polls from the event loop until the
// dialog is up, since how soon that is depends on the machine's load, answers one dialog and
// stops; it stops too when it goes out of scope, so it never answers a later test's dialog.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace TestSupport {

class NextModalAnswer
{
public:
    explicit NextModalAnswer(const char *button) : name(QLatin1String(button))
    {
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            poll.stop();
            answered = true;
            if (auto *b = box->findChild<QPushButton *>(name))
                b->click();
            else if (auto *dialog = qobject_cast<QDialog *>(box))
                dialog->done(0);
        });
        poll.start();
    }
    NextModalAnswer(const NextModalAnswer &) = delete;
    NextModalAnswer &operator=(const NextModalAnswer &) = delete;

    // Whether a dialog came up (and was answered).
    bool seen() const { return answered; }

private:
    QString name;
    QTimer poll;
    bool answered = false;
};

} // namespace TestSupport
