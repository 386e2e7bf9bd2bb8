/*
 * Builds parameter rows into the container's vertical layout and keeps a running total of the
 * rows' heights. That total sets the container's height, and the container's parent grows or
 * shrinks by the same step. A slider row maps its slider position to a shown value through the
 * slider's "MIN", "MAX" and "UseReal" properties, and sliderRows links each slider to its value
 * label. The show and hide calls only move the heights by one row's worth, so callers must pair
 * each hide with a later show.
 */
#include "BrushParamUIManager.h"

#include "RadioButtonWithoutIndicator.h"

#include <QAbstractButton>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QVariant>

#include <cmath>

BrushParamUIManager::BrushParamUIManager(QWidget *c) : QObject(nullptr), container(c)
{
    // If the resource cannot be opened, styleSheet stays empty and each option button gets only
    // its own extension rules.
    QFile css(QStringLiteral(":/CSS/BrushParamAlgoRadio"));
    if (css.open(QIODevice::ReadOnly | QIODevice::Text))
        styleSheet = QString::fromUtf8(css.readAll());
    // totalHeight is 0 here, so the container starts with no height and grows only as rows are
    // added.
    container->setGeometry(container->x(), container->y(), container->width(), totalHeight);
    // A layout the container already has is kept as it is, with its own spacing.
    if (!container->layout()) {
        auto *layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(20);
    }
}

BrushParamUIManager::~BrushParamUIManager() = default;

int BrushParamUIManager::layoutSpacing() const
{
    return container->layout() ? container->layout()->spacing() : 0;
}

void BrushParamUIManager::resizeContainer()
{
    container->setGeometry(container->x(), container->y(), container->width(), totalHeight);
}

void BrushParamUIManager::growParent(int delta)
{
    QWidget *parent = container->parentWidget();
    if (parent)
        parent->setGeometry(parent->x(), parent->y(), parent->width(), parent->height() + delta);
}

QSlider *BrushParamUIManager::addSliderParam(QString name, int min, int max, int value, double realMin, double realMax)
{
    auto *row = new QWidget(container);
    row->setObjectName(QStringLiteral("BrushParamSlider"));
    row->resize(190, 33);
    row->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFont font = row->font();
    font.setStyleStrategy(QFont::NoAntialias);
    row->setFont(font);
    row->setWindowTitle(QStringLiteral("Form"));
    row->setStyleSheet(QStringLiteral(
        "QLabel#ParamValue {\n\tfont-size: 12px;\n}\n\n"
        "QSlider::groove:horizontal {\n\tborder: none;\n\theight: 12px;\n}\n\n"
        "QSlider::sub-page:horizontal {\n\tbackground: rgb(204,150,96);\n}\n\n"
        "QSlider::add-page:horizontal {\n\tbackground: rgb(33,33,33);\n}\n\n"
        "QSlider::handle:horizontal {\n\tbackground: white;\n\tborder: 1px solid white;\n\twidth: 4px;\n"
        "\theight: 16px;\n\tmargin-top: -2px;\n\tmargin-bottom: -2px;\n}"));

    SliderRow form;
    form.name = new QLabel(row);
    form.name->setObjectName(QStringLiteral("ParamName"));
    form.name->setGeometry(0, 0, 183, 14);
    form.name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form.name->setText(QStringLiteral("TextLabel"));
    form.value = new QLabel(row);
    form.value->setObjectName(QStringLiteral("ParamValue"));
    // The panel shows about 182 pixels of the row: the value ends there, with room for "100"
    // and "0.40".
    form.value->setGeometry(136, 17, 44, 14);
    form.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form.value->setText(QStringLiteral("3"));
    form.slider = new QSlider(Qt::Horizontal, row);
    form.slider->setObjectName(QStringLiteral("ParamSlider"));
    form.slider->setGeometry(0, 17, 134, 16);
    form.slider->setPageStep(10);
    // "MIN" and "MAX" are replaced below by realMin and realMax. "UseReal" stays true, so the
    // row's label shows two decimals unless a caller clears it.
    form.slider->setProperty("MIN", 1);
    form.slider->setProperty("MAX", 5);
    form.slider->setProperty("UseReal", true);

    // Spacing only falls between slider rows, so the first slider adds 33 and each later one adds
    // 33 plus the spacing (20 with the layout made here, giving 53).
    totalHeight += sliderAdded ? sliderRowHeight + layoutSpacing() : sliderRowHeight;
    row->setMinimumSize(sliderRowMinWidth, sliderRowHeight);
    container->layout()->addWidget(row);

    form.name->setText(name);
    form.slider->setMinimum(min);
    form.slider->setMaximum(max);
    form.slider->setProperty("MIN", realMin);
    form.slider->setProperty("MAX", realMax);
    // The connection is made before setValue below, so setting the start value already updates the
    // label.
    connect(form.slider, &QSlider::valueChanged, this, &BrushParamUIManager::catchSliderValueChanged);

    resizeContainer();
    // The parent grows by exactly the amount totalHeight grew above, which keeps the two in step.
    growParent(sliderAdded ? sliderRowHeight + layoutSpacing() : sliderRowHeight);
    // Set only after both height steps, because both must see whether this is the first slider
    // row.
    sliderAdded = true;

    // Appended before setValue because updateSliderValueLabel finds the label through sliderRows;
    // without the row in the list the lookup returns null and the label keeps its text.
    sliderRows.append(form);
    form.slider->setValue(value);
    // setValue emits nothing when the value is the slider's current one.
    updateSliderValueLabel(form.slider, form.slider->value());
    return form.slider;
}

