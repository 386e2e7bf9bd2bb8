/*
 * Builds a fixed two-column grid of paper thumbnails inside a tree widget, one tree row per kGrid
 * row, each cell a RadioPictureWidget that knows its texture. A click goes through
 * on_treeWidget_clicked, which moves the mark and emits onNewPaperSelected. setDefaultPaper marks
 * the paper and emits; catchPaperChanged only marks it. markedCell is the one cell whose mark is
 * shown, and all three paths share it.
 */
#include "PapersList.h"

#include "RadioPictureWidget.h"

#include <QDebug>
#include <QHeaderView>
#include <QTreeWidget>

namespace {
// The foreground image every cell carries; it is shown only on the marked cell.
const char *const kMark = ":/Assets/Images/ToolBar/Papers/ico_texture_active";

// A thumbnail and the gap the list's style leaves right of and below it.
constexpr int ThumbWidth = 85;
constexpr int ThumbHeight = 60;
constexpr int CellWidth = ThumbWidth + 10;
constexpr int CellHeight = ThumbHeight + 10;
constexpr int Rows = 5;

// Pairs a texture with the suffix of its thumbnail resource name.
struct PaperCell
{
    LumetraTexture texture;
    const char *name;
};

// Row by row, column 0 then column 1.
const PaperCell kGrid[Rows][2] = {
    {{TEXTURE_PAPER_TRANSPARENT, "none"}, {TEXTURE_PAPER_RICE_GREY, "rice_grey"}},
    {{TEXTURE_PAPER_RICE_SEPIA, "rice_sepia"}, {TEXTURE_PAPER_RICE_DARK, "rice_dark"}},
    {{TEXTURE_PAPER_LINE_SEPIA, "line_sepia"}, {TEXTURE_PAPER_LINE_SQUARE, "line_square"}},
    {{TEXTURE_PAPER_LINE_WHITE, "line_white"}, {TEXTURE_PAPER_BLANK, "blank"}},
    {{TEXTURE_PAPER_PINK, "pink"}, {TEXTURE_PAPER_DARK, "dark"}},
};
} // namespace

