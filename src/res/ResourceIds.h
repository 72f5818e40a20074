#pragma once
// Resource numbers shared by the resource script and the code.

// Icons.
#define IDI_APPLICATION_ICON 103
#define IDI_REFRESH 144
#define IDI_ABOUT 152
#define IDI_KILL 153
#define IDI_VIEW_LOG 155
#define IDI_EXIT 156
#define IDI_DEFAULT_PROCESS 162
#define IDI_OK 163
#define IDI_CREDITS 164
#define IDI_OPTIONS 179
#define IDI_CANCEL 231
#define IDI_SAVE 233
#define IDI_START 234
#define IDI_STOP 235

#define IDS_VERSION_FILE_URL 102