QList<QAbstractButton *> BrushParamUIManager::addRadioParam(QWidget *extra, QString name, QStringList texts,
                                                            int checkedIndex, QStringList checkedImages,
                                                            int checkedWidth, int checkedHeight,
                                                            QStringList uncheckedImages, int uncheckedWidth,
                                                            int uncheckedHeight)
{
    auto *row = new QWidget(container);
    row->setObjectName(QStringLiteral("BrushParamRadio"));
    row->resize(190, 46);
    row->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->setWindowTitle(QStringLiteral("Form"));
    row->setStyleSheet(QStringLiteral("background-color: transparent;"));

    RadioRow form;
    form.layout = new QVBoxLayout(row);
    form.layout->setObjectName(QStringLiteral("verticalLayout"));
    form.layout->setSpacing(6);
    form.layout->setContentsMargins(0, 0, 0, 0);
    form.name = new QLabel(row);
    form.name->setObjectName(QStringLiteral("ParamName"));
    form.name->setMinimumHeight(20);
    form.name->setText(QStringLiteral("TextLabel"));
    form.layout->addWidget(form.name);
    form.buttons = new QHBoxLayout();
    form.buttons->setObjectName(QStringLiteral("LayoutRadioButtons"));
    form.layout->addLayout(form.buttons);

    // Option rows always count the spacing. A row with images counts 30 toward totalHeight, while
    // the parent still grows by radioRowHeight plus spacing below.
    totalHeight += layoutSpacing() + (checkedImages.isEmpty() ? radioRowHeight : 30);
    row->setMinimumSize(radioRowMinWidth, radioRowHeight);
    container->layout()->addWidget(row);
    form.name->setText(name);

    const int n = texts.size();
    // The row's 190-pixel width is split evenly after 6 pixels between neighbours. With 3 texts,
    // (190 - 12) / 3 = 59.33, which rounds down to 59.
    const int buttonWidth = n > 0 ? int(std::floor(double(row->width() - (n - 1) * 6) / n)) : 0;
    QList<QAbstractButton *> buttons;
    for (int i = 0; i < n; ++i) {
        const QString &text = texts.at(i);
        QRadioButton *button = nullptr;
        QString extension;
        // An empty text gives a disabled cell that cannot be checked and is invisible while
        // unchecked; it still takes a slot in the returned list and in the index count.
        if (text.isEmpty()) {
            button = new QRadioButton(row);
            extension = QStringLiteral("QRadioButton:unchecked {    background-color : transparent;    border : none;}");
            button->setEnabled(false);
            button->setCheckable(false);
        } else if (checkedImages.isEmpty()) {
            button = new RadioButtonWithoutIndicator(row);
            button->setText(text);
        } else {
            button = new QRadioButton(row);
            // Each image is taken by index with value(), so a list shorter than texts gives an
            // empty url for the missing entries.
            extension = QStringLiteral("QRadioButton:checked {    image: url(%1);    height: %2px;    width: %3px;"
                                       "    background-color: transparent;    border: none;}")
                            .arg(checkedImages.value(i))
                            .arg(checkedHeight)
                            .arg(checkedWidth);
            if (!uncheckedImages.isEmpty())
                extension += QStringLiteral("QRadioButton:unchecked {    image: url(%1);    height: %2px;    width: %3px;"
                                            "    background-color: transparent;    border: none;}")
                                 .arg(uncheckedImages.value(i))
                                 .arg(uncheckedHeight)
                                 .arg(uncheckedWidth);
            button->setText(text);
        }
        button->setStyleSheet(styleSheet + extension);
        // Text buttons get at least the shared width and a height of 19. Image buttons keep
        // between 30x30 and that width by radioRowHeight.
        if (checkedImages.isEmpty()) {
            button->setMinimumSize(buttonWidth, 19);
        } else {
            button->setMinimumSize(30, 30);
            button->setMaximumSize(buttonWidth, radioRowHeight);
        }
        form.buttons->addWidget(button);
        buttons.append(button);
    }

    resizeContainer();
    growParent(radioRowHeight + layoutSpacing());

    // An index outside the list, such as -1, leaves every option unchecked.
    if (checkedIndex >= 0 && checkedIndex < buttons.size())
        buttons.at(checkedIndex)->setChecked(true);
    radioRows.append(form);

    // extra is placed against the container's new bottom-right corner: for a 190-wide container
    // that is 300 high, it sits at (142, 260) and is 25x25.
    if (extra) {
        extra->setParent(container);
        extra->setGeometry(container->width() - 48, container->height() - 40, 25, 25);
    }
    return buttons;
}

