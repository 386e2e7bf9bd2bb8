/*
 * Builds the tip bubble in code: a bubble image as background, the animation label on the left and
 * the text label on the right, all at fixed sizes. The path constructor creates the QMovie and
 * hands it to the movie constructor. The movie starts on each show and is deleted by the bubble's
 * destructor.
 */
#include "Tips.h"

#include <QLabel>
#include <QMovie>

Tips::Tips(QString gifPath, QString text, QWidget *parent)
    : Tips(new QMovie(gifPath, QByteArray()), std::move(text), parent)
{
}

Tips::Tips(QMovie *movie, QString text, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Tips"));
    resize(300, 136);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QWidget#background { border-image: url(:/Assets/Images/Tips/tips_bubble); }\n"
                                 "QLabel#text { color: rgb(52, 52, 52); font-size: 12px; }"));

    player = new QLabel(this);
    player->setObjectName(QStringLiteral("gifPlayer"));
    player->setGeometry(16, 12, 150, 110);
    player->setAlignment(Qt::AlignCenter);
    player->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("text"));
    label->setGeometry(176, 12, 110, 110);
    label->setTextFormat(Qt::AutoText);
    label->setWordWrap(true);
    label->setScaledContents(false);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    background = new QWidget(this);
    background->setObjectName(QStringLiteral("background"));
    background->setGeometry(0, 0, 300, 136);
    background->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Raising in this order stacks the background lowest and the animation label on top.
    background->raise();
    label->raise();
    player->raise();

    label->setText(text);
    // QLabel::setMovie does not take ownership, and with no QObject parent the destructor's delete
    // is the movie's only release.
    movie->setParent(nullptr);
    player->setMovie(movie);
    movie->setScaledSize(QSize(150, 110));
    movie->setCacheMode(QMovie::CacheAll);
}

Tips::~Tips()
{
    // Runs before the QWidget base deletes the child labels, so player is still valid here.
    delete player->movie();
}

void Tips::showEvent(QShowEvent *event)
{
    if (QMovie *movie = player->movie())
        movie->start();
    QWidget::showEvent(event);
}
