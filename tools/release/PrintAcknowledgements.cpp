// Writes the credits' list as plain text to standard output: the release's
// acknowledgements file comes from the list the program shows, not from a copy.
#include "about/Acknowledgements.h"

#include <cstdio>

int main() {
    const std::string text = AcknowledgementText();
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