void BrushParamUIManager::showParams(QList<QAbstractButton *> buttons)
{
    // The buttons' parent is the row widget, so the whole row is shown or hidden.
    if (buttons.isEmpty() || !buttons.first()->parentWidget())
        return;
    // The row's own height, as added when the row was built: a button's height depends on
    // whether the layout has placed it yet, and showing and hiding must move by the same amount.
    const int s = layoutSpacing();
    // Visibility is not checked, so each call grows the heights again; calls must alternate with
    // hideParams.
    totalHeight += radioRowHeight + s;
    resizeContainer();
    growParent(radioRowHeight + s);
    buttons.first()->parentWidget()->show();
}

void BrushParamUIManager::hideParams(QList<QAbstractButton *> buttons)
{
    if (buttons.isEmpty() || !buttons.first()->parentWidget())
        return;
    const int s = layoutSpacing();
    totalHeight -= radioRowHeight + s;
    resizeContainer();
    growParent(-(radioRowHeight + s));
    buttons.first()->parentWidget()->hide();
}

void BrushParamUIManager::showSliderParam(QSlider *slider)
{
    if (!slider || !slider->parentWidget())
        return;
    // As with option rows, every call moves the heights by a full row plus spacing, whether or not
    // the row is already visible.
    const int s = layoutSpacing();
    totalHeight += sliderRowHeight + s;
    resizeContainer();
    growParent(sliderRowHeight + s);
    slider->parentWidget()->show();
}

void BrushParamUIManager::hideSliderParam(QSlider *slider)
{
    if (!slider || !slider->parentWidget())
        return;
    const int s = layoutSpacing();
    totalHeight -= sliderRowHeight + s;
    resizeContainer();
    growParent(-(sliderRowHeight + s));
    slider->parentWidget()->hide();
}

void BrushParamUIManager::catchSliderValueChanged(int value)
{
    // sender() is the slider whose valueChanged fired.
    updateSliderValueLabel(sender(), value);
}

QLabel *BrushParamUIManager::valueLabelOf(QObject *slider) const
{
    // The search runs from the newest row back, so the latest row wins. A slider not built here
    // gives null, and callers then update nothing.
    for (int i = sliderRows.size() - 1; i >= 0; --i)
        if (sliderRows.at(i).slider == slider)
            return sliderRows.at(i).value;
    return nullptr;
}

void BrushParamUIManager::updateSliderValueLabel(QObject *slider, int value)
{
    QLabel *label = valueLabelOf(slider);
    if (!label)
        return;
    // A missing property reads as 0.0.
    const double min = slider->property("MIN").toDouble();
    const double max = slider->property("MAX").toDouble();
    // Scaled before dividing: value / 100 first would turn 29 % of 0..100 into 28.999... and
    // show 28 once truncated.
    const double real = min + double(value) * (max - min) / 100.0;
    // For a real range of 0 to 1 at position 40, this shows "0.40". Otherwise the value is cut
    // toward zero, so 2.7 shows "2" and -2.7 shows "-2".
    if (slider->property("UseReal").toBool())
        label->setText(QString::number(real, 'f', 2));
    else
        label->setText(QString::number(qint64(std::trunc(real))));
}
