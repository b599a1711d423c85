#include "WHelp.h"

#include "platform/base/DocumentFile.h"
#include "platform/base/FilePath.h"
#include "platform/base/Utf8.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWidget>

#include <cctype>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace {

WString helpFile;
QPointer<QWidget> contentsWindow;
QPointer<QWidget> popupWindow;

std::string Trim(std::string_view line) {
    std::size_t begin = 0, end = line.size();
    while (begin < end && (line[begin] == ' ' || line[begin] == '\t'))
        ++begin;
    while (end > begin && (line[end - 1] == ' ' || line[end - 1] == '\t' || line[end - 1] == '\r'))
        --end;
    return std::string(line.substr(begin, end - begin));
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

enum class Header { None, Contents, Topic };

// Recognises "[Inhalt]" and "[Thema N]"; anything else is text.
Header ParseHeader(std::string_view rawLine, int& topicNumber) {
    const std::string line = Lower(Trim(rawLine));
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return Header::None;
    const std::string inner = Trim(std::string_view(line).substr(1, line.size() - 2));
    if (inner == "inhalt")
        return Header::Contents;
    if (inner.compare(0, 5, "thema") != 0)
        return Header::None;
    const std::string number = Trim(std::string_view(inner).substr(5));
    if (number.empty() || number.size() > 9)
        return Header::None;
    for (const char c : number)
        if (c < '0' || c > '9')
            return Header::None;
    topicNumber = std::stoi(number);
    return Header::Topic;
}

WString JoinSection(const std::vector<std::string>& lines) {
    std::size_t first = 0, last = lines.size();
    while (first < last && Trim(lines[first]).empty())
        ++first;
    while (last > first && Trim(lines[last - 1]).empty())
        --last;
    std::string text;
    bool cut = false;
    for (std::size_t i = first; i < last && !cut; ++i) {
        std::string_view line = lines[i];
        do {
            std::string_view piece = Utf8PrefixOfBytes(line, kMaxHelpLineBytes);
            if (piece.size() < line.size()) {
                const std::size_t blank = piece.find_last_of(' ');
                if (blank != std::string_view::npos && blank > 0)
                    piece = piece.substr(0, blank + 1);
            }
            line.remove_prefix(piece.size());
            const std::string_view separator = i > first || !text.empty() ? "\n" : "";
            if (text.size() + separator.size() + piece.size() > kMaxHelpSectionBytes) {
                const std::size_t used = text.size() + separator.size();
                if (used < kMaxHelpSectionBytes) {
                    text += separator;
                    text += Utf8PrefixOfBytes(piece, kMaxHelpSectionBytes - used);
                }
                cut = true;
                break;
            }
            text += separator;
            text += piece;
        } while (!line.empty());
    }
    if (cut) {
        text += '\n';
        text += kHelpCutNote;
    }
    return WString(std::move(text));
}

std::string NativeHelpPath() {
    return MapPath(helpFile).value_or(std::string());
}

WString MissingFileNote() {
    if (helpFile.IsEmpty())
        return WString("Es wurde keine Hilfedatei angegeben.");
    return WString("Die Hilfedatei ") + WString(NativeHelpPath()) + " wurde nicht gefunden.";
}

const char* const kNoTopicNote = "Zu diesem Thema gibt es keine Hilfe.";

QString ToQt(const WString& text) {
    return QString::fromUtf8(text.GetText(), text.GetByteLength());
}

// The text laid out in lines of that width, as a word-wrapping label lays it out, up to the first
// line that would pass maxHeight: the lines above it, their height, and whether they are the whole
// text. A word wider than the line, which a label would run past its edge, is broken where the line
// ends. Only what fits is laid out, however long the text.
struct Fit {
    QString text;
    qreal height = 0;
    bool whole = true;
};
Fit FitLines(const QString& text, const QFont& font, int width, qreal maxHeight) {
    const qreal leading = QFontMetricsF(font).leading();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Fit fit;
    qsizetype start = 0;
    for (;;) {
        qsizetype newline = text.indexOf(QLatin1Char('\n'), start);
        if (newline < 0)
            newline = text.size();
        const QString paragraph = text.mid(start, newline - start);
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        std::optional<QTextBoundaryFinder> breaks;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const qreal below = fit.height + leading + line.height();
            if (below > maxHeight) {
                fit.whole = false;
                break;
            }
            fit.height = below;
            if (line.lineNumber() > 0) {
                if (!breaks)
                    breaks.emplace(QTextBoundaryFinder::Line, paragraph);
                breaks->setPosition(line.textStart());
                if (!breaks->isAtBoundary())
                    fit.text += QLatin1Char('\n');
            }
            fit.text += QStringView(paragraph).mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        if (!fit.whole || newline == text.size())
            return fit;
        fit.text += QLatin1Char('\n');
        start = newline + 1;
    }
}

// The text as a pop-up of that width and at most that height shows it: whole where it fits, else
// the lines that fit with the note of a cut section below them, so that the reader sees that the
// rest is left out.
QString FitPopupText(const QString& text, const QFont& font, int width, int maxHeight) {
    Fit fit = FitLines(text, font, width, maxHeight);
    if (fit.whole)
        return fit.text;
    const QString note = QString::fromUtf8(kHelpCutNote);
    fit = FitLines(text, font, width, maxHeight - FitLines(note, font, width, maxHeight).height);
    while (!fit.text.isEmpty() && fit.text.back().isSpace())
        fit.text.chop(1);
    return fit.text.isEmpty() ? note : fit.text + QLatin1Char('\n') + note;
}

// Closes the pop-up on the next click or key anywhere in the program, as a WinHelp pop-up did.
class PopupCloser : public QObject {
  public:
    explicit PopupCloser(QWidget* popup) : QObject(popup), popup_(popup) { qApp->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::ApplicationDeactivate:
            popup_->close();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* popup_;
};

} // namespace

HelpContent ParseHelpText(std::string_view text) {
    // A byte-order mark is not part of the first line.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    HelpContent content;
    Header current = Header::None;
    int currentTopic = 0;
    std::vector<std::string> lines;
    auto finish = [&]() {
        if (current == Header::Contents && !content.contents)
            content.contents = JoinSection(lines);
        else if (current == Header::Topic && content.topics.count(currentTopic) == 0)
            content.topics.emplace(currentTopic, JoinSection(lines));
        lines.clear();
    };
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t newline = text.find('\n', start);
        std::string_view line =
            text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        int number = 0;
        const Header header = ParseHeader(line, number);
        if (header != Header::None) {
            finish();
            current = header;
            currentTopic = number;
        } else if (current != Header::None) {
            lines.emplace_back(line);
        }
        if (newline == std::string_view::npos)
            break;
        start = newline + 1;
    }
    finish();
    return content;
}

