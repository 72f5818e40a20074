#pragma once
// Resource numbers shared by the resource script and the code.

#define IDI_APPLICATION_ICON 103
#define IDI_DEFAULT_PROCESS 162
#define IDS_VERSION_FILE_URL 102
