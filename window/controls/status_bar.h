#pragma once

#include <QRect>
#include <QStatusBar>
#include <QString>
#include <array>

// The status bar at the window's bottom edge: three sunken text panels, the first two 50 pixels
// wide, the third from 100 to the right end, with the size grip at the right.
class TStatusBar : public QStatusBar {
    Q_OBJECT

public:
    static constexpr int kPanelCount = 3;
    static constexpr int kFixedPanelWidth = 50;
    static constexpr int kBarHeight = 19;

    explicit TStatusBar(QWidget* parent = nullptr);

    int panelCount() const { return kPanelCount; }
    // Text of a panel; "" for an index outside 0 .. 2.
    QString panelText(int index) const;
    // Ignores an index outside 0 .. 2; emits panelTextChanged only when the text changes.
    void setPanelText(int index, const QString& text);
    // The panel's rectangle in widget coordinates; empty for an index outside 0 .. 2.
    QRect panelRect(int index) const;

signals:
    void panelTextChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QString, kPanelCount> texts_;
};
