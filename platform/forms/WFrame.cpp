#include "WFrame.h"

#include <QFrame>

// Only a plain QFrame: a QLabel is a QFrame too, but no frame item.
bool WFrame::Accepts(const QWidget* widget) const {
    return widget->metaObject() == &QFrame::staticMetaObject;
}
