/*
 * Builds the 3D side bar's widgets by hand, each at a fixed pixel position inside a scroll area
 * 225 pixels wide, and sets their translated texts. setupUi creates the tree from top to bottom:
 * the to2D button, camera, plane composer, layers, blur and focus, then recording. It then applies
 * the style sheet, calls retranslateUi and, last, connects the bar's on_<objectName>_<signal>
 * slots by object name. retranslateUi sets every text, then resizes the two camera check boxes and
 * the to2D button from the measured width of their new text. Those sizes follow the text only when
 * retranslateUi runs.
 */
#include "cursors/ToolBar3DForm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariant>

namespace {

// Rules select widgets by the object names setupUi gives them, so renaming a widget drops its
// style. The 15-pixel indicator here is what IndicatorSize assumes.
const char *const Style = R"(QWidget {
	background-color: rgb(52,52,52);
	color: white;
}
QLabel#cameraTitle, QLabel#recTitle, QLabel#parallaxeTitle {
	background-color: rgba(0,0,0,72);
	color: rgba(255,255,255,127);
}
QPushButton#to2D {
	background-color: white;
	color: black;
	border-radius: 3px;
}
QPushButton#recButton {
	background-color: black;
	border-radius: 0px;
}
QPushButton#recMP4Button {
	background-color: rgba(255, 255, 255,153);
	color: rgb(52,52,52);
	border-radius: 0px;
}
QProgressBar#recProgress {
	background-color: black;
	border: none;
}
QProgressBar#recProgress::chunk {
	background-color: rgb(204,150,96);
}
QCheckBox::indicator {
	width: 15px;
	height: 15px;
	image: url(:/Assets/Images/ToolBar3D/checkbox_background);
}
QCheckBox::indicator:checked {
	image: url(:/Assets/Images/ToolBar3D/checkbox_checked);
	background-image: url(:/Assets/Images/ToolBar3D/checkbox_background);
	background-position: center;
}
QRadioButton {
	color: white;
	spacing: 3px;
}
QRadioButton:disabled {
	color: grey;
}
QRadioButton::indicator {
	width: 10px;
	height: 10px;
	image: url(:/Assets/Images/ToolBar3D/circle_off);
}
QRadioButton::indicator:checked {
	image: url(:/Assets/Images/ToolBar3D/circle_on);
}
QLabel#focus_label:disabled {
	color: grey;
}
QLabel#planeLevel_1, QLabel#planeLevel_2, QLabel#planeLevel_3 {
	background-image: url(:/Assets/Images/ToolBar3D/planeLevelBackground3D);
	color: white;
}
QWidget#depthOfFieldLevelImage {
	background-image: url(:/Assets/Images/ToolBar3D/camera3D);
}
QWidget#depthOfFieldLevel {
	background-image: url(:/Assets/Images/ToolBar3D/FieldOfDepth3D);
}
QWidget#depthOfFieldLevel_0, QWidget#depthOfFieldLevel_1, QWidget#depthOfFieldLevel_2,
QWidget#depthOfFieldLevel_3, QWidget#depthOfFieldLevel_4, QWidget#depthOfFieldLevel_5,
QWidget#depthOfFieldLevel_6, QWidget#depthOfFieldLevel_7 {
	background: transparent;
}
QScrollBar:vertical {
	width: 6px;
	background: rgba(0,0,0,204);
}
QScrollBar::handle:vertical {
	background: rgba(255,255,255,127);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
	background: transparent;
}
)";

// Left edge of the options' column (the blur box, the focus buttons, the camera boxes'
// indicators): far enough right for the longer translations of the labels before it.
const int OptionColumn = 124;
// The "Drawing" button keeps its right edge and grows to the left for a longer word.
const int To2DRight = 214;
// 71 is the width setupUi gives the button at x 143, so 143 + 71 meets To2DRight; 140 is also set
// as the button's maximum width.
const int To2DMinWidth = 71;
const int To2DMaxWidth = 140;
// Check box indicators are 15-pixel pictures (style sheet above); text keeps at least this
// far from them.
const int IndicatorSize = 15;
const int MinTextGap = 4;

