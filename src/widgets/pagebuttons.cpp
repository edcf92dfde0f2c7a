#include "widgets/pagebuttons.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace PageButtons {

QPushButton *create(QWidget *page, const char *objectName, const QString &caption, const QRect &place)
{
    auto *button = new QPushButton(caption, page);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(button->text());
    button->setGeometry(place);
    return button;
}

void addEmblem(QWidget *page, const char *objectName, int x, int y)
{
    auto *picture = new QLabel(page);
    picture->setObjectName(QString::fromLatin1(objectName));
    picture->setPixmap(QPixmap(QStringLiteral(":/images/emblem.png")));
    picture->setScaledContents(true);
    picture->setGeometry(x, y, 33, 33);
}

} // namespace PageButtons
