// Answers the next modal window that a test opens with a synchronous call (a question, a
// chooser). It polls from the event loop until a modal window is up, since how soon that is
// depends on the machine's load, and answers only the window the test expects: a message
// box by the text it shows, any other window by its class. When another window is modal
// first (a tutorial that a timer put up, a warning), the test fails at once, naming that
// window, and every modal window from then on is closed unanswered, so the synchronous call
// returns instead of waiting for Qt Test's time-out. It answers one window and stops; it
// stops too when it goes out of scope, so it never answers a later test's window.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace TestSupport {

class NextModalAnswer
{
public:
    using Answer = std::function<void(QWidget *window)>;

    // The message box that shows text (the whole text of one of its labels): presses its
    // button of that object name ("YesButton", "OkButton"...).
    NextModalAnswer(const QString &text, const char *button)
        : expected(QStringLiteral("a message box showing \"%1\"").arg(text))
        , isExpected([text](QWidget *window) { return shownTexts(window).contains(text); })
        , answer([button](QWidget *window) {
            if (auto *b = window->findChild<QPushButton *>(QLatin1String(button)); b && b->isVisible())
                b->click();
            else
                QTest::qFail(qPrintable(QStringLiteral("the message box has no button %1: %2")
                                            .arg(QLatin1String(button), describe(window))),
                             __FILE__, __LINE__);
        })
    {
        start();
    }

    // The modal window of class className (or of a class derived from it); answer does what
    // the test needs with it and closes it.
    NextModalAnswer(const char *className, Answer answerWith)
        : expected(QStringLiteral("a window of class %1").arg(QLatin1String(className)))
        , isExpected([className](QWidget *window) { return window->inherits(className); })
        , answer(std::move(answerWith))
    {
        start();
    }

    NextModalAnswer(const NextModalAnswer &) = delete;
    NextModalAnswer &operator=(const NextModalAnswer &) = delete;

    // Whether the expected window came up and was answered.
    bool seen() const { return answered; }

    // What a window is, for a failure message: its class, object name, title and texts.
    static QString describe(QWidget *window)
    {
        return QStringLiteral("%1 \"%2\", title \"%3\", texts \"%4\"")
            .arg(QLatin1String(window->metaObject()->className()), window->objectName(), window->windowTitle(),
                 shownTexts(window).join(QStringLiteral("\" \"")));
    }

private:
    static QStringList shownTexts(QWidget *window)
    {
        QStringList texts;
        for (QLabel *label : window->findChildren<QLabel *>())
            if (label->isVisibleTo(window) && !label->text().isEmpty())
                texts << label->text();
        return texts;
    }

    static void dismiss(QWidget *window)
    {
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
    }

    void start()
    {
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            QWidget *window = QApplication::activeModalWidget();
            if (!window || !window->isVisible())
                return;
            if (failed) {
                dismiss(window);
                return;
            }
            if (!isExpected(window)) {
                failed = true;
                QTest::qFail(qPrintable(QStringLiteral("expected %1, but another window is modal: %2")
                                            .arg(expected, describe(window))),
                             __FILE__, __LINE__);
                dismiss(window);
                return;
            }
            poll.stop();
            answered = true;
            answer(window);
        });
        poll.start();
    }

    QString expected;
    std::function<bool(QWidget *)> isExpected;
    Answer answer;
    QTimer poll;
    bool answered = false;
    bool failed = false;
};

} // namespace TestSupport
