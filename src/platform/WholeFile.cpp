#include "platform/WholeFile.h"

#include "platform/Handle.h"

FileContents ReadWholeFile(const std::string& path, DWORD share, uint64_t limit) {
    FileContents contents;
    UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER length{};
    if (!file || !GetFileSizeEx(file.Get(), &length)) {
        contents.error = GetLastError();
        return contents;
    }
    contents.size = static_cast<uint64_t>(length.QuadPart);
    if (contents.size > limit || contents.size > MAXDWORD)
        return contents;
    contents.bytes.resize(static_cast<size_t>(contents.size));
    DWORD read = 0;
    if (!ReadFile(file.Get(), contents.bytes.data(), static_cast<DWORD>(contents.bytes.size()),
                  &read, nullptr)) {
        contents.error = GetLastError();
        contents.bytes.clear();
        return contents;
    }
    contents.bytes.resize(read);
    return contents;
}

namespace {

DWORD WriteAll(HANDLE file, std::string_view bytes) {
    DWORD written = 0;
    if (!bytes.empty() &&
        !WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
        return GetLastError();
    return written == bytes.size() ? ERROR_SUCCESS : ERROR_HANDLE_DISK_FULL;
}

} // namespace

DWORD WriteWholeFile(const std::string& path, std::string_view bytes, DWORD share) {
    UniqueFile file(CreateFileA(path.c_str(), GENERIC_WRITE, share, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return GetLastError();
    return WriteAll(file.Get(), bytes);
}

DWORD ReplaceWholeFile(const std::string& path, std::string_view bytes) {
    // A read-only file stays as it is, as a write into it would; Wine's move would replace it.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return ERROR_ACCESS_DENIED;
    const std::string fresh = path + ".new";
    DWORD error = ERROR_SUCCESS;
    {
        UniqueFile file(CreateFileA(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file)
            return GetLastError();
        error = WriteAll(file.Get(), bytes);
        if (error == ERROR_SUCCESS && !FlushFileBuffers(file.Get()))
            error = GetLastError();
    }
    if (error == ERROR_SUCCESS && !MoveFileExA(fresh.c_str(), path.c_str(),
                                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error != ERROR_SUCCESS)
        DeleteFileA(fresh.c_str());
    return error;
}
