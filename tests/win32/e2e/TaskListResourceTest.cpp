// Quellwarden.exe carries the task-list utility of this build as its resource.

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(TaskListResourceTest, ProgramCarriesTheBuiltUtility) {
    UniqueLibrary program(LoadLibraryExA((BinDirectory() + "Quellwarden.exe").c_str(), nullptr,
                                         LOAD_LIBRARY_AS_DATAFILE));
    ASSERT_TRUE(program);
    HRSRC found = FindResourceA(program.Get(), MAKEINTRESOURCEA(227), "TASKLIST");
    ASSERT_TRUE(found);
    const void* bytes = LockResource(LoadResource(program.Get(), found));
    ASSERT_TRUE(bytes);
    const std::string carried(static_cast<const char*>(bytes),
                              SizeofResource(program.Get(), found));
    EXPECT_EQ(carried, ReadFileBytes(BinDirectory() + "TaskList.exe"));
}

} // namespace
