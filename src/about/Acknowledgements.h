#pragma once
// The credits: the works and tools Quellwarden is built, tested and drawn
// with, written in the credits' markup.

#include <string>

// The pictures at the head and the foot of the list (bitmap resources).
constexpr int kCreditsHeadPicture = 250;
constexpr int kCreditsFootPicture = 251;

std::string AcknowledgementMarkup();
// The same list as plain text with "\n" line ends, for the release's
// acknowledgements file.
std::string AcknowledgementText();
