// One cell of the papers grid: the paper's thumbnail with the selection mark above it
// (shown only on the selected cell). Knows the paper's texture id.
#pragma once

#include <QWidget>

class RadioPictureWidget : public QWidget
{
    Q_OBJECT
public:
    RadioPictureWidget(int texture, QWidget *parent = nullptr);

    int getTexture() const { return texture; }
    void setForegroundHidden(bool hidden);
    bool isForegroundHidden() const;
    void setImages(const QString &background, const QString &foreground);
    void resizeAll(int width, int height);

private:
    QWidget *BackgroundWidget;
    QWidget *ForegroundWidget;
    int texture;
};
