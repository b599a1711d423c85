#include "PdfFileCommit.h"

#include <QFile>
#include <QPrintEngine>
#include <QPrinter>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

bool IsPdfSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the numbers and keywords of a PDF file's structure from an offset on.
class Tokens {
  public:
    Tokens(std::string_view text, std::size_t at) : text_(text), at_(std::min(at, text.size())) {}

    std::size_t At() const { return at_; }

    void SkipSpace() {
        while (at_ < text_.size() && IsPdfSpace(text_[at_]))
            ++at_;
    }

    // A decimal number after blanks; none for anything else or more digits than an offset has.
    std::optional<std::uint64_t> Number() {
        SkipSpace();
        const std::size_t start = at_;
        std::uint64_t value = 0;
        while (at_ < text_.size() && IsDigit(text_[at_])) {
            if (at_ - start == 18)
                return std::nullopt;
            value = value * 10 + static_cast<std::uint64_t>(text_[at_] - '0');
            ++at_;
        }
        if (at_ == start)
            return std::nullopt;
        return value;
    }

    // A keyword or character after blanks, taken when it is there.
    bool Take(std::string_view word) {
        SkipSpace();
        if (!text_.substr(at_).starts_with(word))
            return false;
        at_ += word.size();
        return true;
    }

  private:
    std::string_view text_;
    std::size_t at_;
};

struct ObjectNumber {
    std::uint64_t number;
    std::uint64_t generation;
};

// The number of the object whose header "N G obj" starts right at the offset.
std::optional<ObjectNumber> ObjectAt(std::string_view content, std::uint64_t offset) {
    if (offset >= content.size() || !IsDigit(content[offset]))
        return std::nullopt;
    Tokens tokens(content, offset);
    const std::optional<std::uint64_t> number = tokens.Number();
    const std::optional<std::uint64_t> generation = tokens.Number();
    if (!number || !generation || !tokens.Take("obj"))
        return std::nullopt;
    return ObjectNumber{*number, *generation};
}

// Every object the table lists in use stands where it says, and the trailer follows the table.
bool TableMatches(std::string_view content, std::uint64_t table, std::size_t end) {
    if (!content.substr(std::min<std::uint64_t>(table, content.size())).starts_with("xref"))
        return false;
    Tokens tokens(content, table + 4);
    std::size_t inUse = 0;
    while (!tokens.Take("trailer")) {
        const std::optional<std::uint64_t> first = tokens.Number();
        const std::optional<std::uint64_t> count = tokens.Number();
        if (!first || !count)
            return false;
        for (std::uint64_t i = 0; i < *count; ++i) {
            const std::optional<std::uint64_t> offset = tokens.Number();
            const std::optional<std::uint64_t> generation = tokens.Number();
            if (!offset || !generation)
                return false;
            if (tokens.Take("n")) {
                const std::optional<ObjectNumber> object = ObjectAt(content, *offset);
                if (!object || object->number != *first + i || object->generation != *generation)
                    return false;
                ++inUse;
            } else if (!tokens.Take("f")) {
                return false;
            }
        }
    }
    return inUse > 0 && tokens.At() < end;
}

} // namespace

bool IsWholePdf(std::string_view content) {
    if (!content.starts_with("%PDF-"))
        return false;
    std::string_view body = content;
    while (!body.empty() && IsPdfSpace(body.back()))
        body.remove_suffix(1);
    constexpr std::string_view kEnd = "%%EOF";
    constexpr std::string_view kStart = "startxref";
    if (!body.ends_with(kEnd))
        return false;
    body.remove_suffix(kEnd.size());
    const std::size_t start = body.rfind(kStart);
    if (start == std::string_view::npos)
        return false;
    Tokens tail(body, start + kStart.size());
    const std::optional<std::uint64_t> table = tail.Number();
    tail.SkipSpace();
    if (!table || tail.At() != body.size() || *table >= start)
        return false;
    // Qt writes a table; a cross-reference stream, which nothing here checks, is refused.
    return TableMatches(content, *table, start);
}

PdfFileCommit::~PdfFileCommit() {
    GiveBackFileName();
}

bool PdfFileCommit::Redirect(QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return true;
    const QString target = printer.outputFileName();
    if (!file_.Begin(QFile::encodeName(target).toStdString()))
        return false;
    printer_ = &printer;
    target_ = target;
    // Qt opens the file by the name it is given. The temporary's own name could by then lead
    // elsewhere, swapped for a link by someone else who may write the folder; the descriptor's
    // entry in /proc leads to the file that was made, whatever its name has become.
    // Set on the engine itself: QPrinter::setOutputFileName makes a new engine for a name ending in
    // ".pdf", and what the dialog set on this one is kept.
    printer.printEngine()->setProperty(QPrintEngine::PPK_OutputFileName,
                                       QStringLiteral("/proc/self/fd/%1").arg(file_.Descriptor()));
    return true;
}

bool PdfFileCommit::Finish() {
    if (printer_ == nullptr)
        return true;
    GiveBackFileName();
    // Synced once, then read back: the check sees what reached the disk, and the rename follows.
    return file_.Seal() && WrittenWhole() && file_.Commit();
}

void PdfFileCommit::GiveBackFileName() {
    if (QPrinter* printer = std::exchange(printer_, nullptr))
        printer->printEngine()->setProperty(QPrintEngine::PPK_OutputFileName, target_);
}

bool PdfFileCommit::WrittenWhole() const {
    const int fd = file_.Descriptor();
    struct stat written {};
    struct stat named {};
    // The rename goes by the name: it must still be the temporary that was made, and no link to it.
    if (::fstat(fd, &written) != 0 || ::lstat(file_.TemporaryPath().c_str(), &named) != 0 ||
        written.st_dev != named.st_dev || written.st_ino != named.st_ino || written.st_size < 0)
        return false;
    std::string content;
    try {
        content.resize(static_cast<std::size_t>(written.st_size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::size_t used = 0;
    while (used < content.size()) {
        const ssize_t count =
            ::pread(fd, content.data() + used, content.size() - used, static_cast<off_t>(used));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        used += static_cast<std::size_t>(count);
    }
    return IsWholePdf(content);
}

} // namespace platform
