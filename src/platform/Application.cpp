#include "platform/Application.h"

#include <shellapi.h>

#include <string>
#include <vector>

Application* Application::current_ = nullptr;

Application::Application() {
    current_ = this;
}
Application::~Application() {
    current_ = nullptr;
}

void Application::ParseCommandLine(CommandLineInfo& info) const {
    int count = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::u16string> args;
    for (int i = 1; argv && i < count; ++i)
        args.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
    LocalFree(argv);
    ::ParseCommandLine(args, info);
}

bool Application::PumpPendingMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return true;
}

int RunApplication() {
    Application* app = Application::Current();
    if (!app)
        return 1;
    app->InitInstance();
    return app->ExitInstance();
}
