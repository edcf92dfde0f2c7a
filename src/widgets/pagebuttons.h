#pragma once

class QPushButton;
class QRect;
class QString;
class QWidget;

// The column of command buttons at the right of an editing page.
namespace PageButtons {
// A button on `page` with its object name, caption (also its accessible name) and place.
QPushButton *create(QWidget *page, const char *objectName, const QString &caption, const QRect &place);
// The small emblem below the buttons (33 x 33).
void addEmblem(QWidget *page, const char *objectName, int x, int y);
} // namespace PageButtons
