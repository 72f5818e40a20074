// What Quellwarden.exe carries: its version, icons, strings and subsystem.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class ProgramFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        module.Reset(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
        ASSERT_TRUE(module);
    }
    std::string path = BinDirectory() + "Quellwarden.exe";
    UniqueLibrary module;
};

TEST_F(ProgramFileTest, VersionIsThreeZeroZeroZero) {
    DWORD ignored = 0;
    std::vector<char> info(GetFileVersionInfoSizeA(path.c_str(), &ignored));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &size));
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 3));
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 3));
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
}

TEST_F(ProgramFileTest, IconsAndVersionFileAddress) {
    for (int id : {103, 162}) {
        for (int size : {16, 32}) {
            const UniqueIcon icon(static_cast<HICON>(
                LoadImageA(module.Get(), MAKEINTRESOURCEA(id), IMAGE_ICON, size, size, 0)));
            EXPECT_TRUE(icon) << id << " at " << size;
        }
    }
    char url[512] = {};
    ASSERT_GT(LoadStringA(module.Get(), 102, url, sizeof url), 0);
    EXPECT_EQ(std::string(url).rfind("http://", 0), 0u);
    EXPECT_NE(std::string(url).find("/version/quellwarden_version.txt"), std::string::npos);
}

// The names of the DLLs the file imports, read from its import directory.
std::vector<std::string> ImportedDlls(const std::string& bytes) {
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(bytes.data());
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(bytes.data() + dos->e_lfanew);
    const auto* sections = IMAGE_FIRST_SECTION(nt);
    const auto fileOffset = [&](DWORD rva) -> size_t {
        for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i) {
            const auto& s = sections[i];
            if (rva >= s.VirtualAddress && rva < s.VirtualAddress + s.SizeOfRawData)
                return rva - s.VirtualAddress + s.PointerToRawData;
        }
        return 0;
    };
    std::vector<std::string> names;
    const DWORD importRva =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* entry =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(bytes.data() + fileOffset(importRva));
         entry->Name != 0; ++entry)
        names.emplace_back(bytes.data() + fileOffset(entry->Name));
    return names;
}

TEST_F(ProgramFileTest, IsAGuiProgramImportingOnlySystemDlls) {
    const std::string bytes = ReadFileBytes(path);
    ASSERT_GT(bytes.size(), 0x400u);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(bytes.data());
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(bytes.data() + dos->e_lfanew);
    ASSERT_EQ(nt->Signature, static_cast<DWORD>(IMAGE_NT_SIGNATURE));
    EXPECT_EQ(nt->FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
    EXPECT_EQ(nt->OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
    EXPECT_EQ(nt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);

    const std::vector<std::string> system = {
        "ADVAPI32.DLL", "COMCTL32.DLL", "COMDLG32.DLL", "GDI32.DLL",
        "KERNEL32.DLL", "MSVCRT.DLL",   "OLE32.DLL",    "OLEAUT32.DLL",
        "PSAPI.DLL",    "SHELL32.DLL",  "USER32.DLL",   "VERSION.DLL",
        "WININET.DLL",  "WS2_32.DLL",   "WSOCK32.DLL",  "MSIMG32.DLL"};
    const auto dlls = ImportedDlls(bytes);
    EXPECT_FALSE(dlls.empty());
    for (const std::string& dll : dlls) {
        std::string upper = dll;
        for (char& c : upper)
            c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        EXPECT_NE(std::find(system.begin(), system.end(), upper), system.end()) << dll;
    }
}

} // namespace
