/*
 * Builds the banner in code: a fixed 210-pixel core row holding the icon, a column of text and
 * action button, and a close column. It then sizes the banner's height to its wrapped text. A
 * single-shot timer, started on each show, closes it. Closing by timer, action or close button
 * deletes it through WA_DeleteOnClose, and the destructor first drops the connections.
 */
#include "NotificationInApp.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

NotificationInApp::NotificationInApp(int duration, QString iconPath, QString text, QString actionText,
                                     QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NotificationInApp"));
    resize(210, 118);
    // The selectors match children by object name, so the names set below ("core", "text",
    // "action", "closeButton") must stay in step with them.
    setStyleSheet(QStringLiteral(
        "QWidget#core { background-color: rgb(255, 83, 83); }\n"
        "QPushButton#closeButton { background-color: transparent; }\n"
        "QPushButton#action { background-color: rgba(255, 255, 255, 51); border-radius: 0px; color: rgb(255,255,255); }\n"
        "QLabel#text { color: rgb(255,255,255); }"));

    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    core = new QWidget(this);
    core->setObjectName(QStringLiteral("core"));
    core->setFixedWidth(210);
    // A plain QWidget paints its stylesheet background only with WA_StyledBackground; without it
    // the red core would stay transparent.
    core->setAttribute(Qt::WA_StyledBackground);
    core->setStyleSheet(QStringLiteral("QWidget#core { background-color: rgb(255, 83, 83); }"));
    outer->addWidget(core);

    auto *row = new QHBoxLayout(core);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    img = new QWidget(core);
    img->setObjectName(QStringLiteral("img"));
    img->setFixedWidth(55);
    row->addWidget(img);

    auto *mid = new QWidget(core);
    mid->setObjectName(QStringLiteral("mid"));
    mid->setFixedWidth(130);
    auto *column = new QVBoxLayout(mid);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(5);
    column->setContentsMargins(0, 10, 0, 15);
    label = new QLabel(mid);
    label->setObjectName(QStringLiteral("text"));
    label->setWordWrap(true);
    label->setScaledContents(false);
    column->addWidget(label);
    action = new QPushButton(mid);
    action->setObjectName(QStringLiteral("action"));
    action->setFixedHeight(20);
    action->setFlat(false);
    column->addWidget(action);
    row->addWidget(mid);

    auto *closeArea = new QWidget(core);
    closeArea->setObjectName(QStringLiteral("close"));
    closeArea->setFixedWidth(25);
    // Right-to-left direction makes the column's leading edge the right one, so the fixed 12-pixel
    // button sits against the right margin.
    closeArea->setLayoutDirection(Qt::RightToLeft);
    auto *closeColumn = new QVBoxLayout(closeArea);
    closeColumn->setObjectName(QStringLiteral("verticalLayout"));
    closeColumn->setSpacing(0);
    closeColumn->setContentsMargins(0, 5, 5, 0);
    closeBtn = new QPushButton(closeArea);
    closeBtn->setObjectName(QStringLiteral("closeButton"));
    closeBtn->setFixedSize(12, 12);
    closeBtn->setFlat(true);
    closeBtn->setIcon(QIcon(QStringLiteral(":/Assets/Images/General/ico_close")));
    closeBtn->setIconSize(QSize(12, 12));
    closeColumn->addWidget(closeBtn);
    // The expanding spacer takes the space below, keeping the close button at the top of its
    // column.
    closeColumn->addItem(new QSpacerItem(17, 98, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addWidget(closeArea);
    connect(closeBtn, &QPushButton::clicked, this, &QWidget::close);

    img->setStyleSheet(QStringLiteral("image: url(") + iconPath + QStringLiteral(");"));
    label->setText(text);
    action->setText(actionText);

    QFont bold = action->font();
    bold.setWeight(QFont::Bold);
    action->setFont(bold);
    // The caption is measured in the bold font because bold text is wider. A caption 60 pixels
    // wide gives a 70 x 25 button, and this replaces the fixed height of 20 set earlier.
    const int captionWidth = QFontMetrics(bold).horizontalAdvance(actionText);
    action->setFixedSize(captionWidth + 10, 25);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);

    // The label has its default child size here (no layout has run): the text is measured
    // in that rectangle, as the banner's height always was.
    const int textHeight = QFontMetrics(label->font())
                               .boundingRect(QRect(0, 0, label->width(), label->height()), Qt::TextWordWrap, text)
                               .height();
    label->setMinimumHeight(textHeight);
    label->setMaximumHeight(textHeight);
    const QMargins m = column->contentsMargins();
    // Since the minimum and maximum heights resize the label to textHeight, a 32-pixel text gives
    // 10 + 15 + 5 + 32 + 25 = 87 pixels.
    const int bannerHeight = m.top() + m.bottom() + column->spacing() + label->height() + action->height();
    setGeometry(x(), y(), width(), bannerHeight);

    // The countdown starts only in showEvent, so a banner built but not yet shown does not expire.
    lifeTimer.setInterval(duration);
    lifeTimer.setSingleShot(true);
    connect(action, &QPushButton::clicked, this, &NotificationInApp::actionClicked);
    // This is connected after actionClicked, so that signal's receivers run before the banner
    // closes and deletes itself.
    connect(action, &QPushButton::clicked, this, &QWidget::close);
    connect(&lifeTimer, &QTimer::timeout, this, &QWidget::close);
}

NotificationInApp::~NotificationInApp()
{
    catchDelete();
}

void NotificationInApp::catchDelete()
{
    // Cutting the connections here stops a late timeout or click from reaching a banner that is
    // being destroyed. disconnect() with no arguments also drops the receivers of actionClicked.
    action->disconnect();
    disconnect();
    lifeTimer.disconnect();
}

void NotificationInApp::showEvent(QShowEvent *event)
{
    // Each show restarts the countdown from the full duration.
    lifeTimer.start();
    QWidget::showEvent(event);
}
