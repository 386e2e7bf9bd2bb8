// The application mark in the menu bar's top-left corner; its picture tells the release
// channel. Owned by the main window.
#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

class Ui_IconWidget
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lblIcon = nullptr;

    void setupUi(QWidget *IconWidget);
    void retranslateUi(QWidget *IconWidget);
};

class IconWidget : public QWidget
{
    Q_OBJECT
public:
    explicit IconWidget(QWidget *parent = nullptr);
    ~IconWidget() override;

    // Picture of a release channel ("stable", "beta" or "dev", tested by substring);
    // empty for an unknown channel.
    static QString iconForStatus(const QString &status);
    void showStatus(const QString &status);

private:
    Ui_IconWidget *ui;
};
