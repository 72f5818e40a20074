#include "process/CriticalTexts.h"

#include "process/ServiceListing.h"
#include "res/ProductInfo.h"

std::string ServiceHostExplanation(const std::string& targetName, ProcessId pid) {
    return std::string("SvcHost is a Generic Host Process for Win32 Services that manages system "
                       "services running from dynamic link libraries (.dll). ") +
           "Killing a SvcHost Process could mean stopping some important (or absolutely "
           "essential) files for Windows. \r\n\r\n" +
           "List of Services Linked to " + targetName + " with Id " +
           std::to_string(SignedId(pid)) + " \r\n";
}

std::string WindowsCriticalExplanation(const std::string& targetName) {
    if (EqualsIgnoringAsciiCase(targetName, "CSRSS.EXE")) {
        return std::string("Csrss.exe is the user-mode portion of the Win32 subsystem (with "
                           "Win32.sys is the kernel-mode portion) ") +
               "Csrss stands for Client/Server Run-Time Subsystem, and is an essential subsystem "
               "that must be running at all times. \r\n" +
               "This file (from Microsoft) creates and/or deletes threads and handles part of the "
               "16-bit MS-DOS environment.\r\n" +
               "The csrss.exe file is located in the folder System32 of the Windows Root Path. "
               "\r\n\r\n" +
               "Killing this Process will force a Computer Reboot ..\r\n\r\n" +
               "More information here: " + kFileInfoSite + "/fileinfo/csrss-exe/";
    }
    if (EqualsIgnoringAsciiCase(targetName, "LSASS.EXE")) {
        return std::string("Lsass.exe stands for Local Security Authority Service. This file "
                           "(from Microsoft) enforces the security policy ") +
               "within the operating system. It checks the users logging in a Windows computer, "
               "handles password modifications and creates " +
               "access tokens. \r\n" +
               "The lsass.exe file is located in the folder System32 of the Windows Root Path. "
               "\r\n\r\n" +
               "Killing this Process will force a Computer Reboot ...\r\n\r\n" +
               "More information here: " + kFileInfoSite + "/fileinfo/lsass-exe/";
    }
    return {};
}

std::string ServiceLines(const std::vector<std::string>& services) {
    std::string lines;
    for (const std::string& name : services) {
        lines +=
            name + "     More information here: " + kFileInfoSite + "/search/?s=" + name + "\r\n";
    }
    return lines;
}

std::optional<std::string> RebootQuestionName(CriticalKind kind, const std::string& targetName,
                                              const std::vector<std::string>& services) {
    switch (kind) {
    case CriticalKind::ServiceHost:
        if (HasEssentialService(services))
            return "SvcHost.exe";
        break;
    case CriticalKind::WindowsCritical:
        if (EqualsIgnoringAsciiCase(targetName, "CSRSS.EXE") ||
            EqualsIgnoringAsciiCase(targetName, "LSASS.EXE"))
            return targetName;
        break;
    case CriticalKind::None:
        break;
    }
    return std::nullopt;
}

std::string RebootQuestion(const std::string& name) {
    return "Killing this Instance of " + name +
           " will force a Computer Reboot !!! Proceed Anyway ? ";
}
