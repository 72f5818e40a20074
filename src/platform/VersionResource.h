#pragma once
// The version resource of an executable file, read once.

#include <cstdint>
#include <string>
#include <vector>

class VersionResource {
  public:
    // Empty when the file has no version resource or cannot be read.
    explicit VersionResource(const std::string& path);

    // The product version's most and least significant halves; false (both
    // untouched) when the resource has no fixed part.
    bool ProductVersion(uint32_t& mostSignificant, uint32_t& leastSignificant) const;
    // The file version's halves, the same way.
    bool FileVersion(uint32_t& mostSignificant, uint32_t& leastSignificant) const;
    // The string under key in the first language of the translation list that
    // has it; empty when none has it or there is no list.
    std::string String(const char* key) const;

  private:
    // The value at a path of the resource, with its length; null when it is not there.
    const void* Query(const std::string& path, unsigned& length) const;
    // The fixed part (a VS_FIXEDFILEINFO); null when the resource has none.
    const void* Fixed() const;

    // Queries write the texts they convert into the block's spare room.
    mutable std::vector<char> block_;
};
