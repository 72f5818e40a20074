#include "about/Acknowledgements.h"

#include <initializer_list>

namespace {

struct Entry {
    const char* work;
    const char* author; // empty: none named
    std::initializer_list<const char*> links;
};

const Entry kEntries[] = {
    {"MinGW-w64", "the MinGW-w64 project", {"https://www.mingw-w64.org/"}},
    {"GCC", "the GCC developers", {"https://gcc.gnu.org/"}},
    {"GNU Binutils", "the GNU project", {"https://www.gnu.org/software/binutils/"}},
    {"CMake", "Kitware", {"https://cmake.org/"}},
    {"Ninja", "Evan Martin", {"https://ninja-build.org/"}},
    {"Wine",
     "the Wine project",
     {"https://www.winehq.org/", "https://gitlab.winehq.org/wine/wine"}},
    {"GoogleTest", "Google", {"https://github.com/google/googletest"}},
    {"AddressSanitizer and UndefinedBehaviorSanitizer",
     "",
     {"https://github.com/google/sanitizers"}},
    {"ImageMagick", "ImageMagick Studio", {"https://imagemagick.org/"}},
    {"Xvfb", "the X.Org Foundation", {"https://www.x.org/"}},
    {"Python", "the Python Software Foundation", {"https://www.python.org/"}},
    {"DejaVu Fonts", "the DejaVu fonts team", {"https://dejavu-fonts.github.io/"}},
    {"ClangFormat", "the LLVM project", {"https://clang.llvm.org/docs/ClangFormat.html"}},
    {"Debian", "the Debian project", {"https://www.debian.org/"}},
};

std::string TitleLine(const Entry& entry) {
    std::string line = "<font size='18' color='0,0,255' style='bi'>";
    line += entry.work;
    if (*entry.author) {
        line += "<font style='-b'> by <font style='b'>";
        line += entry.author;
        line += "</font></font>";
    }
    return line + "</font>";
}

std::string LinkLine(const char* address) {
    return std::string("<font size='14' style='ub'><a href='") + address + "' color='0,0,255'>" +
           address + "</a></font><p>";
}

std::string Picture(int id) {
    // Appended, not prefixed: GCC 12 warns falsely on a literal put before a temporary string.
    return std::string("<img src='#").append(std::to_string(id)).append("'>");
}

// The thanks above the list, one string a line.
const char* const kIntroduction[] = {"Quellwarden is built, tested and drawn with",
                                     "the work of these people and projects. Thank you."};

} // namespace

std::string AcknowledgementMarkup() {
    std::string markup = Picture(kCreditsHeadPicture) + "<br><br>";
    for (const char* line : kIntroduction)
        markup += std::string("<font size='14' style='i'>") + line + "</font><br>";
    markup += "<br>";
    for (const Entry& entry : kEntries) {
        markup += TitleLine(entry) + "<br><br>";
        for (const char* address : entry.links)
            markup += LinkLine(address);
        markup += "<br>";
    }
    markup += "<hr><br>" + Picture(kCreditsFootPicture) + "<br>";
    return markup + "<br>";
}

std::string AcknowledgementText() {
    std::string text;
    for (const char* line : kIntroduction)
        text += std::string(line) + "\n";
    text += "\n";
    for (const Entry& entry : kEntries) {
        text += entry.work;
        if (*entry.author)
            text += std::string(" by ") + entry.author;
        text += "\n";
        for (const char* address : entry.links)
            text += std::string("  ") + address + "\n";
        text += "\n";
    }
    return text;
}
