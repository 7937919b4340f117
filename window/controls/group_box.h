#pragma once

#include <QGroupBox>

// A group box drawn as on Windows: an etched frame that begins at half the caption's height,
// with the caption set into the frame line 8 pixels from the left. Its children keep their
// positions relative to the box's top-left corner.
class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};
