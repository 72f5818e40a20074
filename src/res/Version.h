#pragma once
// The program's version, written once: the version resource, the title lines
// and the release archive's name are made from these numbers. Plain macros, so
// that the resource script and scripts/release read them too.

#define QW_VERSION_MAJOR 3
#define QW_VERSION_MINOR 0
#define QW_VERSION_PATCH 0
#define QW_VERSION_BUILD 0

#define QW_VERSION_STRING_(number) #number
#define QW_VERSION_STRING(number) QW_VERSION_STRING_(number)
// "3.0", as the title lines show it.
#define QW_VERSION_SHORT QW_VERSION_STRING(QW_VERSION_MAJOR) "." QW_VERSION_STRING(QW_VERSION_MINOR)
// "3.0.0.0", as the version resource's strings give it.
#define QW_VERSION_FULL                                                                            \
    QW_VERSION_SHORT "." QW_VERSION_STRING(QW_VERSION_PATCH) "." QW_VERSION_STRING(QW_VERSION_BUILD)
// "Quellwarden 3.0": the product line of the banners, the about box and the splash.
#define QW_PRODUCT_LINE "Quellwarden " QW_VERSION_SHORT
