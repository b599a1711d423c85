#include "LayoutCheck.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace layoutcheck {

namespace {

bool OnlyShows(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) != nullptr ||
           qobject_cast<const QGroupBox*>(widget) != nullptr ||
           widget->metaObject() == &QFrame::staticMetaObject;
}

std::string NameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? std::string(widget->metaObject()->className())
                                          : widget->objectName().toStdString();
}

std::string Describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The rectangle the label's text takes at the label's width (one-line labels: their own width).
QRect TextRect(const QLabel* label) {
    const QSize needed =
        label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
    return QRect(label->pos(), needed);
}

} // namespace

std::vector<std::string> Problems(QWidget* client) {
    std::vector<QWidget*> shown; // bottom to top
    for (QObject* child : client->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget != nullptr && !widget->isHidden())
            shown.push_back(widget);
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QWidget* widget = shown[i];
        if (const auto* label = qobject_cast<const QLabel*>(widget);
            label != nullptr && !label->text().isEmpty()) {
            const QRect text = TextRect(label);
            if (text.height() > label->height() || text.width() > label->width())
                problems.push_back(NameOf(label) + " needs " + Describe(text) + ", has " +
                                   Describe(label->geometry()));
            for (std::size_t j = 0; j < shown.size(); ++j) {
                const QWidget* other = shown[j];
                if (j == i || !text.intersects(other->geometry()))
                    continue;
                const auto* otherLabel = qobject_cast<const QLabel*>(other);
                if (otherLabel != nullptr && j > i && !otherLabel->text().isEmpty() &&
                    text.intersects(TextRect(otherLabel)))
                    problems.push_back("texts of " + NameOf(label) + " at " + Describe(text) + " and " +
                                       NameOf(other) + " at " + Describe(TextRect(otherLabel)) + " overlap");
                if (!OnlyShows(other) && !label->wordWrap())
                    problems.push_back(NameOf(label) + " runs into " + NameOf(other));
            }
        }
        if (OnlyShows(widget))
            continue;
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (shown[j]->geometry().intersects(widget->geometry()))
                problems.push_back(NameOf(widget) + " is covered by " + NameOf(shown[j]));
    }
    return problems;
}

void SaveShot(QWidget* window, const std::string& name) {
    const QByteArray folder = qgetenv("STOCKTURNIER_SHOTS");
    if (!folder.isEmpty())
        window->grab().save(QString::fromUtf8(folder) + "/" + QString::fromStdString(name) + ".png");
}

} // namespace layoutcheck
