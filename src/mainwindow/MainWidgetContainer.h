// The main window's central area: the left panel, the drawing area and the right panel
// side by side, the side panels sliding in and out over 150 ms. Stages are percentages of
// a panel's width pushed out of view (0 fully in, 100 fully out). Panels are children of
// the container, set once by the main window.
#pragma once

#include <QWidget>

class QPropertyAnimation;

class MainWidgetContainer : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int leftMotionStage READ leftMotionStage WRITE setLeftMotionStage)
    Q_PROPERTY(int rightMotionStage READ rightMotionStage WRITE setRightMotionStage)
public:
    explicit MainWidgetContainer(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setLeftWidget(QWidget *widget);
    void setCentralWidget(QWidget *widget);
    void setRightWidget(QWidget *widget);

    int leftMotionStage() const { return leftStage; }
    void setLeftMotionStage(int stage);
    int rightMotionStage() const { return rightStage; }
    void setRightMotionStage(int stage);

    bool isLeftPanelShown() const { return leftShown; }
    bool isRightPanelShown() const { return rightShown; }

public slots:
    void showLeftPanel();
    void hideLeftPanel();
    void showRightPanel();
    void hideRightPanel();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutPanels();

    QWidget *leftPanel = nullptr;
    QWidget *rightPanel = nullptr;
    QWidget *centralWidget = nullptr;
    int leftStage = 0;
    int rightStage = 0;
    bool leftShown = false;
    bool rightShown = false;
    QPropertyAnimation *leftAnimation;
    QPropertyAnimation *rightAnimation;
};
