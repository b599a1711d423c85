#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// The poppler command-line tools that read a printed PDF back.
namespace pdftools {

bool Available();

struct Result {
    int exitCode = -1;
    std::string output;
};
Result Run(const QString& program, const QStringList& arguments);

// "pdfinfo" fields by name ("Pages", "Page size", "Title").
std::optional<std::string> InfoField(const std::string& pdf, const std::string& field);
// The text of each page, laid out as pdftotext -layout does.
std::vector<std::string> PageTexts(const std::string& pdf);

struct Word {
    std::string text;
    double xMin, yMin, xMax, yMax; // points from the page's top left corner
    int page;                      // 1-based
};
std::vector<Word> Words(const std::string& pdf);

// Page rendered in grey at the given resolution; value 0 black to 255 white.
struct GreyImage {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    int At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
std::optional<GreyImage> Render(const std::string& pdf, int page, int dpi);

} // namespace pdftools
