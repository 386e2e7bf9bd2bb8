// The widget tree of the 3D tool bar, built in code by setupUi(): every object name, geometry
// and text the bar and its style sheet rely on. Owned by the tool bar.
#pragma once

// Holds raw pointers to every widget of the 3D tool bar, all null until setupUi has run on the
// bar, so setupUi must come before any field is read. The plane composer depends on parts of this
// tree: it treats the direct children of depthOfFieldLevel as level slots that carry a DoF
// property. It also copies planeLevel_1 to planeLevel_3 as tile templates, reading their
// PlaneLevel property, picture and object name.
class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

class ToolBar3DForm
{
public:
    // Fills every pointer below from the given bar; the pointers are not owned by this form.
    void setupUi(QWidget *bar);
    void retranslateUi(QWidget *bar);

    QVBoxLayout *verticalLayout = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QPushButton *to2D = nullptr;
    QWidget *a_CameraContainer = nullptr;
    QLabel *cameraTitle = nullptr;
    QCheckBox *cameraFreeOption = nullptr;
    QCheckBox *cameraStabilizerOption = nullptr;
    QWidget *b_dontDelete_Template = nullptr;
    QLabel *planeLevelTitle = nullptr;
    // Templates only: setPlaneValue copies their picture, object name and PlaneLevel into the
    // tiles it places.
    QLabel *planeLevel_1 = nullptr;
    QLabel *planeLevel_2 = nullptr;
    QLabel *planeLevel_3 = nullptr;
    QWidget *b_depthOfFielContainer = nullptr;
    QLabel *parallaxeTitle = nullptr;
    QLabel *depthOfFieldTitle = nullptr;
    QWidget *depthOfFieldLevelImage = nullptr;
    // Its direct children are the level slots; tiles are children of the slots, not of this
    // widget.
    QWidget *depthOfFieldLevel = nullptr;
    QWidget *depthOfFieldLevel_[8] = {}; // indexed by level
    QWidget *c_layerContainer = nullptr;
    QWidget *layerListContainer = nullptr;
    QLabel *layerPlaneLabel1 = nullptr;
    QLabel *layerPlaneLabel2 = nullptr;
    QLabel *layerPlaneLabel3 = nullptr;
    QFrame *layerPlaneSeparator = nullptr;
    QFrame *layerPlaneSeparator2 = nullptr;
    QWidget *d_blur = nullptr;
    QLabel *blur_label = nullptr;
    QCheckBox *enable_blur = nullptr;
    QLabel *focus_label = nullptr;
    QWidget *focus_layout = nullptr;
    QRadioButton *focus_plane_1 = nullptr;
    QRadioButton *focus_plane_2 = nullptr;
    QRadioButton *focus_plane_3 = nullptr;
    QWidget *d_recContainer = nullptr;
    QLabel *recTitle = nullptr;
    QPushButton *recButton = nullptr;
    QPushButton *recMP4Button = nullptr;
    QPushButton *recPlayButton = nullptr;
    QPushButton *recStopButton = nullptr;
    QLabel *recTime = nullptr;
    QProgressBar *recProgress = nullptr;
};
