#include "FilePath.h"

#include <utility>

WFilePath::WFilePath(const WString& path) : path_(path) {}

int WFilePath::NameStart() const {
    const std::string& p = path_.Std();
    const auto slash = p.find_last_of("/\\");
    if (slash != std::string::npos)
        return static_cast<int>(slash + 1);
    // "C:name" has no separator but a drive.
    if (p.size() >= 2 && p[1] == ':')
        return 2;
    return 0;
}

WString WFilePath::GetFileName() const {
    std::string name = path_.Std().substr(NameStart());
    const auto dot = name.find_last_of('.');
    // A leading dot starts a name, not an extension.
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    return WString(name);
}

namespace platform {

bool IsSafeFileName(const WString& name) {
    const std::string& n = name.Std();
    if (n.empty() || n.size() > kMaxFileNameBytes || n == "." || n == "..")
        return false;
    for (const char c : n) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F)
            return false;
    }
    return true;
}

namespace {

// Marks the next character as taken over from a native path. A control character: no name the
// program joins can hold one (IsSafeFileName), and no Windows path can.
constexpr char kNativeCharacter = '\x01';

bool StartsWithDrive(const std::string& p) {
    return p.size() >= 2 && (p[0] == 'C' || p[0] == 'c') && p[1] == ':';
}

} // namespace

std::optional<std::string> MapPath(const WString& programPath) {
    const std::string& p = programPath.Std();
    if (p.empty())
        return std::nullopt;
    std::size_t from = StartsWithDrive(p) ? 2 : 0;
    std::string native;
    native.reserve(p.size() - from + 1);
    for (std::size_t i = from; i < p.size(); ++i) {
        if (p[i] == kNativeCharacter && i + 1 < p.size())
            native.push_back(p[++i]);
        else
            native.push_back(p[i] == '\\' ? '/' : p[i]);
    }
    if (native.empty())
        native.push_back('/');
    return native;
}

WString ProgramPathOf(const std::string& nativePath) {
    std::string path;
    path.reserve(nativePath.size());
    for (std::size_t i = 0; i < nativePath.size(); ++i) {
        const char c = nativePath[i];
        if (c == '\\' || c == kNativeCharacter || (i == 0 && StartsWithDrive(nativePath)))
            path.push_back(kNativeCharacter);
        path.push_back(c);
    }
    return WString(std::move(path));
}

} // namespace platform
