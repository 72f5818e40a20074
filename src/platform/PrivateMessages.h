#pragma once
// The program's own window messages, all here so that no two share a number. They
// start above WM_APP, clear of the messages the system's classes and dialogs use.

#include "platform/Win32.h"

enum PrivateMessage : UINT {
    // Texture cell to its strip, wParam = the cell's control id.
    kPictureCellPicked = WM_APP + 1,
    // Texture strip to its owner, wParam = the strip's control id, lParam = the picked index.
    kTexturePicked,
    // Banner to its owner once it has acted on a caption button's click, wParam = the
    // button's control id, lParam = 0.
    kCaptionButtonMessage,
    // Banner to its owner when the icon is clicked (wParam and lParam 0).
    kBannerIconMessage,

    // Colour popup to its picker, wParam = the colour, lParam = 0.
    kPopupSelectionChanged,
    kPopupChoiceMade,
    kPopupChoiceCancelled, // wParam: the colour from before
    // Colour picker to itself: opens the popup once the click is over.
    kOpenColourPopup,
    // Colour picker to its parent, wParam = the colour, lParam = the picker's control id;
    // these five stay in this order.
    kColourSelectionChanged, // while the popup is open
    kColourDroppedDown,
    kColourClosedUp,        // before either of the next two
    kColourChoiceMade,      // wParam: the new colour
    kColourChoiceCancelled, // wParam: the colour from before

    // The grid's icon worker to the grid's list view: the shell's icons have
    // come (wParam and lParam 0).
    kGridIconsArrived,
};
