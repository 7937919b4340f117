#include "grid_export.h"

#include "string_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>

QList<QStringList> gridRows(const TStringGrid& grid) {
    QList<QStringList> rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid.colCount(); ++col)
            cells << grid.cell(col, row);
        if (std::any_of(cells.begin(), cells.end(), [](const QString& c) { return !c.isEmpty(); }))
            rows << cells;
    }
    return rows;
}

QString gridAsTabSeparated(const TStringGrid& grid) {
    QString text;
    for (const QStringList& cells : gridRows(grid))
        text += cells.join('\t') + '\n';
    return text;
}

QString gridAsHtmlTable(const TStringGrid& grid, const QString& caption) {
    QString html = "<table border=\"1\">\n";
    if (!caption.isEmpty())
        html += "<caption>" + caption.toHtmlEscaped() + "</caption>\n";
    const QList<QStringList> rows = gridRows(grid);
    for (qsizetype row = 0; row < rows.size(); ++row) {
        html += "<tr>";
        for (qsizetype col = 0; col < rows[row].size(); ++col) {
            const bool header = row < TStringGrid::kFixedCount || col < TStringGrid::kFixedCount;
            const char* tag = header ? "th" : "td";
            html += QString("<%1>%2</%1>").arg(tag, rows[row][col].toHtmlEscaped());
        }
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

QString gridAsHtmlDocument(const TStringGrid& grid, const QString& caption) {
    return "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" +
           caption.toHtmlEscaped() + "</title>\n</head>\n<body>\n" +
           gridAsHtmlTable(grid, caption) + "</body>\n</html>\n";
}

void copyCurrentCell(const TStringGrid& grid) {
    QGuiApplication::clipboard()->setText(grid.cell(grid.col(), grid.row()));
}

void copyGrid(const TStringGrid& grid, const QString& caption) {
    auto* data = new QMimeData;
    data->setText(gridAsTabSeparated(grid));
    data->setHtml(gridAsHtmlDocument(grid, caption));
    QGuiApplication::clipboard()->setMimeData(data);
}