// A right-to-left check box draws its indicator at its right end and its text right-aligned
// in what is left: the gap is what the text does not use, measured in the box's own font, so
// the text starts at the box's left edge and the indicator stays at its right end whatever
// the language.
void spreadCheckBox(QCheckBox *box)
{
    // Polishing first applies the style sheet's font, so the width is measured in the font the box
    // will draw with.
    box->ensurePolished();
    const int text = box->fontMetrics().horizontalAdvance(box->text());
    // A box 129 pixels wide (OptionColumn + 15 - 10) with a 25-pixel text gets a gap of 129 - 15 -
    // 25 - 1 = 88. A text wider than 109 pixels keeps the 4-pixel minimum.
    const int gap = qMax(MinTextGap, box->width() - IndicatorSize - text - 1);
    // The widget's own style sheet holds only the spacing; each call replaces it, so every new
    // text gets its own gap.
    box->setStyleSheet(QStringLiteral("spacing: %1px;").arg(gap));
}

void fitTo2DButton(QPushButton *button)
{
    button->ensurePolished();
    const int text = button->fontMetrics().horizontalAdvance(button->text());
    // Ten pixels of padding around the text, clamped: a 90-pixel word gives width 100 at x 114,
    // and a 40-pixel word gets the minimum of 71 at x 143.
    const int width = qBound(To2DMinWidth, text + 10, To2DMaxWidth);
    button->setGeometry(To2DRight - width, button->y(), width, button->height());
}

template <typename T>
T *make(QWidget *parent, const char *name, QRect geometry)
{
    // The object name drives both the style sheet selectors and connectSlotsByName; the parent
    // owns the widget.
    T *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel *title(QWidget *parent, const char *name)
{
    // A full-width band 32 pixels tall with its text indented 13 pixels, used as a section header.
    QLabel *label = make<QLabel>(parent, name, QRect(0, 0, 225, 32));
    label->setIndent(13);
    return label;
}

QLabel *tile(QWidget *parent, const char *name, int x, int plane)
{
    // A fixed 16-by-16 tile that shows its plane counted from 1, while its PlaneLevel property
    // counts from 0: plane 2 reads "3". Both properties are looked up by name, so their spelling
    // must match wherever they are read.
    QLabel *label = make<QLabel>(parent, name, QRect(x, 0, 16, 16));
    label->setMinimumSize(16, 16);
    label->setMaximumSize(16, 16);
    QFont font = label->font();
    font.setPointSize(11);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setText(QString::number(plane + 1));
    label->setProperty("PlaneLevel", plane);
    label->setProperty("Original", true);
    return label;
}

QPushButton *flatIconButton(QWidget *parent, const char *name, QRect geometry, QSize iconSize, const char *normal,
                            const char *disabled)
{
    // Normal and Selected share one picture and Disabled has its own. The button starts disabled,
    // and ToolBar3D enables it when a recording ends with frames.
    QPushButton *button = make<QPushButton>(parent, name, geometry);
    button->setFlat(true);
    button->setIconSize(iconSize);
    QIcon icon;
    icon.addFile(QLatin1String(normal), QSize(), QIcon::Normal);
    icon.addFile(QLatin1String(normal), QSize(), QIcon::Selected);
    icon.addFile(QLatin1String(disabled), QSize(), QIcon::Disabled);
    button->setIcon(icon);
    button->setEnabled(false);
    return button;
}

} // namespace

