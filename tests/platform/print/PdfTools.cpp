/*
 * Runs the poppler command-line tools as child processes and parses what they print, so tests can
 * inspect a written PDF: its info fields, its text per page, the boxes of its words and a grey
 * raster of one page. Every reader goes through Run, and each treats an exit code other than 0 as
 * failure, returning an empty vector or nullopt rather than partial data. Call Available first,
 * because a missing tool shows up only as a failed run.
 */
#include "PdfTools.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sstream>

namespace pdftools {

// All three tools must be found on the search path; one missing makes the result false.
bool Available() {
    for (const char* tool : {"pdftotext", "pdfinfo", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    return true;
}

Result Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    Result result;
    // A process that does not start within 10 s or finish within 60 s returns the default Result
    // with exitCode -1, and so does a crash through the exitStatus check, so callers see both as
    // failure.
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000))
        return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput().toStdString();
    return result;
}

std::optional<std::string> InfoField(const std::string& pdf, const std::string& field) {
    const Result result = Run(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
    if (result.exitCode != 0)
        return std::nullopt;
    std::istringstream lines(result.output);
    std::string line;
    while (std::getline(lines, line)) {
        // Matches only at the start of the line and includes the colon, so asking for "Page" does
        // not hit "Pages:"; a line "Pages:          3" yields "3" once the leading blanks are
        // erased.
        if (line.compare(0, field.size() + 1, field + ":") == 0) {
            std::string value = line.substr(field.size() + 1);
            value.erase(0, value.find_first_not_of(' '));
            return value;
        }
    }
    return std::nullopt;
}

std::vector<std::string> PageTexts(const std::string& pdf) {
    const Result result = Run(QStringLiteral("pdftotext"),
                              {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
    std::vector<std::string> pages;
    if (result.exitCode != 0)
        return pages;
    std::string page;
    // Each form feed closes a page; text after the last one is never pushed, so the number of
    // pages equals the number of form feeds.
    for (const char c : result.output) {
        if (c == '\f') {
            pages.push_back(page);
            page.clear();
        } else {
            page += c;
        }
    }
    return pages;
}

std::vector<Word> Words(const std::string& pdf) {
    const Result result = Run(QStringLiteral("pdftotext"),
                              {QStringLiteral("-bbox"), QString::fromStdString(pdf), QStringLiteral("-")});
    std::vector<Word> words;
    if (result.exitCode != 0)
        return words;
    const QString html = QString::fromStdString(result.output);
    static const QRegularExpression token(
        QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    // Counts the "<page " tags seen so far, so words are numbered from 1; a word before any page
    // tag would get 0.
    int page = 0;
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        // Captures 1 to 4 are the box and 5 is the text, kept exactly as pdftotext wrote it, with
        // no entity decoding.
        words.push_back(Word{m.captured(5).toStdString(), m.captured(1).toDouble(), m.captured(2).toDouble(),
                             m.captured(3).toDouble(), m.captured(4).toDouble(), page});
    }
    return words;
}

std::optional<GreyImage> Render(const std::string& pdf, int page, int dpi) {
    // The directory and the raster inside it are removed when dir goes out of scope on any return.
    QTemporaryDir dir;
    if (!dir.isValid())
        return std::nullopt;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const QString pageText = QString::number(page);
    const Result result =
        Run(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), pageText, QStringLiteral("-l"), pageText,
                                         QStringLiteral("-singlefile"), QString::fromStdString(pdf), prefix});
    if (result.exitCode != 0)
        return std::nullopt;
    // With -singlefile the output is named prefix plus ".pgm", with no page number added.
    QFile file(prefix + QStringLiteral(".pgm"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    // Binary PGM: "P5", width, height, maximum value, one whitespace, then the pixels.
    std::istringstream header(data.left(64).toStdString());
    std::string magic;
    GreyImage image;
    int maximum = 0;
    header >> magic >> image.width >> image.height >> maximum;
    if (magic != "P5" || maximum != 255 || image.width <= 0 || image.height <= 0)
        return std::nullopt;
    // tellg stands just after the maximum value, and one whitespace byte follows it. For a header
    // "P5\n100 50\n255\n", tellg is 13 and the offset is 14, so 5000 pixels need at least 5014
    // bytes.
    const auto offset = static_cast<qsizetype>(header.tellg()) + 1;
    // Computed in qsizetype so that a large width times height does not overflow int.
    const auto size = static_cast<qsizetype>(image.width) * image.height;
    if (data.size() < offset + size)
        return std::nullopt;
    image.pixels.assign(data.begin() + offset, data.begin() + offset + size);
    return image;
}

} // namespace pdftools