PapersList::PapersList(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PapersList"));
    setWindowTitle(QStringLiteral("Form"));
    // Every row in view: the panel around the list scrolls, the list itself does not.
    const int height = Rows * CellHeight + 10;
    // Worked number: 5 rows x 70 plus 10 gives a fixed height of 360. The width of 225 holds two
    // 95-wide columns and the style sheet's 13-pixel side padding.
    setFixedSize(225, height);
    setStyleSheet(QStringLiteral(
        "QTreeWidget {\n\tshow-decoration-selected: 0;\n\tbackground: transparent;\n\tborder: none;\n"
        "\tmargin: 0px 0px 10px 0px;\n\tpadding: 0px 13px 0px 13px;\n}\n\n"
        "QTreeWidget::item {\n\twidth: 85px;\n\theight: 60px;\n\tmargin-right: 10px;\n\tmargin-bottom: 10px;\n}\n\n"
        "QScrollBar:vertical {\n\tbackground: #525252;\n\twidth: 5px;\n\tmargin: 0px;\n}\n\n"
        "QScrollBar::handle:vertical {\n\tbackground: rgb(168, 168, 168);\n\tborder: none;\n}\n\n"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {\n\theight: 0px;\n\tborder: none;\n}"));

    treeWidget = new QTreeWidget(this);
    treeWidget->setObjectName(QStringLiteral("treeWidget"));
    treeWidget->setGeometry(0, 0, 225, height);
    treeWidget->setColumnCount(2);
    treeWidget->header()->setVisible(false);
    treeWidget->header()->setMinimumSectionSize(60);
    treeWidget->header()->setStretchLastSection(false);
    // Widths set after the header's sizes, which would otherwise take them back.
    treeWidget->setColumnWidth(0, CellWidth);
    treeWidget->setColumnWidth(1, CellWidth);
    // The chosen paper shows by its check mark: no selection block, no focus frame.
    treeWidget->setSelectionMode(QAbstractItemView::NoSelection);
    treeWidget->setFocusPolicy(Qt::NoFocus);
    treeWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    treeWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    treeWidget->setAutoScroll(false);
    treeWidget->setIndentation(0);
    treeWidget->setItemsExpandable(false);
    // Clicks reach the tree because each cell widget lets mouse events pass through to it.
    connect(treeWidget, &QTreeWidget::clicked, this, &PapersList::on_treeWidget_clicked);

    // Only the transparent paper starts selected, so the constructor emits onNewPaperSelected
    // once, for it. Because this happens while the widget is still being built, no outside
    // receiver can be connected yet.
    for (const auto &row : kGrid) {
        auto *item = new QTreeWidgetItem(treeWidget);
        for (int column = 0; column < 2; ++column)
            addPaper(row[column].texture,
                     QStringLiteral(":/Assets/Images/ToolBar/Papers/ico_texture_") + QLatin1String(row[column].name),
                     column, item, row[column].texture == TEXTURE_PAPER_TRANSPARENT);
    }
}

// Puts one cell in the given column of the row, with the thumbnail underneath and the mark above.
// The mark stays hidden unless selected; a selected cell becomes markedCell and its paper is
// announced.
void PapersList::addPaper(LumetraTexture texture, const QString &thumbnail, int column, QTreeWidgetItem *row,
                          bool selected)
{
    auto *cell = new RadioPictureWidget(texture, treeWidget);
    cell->setImages(thumbnail, QLatin1String(kMark));
    cell->resizeAll(ThumbWidth, ThumbHeight);
    cell->setForegroundHidden(true);
    if (selected) {
        cell->setForegroundHidden(false);
        emit onNewPaperSelected(texture);
        markedCell = cell;
    }
    row->setSizeHint(column, QSize(CellWidth, CellHeight));
    treeWidget->setItemWidget(row, column, cell);
}

// Scans every row and both columns in order and skips any cell that is not a RadioPictureWidget.
RadioPictureWidget *PapersList::findCell(LumetraTexture paper) const
{
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = treeWidget->topLevelItem(i);
        for (int column = 0; column < 2; ++column) {
            auto *cell = qobject_cast<RadioPictureWidget *>(treeWidget->itemWidget(row, column));
            if (cell && cell->getTexture() == paper)
                return cell;
        }
    }
    return nullptr;
}

// Returns false when no cell shows the paper. The old mark is hidden first in either case.
bool PapersList::markPaper(LumetraTexture paper)
{
    if (markedCell)
        markedCell->setForegroundHidden(true);
    RadioPictureWidget *cell = findCell(paper);
    if (!cell)
        return false;
    cell->setForegroundHidden(false);
    markedCell = cell;
    return true;
}

// Marks the paper and announces it; an unknown paper only logs a warning and emits nothing.
void PapersList::setDefaultPaper(LumetraTexture paper)
{
    if (markPaper(paper))
        emit onNewPaperSelected(paper);
    else
        qWarning("[PapersList::setDefaultPaper] Unknown paper : %d", int(paper));
}

// Follows a change the engine made itself, so it only marks and never emits; the request does not
// come back to the engine.
void PapersList::catchPaperChanged(LumetraTexture paper)
{
    if (!markPaper(paper))
        qWarning("[PapersList::catchPaperChanged] Unknown paper : %d", int(paper));
}

// Maps the clicked index to the cell widget in that row and column; an invalid index or an empty
// column does nothing. It emits even when the clicked cell was already marked.
void PapersList::on_treeWidget_clicked(QModelIndex index)
{
    QTreeWidgetItem *row = index.isValid() ? treeWidget->topLevelItem(index.row()) : nullptr;
    auto *cell = row ? qobject_cast<RadioPictureWidget *>(treeWidget->itemWidget(row, index.column())) : nullptr;
    if (!cell)
        return;
    if (markedCell)
        markedCell->setForegroundHidden(true);
    cell->setForegroundHidden(false);
    markedCell = cell;
    emit onNewPaperSelected(LumetraTexture(cell->getTexture()));
}
