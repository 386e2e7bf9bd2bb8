// A borderless modal dialog with a progress bar and an optional Cancel button, shown
// while exports run. The caller creates it with the window it belongs to as parent.
#pragma once

#include <QDialog>

class QGraphicsDropShadowEffect;
class QProgressBar;
class QPushButton;

class CustomProgressBar : public QDialog
{
    Q_OBJECT
public:
    explicit CustomProgressBar(QWidget *parent = nullptr);
    ~CustomProgressBar() override;

    void setValue(int value);
    int value() const;
    void setUncancelable(bool uncancelable);
    bool isUncancelable() const { return m_uncancelable; }
    void moveToBottomCenter();
    void showLoader(bool resetValue);

    QProgressBar *progressBar() const { return m_progressBar; }
    QPushButton *cancelButton() const { return m_cancelButton; }

signals:
    void onActionCanceled();
    void onLoaderClosed();

private slots:
    void on_CancelButton_clicked();
    void on_CustomProgressBar_finished(int result);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *m_window = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QGraphicsDropShadowEffect *m_shadow = nullptr;
    QWidget *m_parentWidget = nullptr;
    bool m_uncancelable = false;
};