void ToolBar3DForm::setupUi(QWidget *bar)
{
    bar->setObjectName(QStringLiteral("ToolBar3D"));
    // Width is pinned at 225 while height may grow; 629 is only the starting height.
    bar->resize(225, 629);
    bar->setMinimumWidth(225);
    bar->setMaximumWidth(225);
    bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    bar->setStyleSheet(QLatin1String(Style));

    verticalLayout = new QVBoxLayout(bar);
    verticalLayout->setSpacing(22);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(bar);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setMinimumSize(225, 225);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // The resizable contents follow the viewport width. Their 720-pixel minimum, the bottom of the
    // recording section, makes a shorter bar scroll vertically.
    scrollAreaWidgetContents->setMinimumSize(225, 720);
    QWidget *c = scrollAreaWidgetContents;

    // Starts at x 143 and 71 wide; retranslateUi refits it to its text, keeping the right edge at
    // 214.
    to2D = make<QPushButton>(c, "to2D", QRect(143, 4, 71, 21));
    to2D->setMaximumSize(To2DMaxWidth, 25);
    QFont bold = to2D->font();
    bold.setBold(true);
    to2D->setFont(bold);

    a_CameraContainer = make<QWidget>(c, "a_CameraContainer", QRect(0, 48, 225, 88));
    cameraTitle = title(a_CameraContainer, "cameraTitle");
    // Text on the left, indicator on the right in the blur box's column; tall enough for the
    // 15-pixel indicator and a line of any script. The gap between text and indicator is set
    // with the text (retranslateUi).
    cameraFreeOption = make<QCheckBox>(a_CameraContainer, "cameraFreeOption", QRect(10, 46, OptionColumn + IndicatorSize - 10, 16));
    cameraFreeOption->setLayoutDirection(Qt::RightToLeft);
    // Default checks made here send no toggled signal to the bar's slots, since connectSlotsByName
    // runs only at the end of setupUi.
    cameraFreeOption->setChecked(true);
    cameraStabilizerOption = make<QCheckBox>(a_CameraContainer, "cameraStabilizerOption", QRect(10, 71, OptionColumn + IndicatorSize - 10, 16));
    cameraStabilizerOption->setLayoutDirection(Qt::RightToLeft);

    // The templates lie under the plane composer, which is created after them.
    b_dontDelete_Template = make<QWidget>(c, "b_dontDelete_Template", QRect(0, 163, 225, 20));
    planeLevelTitle = make<QLabel>(b_dontDelete_Template, "planeLevelTitle", QRect(12, 0, 113, 16));
    planeLevel_1 = tile(b_dontDelete_Template, "planeLevel_1", 135, 0);
    planeLevel_2 = tile(b_dontDelete_Template, "planeLevel_2", 160, 1);
    planeLevel_3 = tile(b_dontDelete_Template, "planeLevel_3", 185, 2);

    b_depthOfFielContainer = make<QWidget>(c, "b_depthOfFielContainer", QRect(0, 163, 225, 100));
    parallaxeTitle = title(b_depthOfFielContainer, "parallaxeTitle");
    depthOfFieldTitle = make<QLabel>(b_depthOfFielContainer, "depthOfFieldTitle", QRect(12, 54, 200, 13));
    depthOfFieldLevelImage = make<QWidget>(b_depthOfFielContainer, "depthOfFieldLevelImage", QRect(12, 79, 16, 9));
    depthOfFieldLevel = make<QWidget>(b_depthOfFielContainer, "depthOfFieldLevel", QRect(36, 76, 189, 16));
    // Slots run from level 7 at x 16 to level 0 at x 156 inside depthOfFieldLevel, 20 pixels
    // apart, so level 7 sits nearest the camera picture on the left. Each slot's DoF property and
    // its array index both hold its level.
    for (int level = 7; level >= 0; --level) {
        const QByteArray name = "depthOfFieldLevel_" + QByteArray::number(level);
        QWidget *slot = make<QWidget>(depthOfFieldLevel, name.constData(), QRect(16 + 20 * (7 - level), 0, 16, 16));
        slot->setProperty("DoF", level);
        depthOfFieldLevel_[level] = slot;
    }

    c_layerContainer = make<QWidget>(c, "c_layerContainer", QRect(0, 285, 225, 225));
    layerListContainer = make<QWidget>(c_layerContainer, "layerListContainer", QRect(0, 12, 225, 210));
    // Column headers 1 to 3 sit at x 140, 166 and 192; the separators at 166 and 192 mark the left
    // edges of columns 2 and 3.
    layerPlaneLabel1 = make<QLabel>(c_layerContainer, "layerPlaneLabel1", QRect(140, 0, 26, 13));
    layerPlaneLabel2 = make<QLabel>(c_layerContainer, "layerPlaneLabel2", QRect(166, 0, 26, 13));
    layerPlaneLabel3 = make<QLabel>(c_layerContainer, "layerPlaneLabel3", QRect(192, 0, 26, 13));
    for (QLabel *label : {layerPlaneLabel1, layerPlaneLabel2, layerPlaneLabel3})
        label->setAlignment(Qt::AlignCenter);
    layerPlaneSeparator = make<QFrame>(c_layerContainer, "layerPlaneSeparator", QRect(166, 0, 3, 220));
    layerPlaneSeparator2 = make<QFrame>(c_layerContainer, "layerPlaneSeparator2", QRect(192, 0, 3, 220));
    for (QFrame *line : {layerPlaneSeparator, layerPlaneSeparator2}) {
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(2);
        line->setStyleSheet(QStringLiteral("color: rgba(255,255,255,25);"));
    }

    d_blur = make<QWidget>(c, "d_blur", QRect(0, 547, 225, 44));
    // The labels reach the column of the boxes and radio buttons, for longer translations.
    blur_label = make<QLabel>(d_blur, "blur_label", QRect(10, 0, OptionColumn - 14, 20));
    // A 15-pixel box showing only its indicator, placed at OptionColumn (x 124), which is also
    // where the camera boxes' right-to-left indicators end up.
    enable_blur = make<QCheckBox>(d_blur, "enable_blur", QRect(OptionColumn, 5, 15, 15));
    enable_blur->setLayoutDirection(Qt::RightToLeft);
    enable_blur->setChecked(true);
    focus_label = make<QLabel>(d_blur, "focus_label", QRect(10, 27, OptionColumn - 14, 20));
    focus_layout = make<QWidget>(d_blur, "focus_layout", QRect(OptionColumn, 27, 95, 20));
    focus_plane_1 = make<QRadioButton>(focus_layout, "focus_plane_1", QRect(0, 0, 20, 20));
    focus_plane_2 = make<QRadioButton>(focus_layout, "focus_plane_2", QRect(30, 0, 20, 20));
    focus_plane_3 = make<QRadioButton>(focus_layout, "focus_plane_3", QRect(60, 0, 20, 20));
    for (QRadioButton *radio : {focus_plane_1, focus_plane_2, focus_plane_3})
        radio->setIconSize(QSize(20, 20));
    focus_plane_1->setChecked(true);

    d_recContainer = make<QWidget>(c, "d_recContainer", QRect(0, 620, 225, 100));
    recTitle = title(d_recContainer, "recTitle");
    QFont small = bar->font();
    small.setPointSize(8);
    recButton = make<QPushButton>(d_recContainer, "recButton", QRect(13, 43, 50, 20));
    recButton->setFont(small);
    recButton->setIconSize(QSize(10, 10));
    recButton->setIcon(QIcon(QStringLiteral(":/Assets/Images/ToolBar3D/Rec3D")));
    recMP4Button = make<QPushButton>(d_recContainer, "recMP4Button", QRect(70, 43, 35, 20));
    recMP4Button->setFont(small);
    recPlayButton = flatIconButton(d_recContainer, "recPlayButton", QRect(13, 74, 12, 15), QSize(12, 15),
                                   ":/Assets/Images/ToolBar/ico_replay", ":/Assets/Images/ToolBar/ico_play_inactive");
    recStopButton = flatIconButton(d_recContainer, "recStopButton", QRect(30, 74, 9, 15), QSize(9, 12),
                                   ":/Assets/Images/ToolBar/ico_stop", ":/Assets/Images/ToolBar/ico_stop_inactive");
    recTime = make<QLabel>(d_recContainer, "recTime", QRect(43, 73, 40, 16));
    recTime->setAlignment(Qt::AlignCenter);
    recProgress = make<QProgressBar>(d_recContainer, "recProgress", QRect(89, 73, 110, 16));
    recProgress->setTextVisible(false);
    // Starts at 0 to 100; ToolBar3D changes the range while recording and replaying.
    recProgress->setRange(0, 100);
    recProgress->setValue(0);

    // setWidget comes after the contents are filled, and the scroll area then owns them.
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout->addWidget(scrollArea);

    retranslateUi(bar);
    // Connects each bar slot named on_<objectName>_<signal>, such as on_recButton_clicked, to the
    // child of that name. It runs last so every name already exists; to2D is connected separately
    // in ToolBar3D.
    QMetaObject::connectSlotsByName(bar);
}