std::optional<HelpContent> ReadHelpFile(const WString& programPath) {
    const std::optional<std::string> native = MapPath(programPath);
    if (!native)
        return std::nullopt;
    // Through the door of the data files: a FIFO, a device or a huge file is no help file, and a
    // file that the memory does not hold reads as missing instead of ending the program.
    try {
        const std::optional<std::string> bytes = ReadWholeFile(*native);
        if (!bytes)
            return std::nullopt;
        return ParseHelpText(*bytes);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

namespace {

// The help file as last read; a request reads it again only when it shows another stamp.
struct ReadHelp {
    std::string nativePath;
    FileStamp stamp;
    HelpContent content;
};
std::optional<ReadHelp> lastRead;

const HelpContent* CurrentHelp() {
    const std::string native = NativeHelpPath();
    const std::optional<FileStamp> stamp = native.empty() ? std::nullopt : StampOf(native);
    if (!stamp) {
        lastRead.reset();
        return nullptr;
    }
    if (lastRead && lastRead->nativePath == native && lastRead->stamp == *stamp)
        return &lastRead->content;
    lastRead.reset();
    // A file that changes while it is read bears a new stamp at the next request and is read again.
    std::optional<HelpContent> content = ReadHelpFile(helpFile);
    if (!content)
        return nullptr;
    lastRead = ReadHelp{native, *stamp, std::move(*content)};
    return &lastRead->content;
}

} // namespace

void HelpSetFile(const WString& programPath) {
    helpFile = programPath;
}

const WString& HelpFile() {
    return helpFile;
}

WString HelpContentsText() {
    const HelpContent* content = CurrentHelp();
    if (content == nullptr)
        return MissingFileNote();
    if (!content->contents)
        return WString(kNoTopicNote);
    return *content->contents;
}

WString HelpTopicText(int contextId) {
    const HelpContent* content = CurrentHelp();
    if (content == nullptr)
        return MissingFileNote();
    const auto topic = content->topics.find(contextId);
    if (topic == content->topics.end())
        return WString(kNoTopicNote);
    return topic->second;
}

QPoint HelpWindowPosition(const QWidget* owner, const QSize& size) {
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
    const QRect beside = owner != nullptr ? owner->frameGeometry() : area;
    constexpr int gap = 8;
    const int areaEnd = area.left() + area.width();
    QPoint position;
    if (owner != nullptr && beside.left() + beside.width() + gap + size.width() <= areaEnd)
        position = QPoint(beside.left() + beside.width() + gap, beside.top());
    else if (owner != nullptr && beside.left() - gap - size.width() >= area.left())
        position = QPoint(beside.left() - gap - size.width(), beside.top());
    else
        position = QPoint(beside.left() + (beside.width() - size.width()) / 2,
                          beside.top() + (beside.height() - size.height()) / 2);
    position.setX(qBound(area.left(), position.x(), qMax(area.left(), area.right() - size.width())));
    position.setY(qBound(area.top(), position.y(), qMax(area.top(), area.bottom() - size.height())));
    return position;
}

void HelpShowContents(QWidget* owner) {
    const QString text = ToQt(HelpContentsText());
    if (owner == nullptr)
        owner = QApplication::activeWindow();
    if (owner != nullptr)
        owner = owner->window();
    if (!contentsWindow) {
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(QStringLiteral("helpWindow"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QStringLiteral("Hilfe"));
        auto* view = new QPlainTextEdit(window);
        view->setObjectName(QStringLiteral("helpText"));
        view->setReadOnly(true);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        window->resize(560, 440);
        // Beside the window that asked, or centred on it, never over its menu and tool bar.
        window->move(HelpWindowPosition(owner, window->size()));
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
        contentsWindow = window;
    }
    contentsWindow->findChild<QPlainTextEdit*>(QStringLiteral("helpText"))->setPlainText(text);
    contentsWindow->show();
    contentsWindow->raise();
    contentsWindow->activateWindow();
}

namespace {

// The place nearest to `wanted` where a rectangle of that size lies within `area`, or at its top
// left where it is larger.
QPoint Within(const QRect& area, QPoint wanted, const QSize& size) {
    wanted.setX(
        qBound(area.left(), wanted.x(), qMax(area.left(), area.left() + area.width() - size.width())));
    wanted.setY(qBound(area.top(), wanted.y(), qMax(area.top(), area.top() + area.height() - size.height())));
    return wanted;
}

} // namespace

QRect HelpPopupGeometry(const QRect& control, const QRect& window, const QRect& screen, bool withinWindow,
                        const std::function<QSize(const QSize& room)>& sizeFor) {
    const QPoint below(control.left(), control.top() + control.height());
    if (!withinWindow) {
        const QSize size = sizeFor(screen.size());
        return QRect(Within(screen, below, size), size);
    }
    // Of a window larger than the screen, only as much as the screen holds is sure to be on it.
    const QRect room(window.topLeft(), window.size().boundedTo(screen.size()));
    const QSize roomBelow(room.width(), qMax(0, room.top() + room.height() - below.y()));
    const QSize roomAbove(room.width(), qMax(0, control.top() - room.top()));
    QSize size = sizeFor(roomBelow);
    if (roomAbove.height() > roomBelow.height()) {
        const QSize sizeAbove = sizeFor(roomAbove);
        if (sizeAbove.height() > size.height()) {
            const QPoint above(control.left(), control.top() - sizeAbove.height());
            return QRect(Within(room, above, sizeAbove), sizeAbove);
        }
        size = sizeFor(roomBelow);
    }
    return QRect(Within(QRect(room.left(), below.y(), roomBelow.width(), roomBelow.height()), below, size),
                 size);
}

void HelpShowPopup(QWidget* at, int contextId) {
    const QString text = ToQt(HelpTopicText(contextId));
    // One pop-up at a time: a new request replaces the last.
    if (popupWindow)
        delete popupWindow.data();
    const QRect control =
        at ? QRect(at->mapToGlobal(QPoint(0, 0)), at->size()) : QRect(QCursor::pos(), QSize());
    QScreen* screen = at ? at->screen() : QGuiApplication::screenAt(control.topLeft());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    const QRect area =
        screen != nullptr ? screen->availableGeometry() : QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QWidget* window = at ? at->window() : nullptr;
    // Wayland places a tool tip relative to its transient parent, the window it is made for, and
    // leaves it where that puts it even when it runs off the screen.
    const bool withinWindow =
        window != nullptr && QGuiApplication::platformName().startsWith(QLatin1String("wayland"));

    auto* popup = new QFrame(window, Qt::ToolTip | Qt::FramelessWindowHint);
    popup->setObjectName(QStringLiteral("helpPopup"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::Box);
    popup->setAutoFillBackground(true);
    popup->setBackgroundRole(QPalette::ToolTipBase);
    auto* label = new QLabel(popup);
    label->setObjectName(QStringLiteral("helpText"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::ToolTipText);
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(label);
    label->ensurePolished();

    // The pop-up cannot scroll, and a click on it closes it: it stays within its room and shows what
    // fits, never a label taller than the room whose end nobody sees. Laying out only that much
    // keeps a long topic as quick to show as a short one.
    const QMargins margins = layout->contentsMargins();
    const int frame = popup->frameWidth();
    const auto sizeFor = [&](const QSize& room) {
        const int width = qMax(1, qMin(420, room.width() - margins.left() - margins.right() - 2 * frame));
        const int maxHeight = qMax(1, room.height() - margins.top() - margins.bottom() - 2 * frame);
        label->setMinimumWidth(0);
        label->setMaximumWidth(width);
        label->setText(FitPopupText(text, label->font(), width, maxHeight));
        // Sized here rather than by adjustSize, which would clip a window at two thirds of the
        // screen. The text was fitted to the full width; the label may prefer less, unless that would
        // make it taller than the room.
        QSize size = popup->sizeHint();
        if (layout->totalHeightForWidth(size.width()) > room.height()) {
            label->setMinimumWidth(width);
            size = popup->sizeHint();
        }
        size.setHeight(qMin(layout->totalHeightForWidth(size.width()), room.height()));
        return size;
    };
    const QRect geometry =
        HelpPopupGeometry(control, window ? window->geometry() : area, area, withinWindow, sizeFor);
    popup->resize(geometry.size());
    new PopupCloser(popup);
    popup->move(geometry.topLeft());
    popup->show();
    popupWindow = popup;
}

QWidget* HelpContentsWindow() {
    return contentsWindow.data();
}

QWidget* HelpPopupWindow() {
    return popupWindow.data();
}

void HelpCloseWindows() {
    delete popupWindow.data();
    delete contentsWindow.data();
}

} // namespace platform
