/*
 * Converts a grid to row lists, tab-separated text or HTML, and fills the clipboard. Whole-grid
 * exports read the cells through Zeilen as UTF-8 strings, let the core do any formatting, and
 * convert the result back to QString. Each call reads the grid afresh, so nothing is cached
 * between exports.
 */
#include "grid_export.h"

#include "core/table_copy.h"
#include "string_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// The grid's rows as the core copies them (LiesTabelle).
Tabellenzeilen Zeilen(const TStringGrid& grid) {
    return LiesTabelle(grid.colCount(), grid.rowCount(),
                       [&](int col, int row) { return grid.cell(col, row).toStdString(); });
}

} // namespace

QList<QStringList> gridRows(const TStringGrid& grid) {
    QList<QStringList> rows;
    for (const std::vector<std::string>& zeile : Zeilen(grid)) {
        QStringList cells;
        for (const std::string& text : zeile)
            cells << QString::fromStdString(text);
        rows << cells;
    }
    return rows;
}

QString gridAsTabSeparated(const TStringGrid& grid) {
    return QString::fromStdString(TabelleAlsText(Zeilen(grid)));
}

QString gridAsHtmlTable(const TStringGrid& grid, const QString& caption) {
    return QString::fromStdString(TabelleAlsHtml(Zeilen(grid), caption.toStdString()));
}

QString gridAsHtmlDocument(const TStringGrid& grid, const QString& caption) {
    return QString::fromStdString(TabelleAlsHtmlDokument(Zeilen(grid), caption.toStdString()));
}

void copyCurrentCell(const TStringGrid& grid) {
    QGuiApplication::clipboard()->setText(grid.cell(grid.col(), grid.row()));
}

void copyGrid(const TStringGrid& grid, const QString& caption) {
    // One data object carries both formats, so the pasting program can choose; separate clipboard
    // calls would each replace the previous content.
    auto* data = new QMimeData;
    data->setText(gridAsTabSeparated(grid));
    data->setHtml(gridAsHtmlDocument(grid, caption));
    // The clipboard takes ownership of `data`, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}
