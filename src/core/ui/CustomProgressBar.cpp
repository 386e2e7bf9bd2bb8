/*
 * Builds a fixed 510 x 170 frameless, application-modal dialog whose visible part is a dark 410 x
 * 70 frame holding a 0 to 100 progress bar and a Cancel button. Callers place it with showLoader()
 * or moveToBottomCenter() and feed it through setValue(). While the dialog is cancelable, pressing
 * Cancel, finishing the dialog and closing it are reported through onActionCanceled and
 * onLoaderClosed. setUncancelable(true) hides the button and silences both signals.
 */
#include "CustomProgressBar.h"
#include "DialogLook.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>

CustomProgressBar::CustomProgressBar(QWidget *parent)
    : QDialog(parent)
    , m_parentWidget(parent)
{
    setObjectName(QStringLiteral("CustomProgressBar"));
    resize(510, 170);
    setMinimumSize(510, 170);
    setMaximumSize(510, 170);
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    setWindowTitle(QStringLiteral("Dialog"));
    setStyleSheet(QStringLiteral("QDialog#CustomProgressBar { background-color: transparent; }\n"
                                 "QWidget#Window { background-color: rgb(52,52,52); }\n"
                                 "QProgressBar { background-color: rgb(33,33,33); color:white; border: 0px; "
                                 "text-align: center; }"));

    m_window = new QWidget(this);
    m_window->setObjectName(QStringLiteral("Window"));
    // Inset 50 px on every side ((510 - 410) / 2, (170 - 70) / 2), which leaves a transparent
    // margin for the drop shadow.
    m_window->setGeometry(50, 50, 410, 70);
    m_window->setFixedSize(410, 70);

    m_progressBar = new QProgressBar(m_window);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar"));
    m_progressBar->setGeometry(20, 10, 370, 12);
    m_progressBar->setRange(0, 100);
    m_progressBar->setTextVisible(false);
    m_progressBar->setFormat(QStringLiteral("%p%"));

    m_cancelButton = new QPushButton(m_window);
    m_cancelButton->setObjectName(QStringLiteral("CancelButton"));
    m_cancelButton->setGeometry(165, 38, 70, 24);
    m_cancelButton->setText(QCoreApplication::translate("CustomProgressBar", "Cancel"));
    m_cancelButton->setCursor(Qt::PointingHandCursor);
    m_cancelButton->setAutoDefault(false);

    // Binds slots by object name: on_CancelButton_clicked to the button named "CancelButton" and
    // on_CustomProgressBar_finished to this dialog's finished(). Both names must therefore be set
    // before this call.
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_shadow = DialogLook::applyShadow(this, m_window);
    m_progressBar->setValue(0);
    m_progressBar->setStyleSheet(QStringLiteral("QProgressBar::chunk:horizontal { background: rgb(204,150,96); }"));
}

CustomProgressBar::~CustomProgressBar() = default;

void CustomProgressBar::setValue(int value)
{
    if (value == m_progressBar->value())
        return;
    m_progressBar->setValue(value);
    // Painted now: the caller keeps the GUI thread busy while the export runs.
    m_progressBar->repaint();
}

int CustomProgressBar::value() const
{
    return m_progressBar->value();
}

void CustomProgressBar::setUncancelable(bool uncancelable)
{
    m_cancelButton->setVisible(!uncancelable);
    setAttribute(Qt::WA_TranslucentBackground, uncancelable);
    m_uncancelable = uncancelable;
}

void CustomProgressBar::moveToBottomCenter()
{
    if (!m_parentWidget)
        return;
    const QRect p = m_parentWidget->geometry();
    // Centres the dialog horizontally on the parent, 20 px above the parent's bottom edge; for a
    // parent at (0, 0) sized 1920 x 1080, the dialog moves to (705, 890).
    move(p.x() + p.width() / 2 - width() / 2, p.y() + p.height() - height() - 20);
}

void CustomProgressBar::showLoader(bool resetValue)
{
    if (resetValue)
        m_progressBar->setValue(0);
    moveToBottomCenter();
    show();
}

void CustomProgressBar::on_CancelButton_clicked()
{
    if (m_uncancelable)
        return;
    emit onActionCanceled();
    close();
}

// Runs whenever the dialog finishes, through done(), accept() or reject() (for example on Escape).
void CustomProgressBar::on_CustomProgressBar_finished(int result)
{
    Q_UNUSED(result);
    if (!m_uncancelable)
        emit onActionCanceled();
}

void CustomProgressBar::closeEvent(QCloseEvent *event)
{
    // The close itself is accepted in both cases; only the signal depends on whether the dialog is
    // cancelable.
    if (!m_uncancelable)
        emit onLoaderClosed();
    event->accept();
}