void ToolBar3DForm::retranslateUi(QWidget *)
{
    // "ToolBar3D" is the context that translation files must use for these strings.
    const auto tr = [](const char *text) { return QCoreApplication::translate("ToolBar3D", text); };
    to2D->setText(tr("Drawing"));
    cameraTitle->setText(tr("Camera"));
    cameraFreeOption->setText(tr("Free"));
    cameraStabilizerOption->setText(tr("Stabilizer"));
    // The check boxes and the to2D button are sized only after their texts are set, since both
    // sizes depend on the new text.
    for (QCheckBox *box : {cameraFreeOption, cameraStabilizerOption})
        spreadCheckBox(box);
    fitTo2DButton(to2D);
    planeLevelTitle->setText(tr("Plane composition"));
    parallaxeTitle->setText(tr("Composition"));
    depthOfFieldTitle->setText(tr("Camera-Object distance"));
    // The digits, REC and 00:00 are left untranslated.
    layerPlaneLabel1->setText(QStringLiteral("1"));
    layerPlaneLabel2->setText(QStringLiteral("2"));
    layerPlaneLabel3->setText(QStringLiteral("3"));
    blur_label->setText(tr("Blur effect"));
    enable_blur->setText(tr(""));
    focus_label->setText(tr("Focus"));
    focus_plane_1->setText(QStringLiteral("1"));
    focus_plane_2->setText(QStringLiteral("2"));
    focus_plane_3->setText(QStringLiteral("3"));
    recTitle->setText(tr("Record"));
    recButton->setText(QStringLiteral("REC"));
    recMP4Button->setText(tr(".mp4"));
    recTime->setText(QStringLiteral("00:00"));
}
