#pragma once

// The values the form description gives to the class library's properties.

enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = int;  // a set of TBorderIcon

enum TColor { clBtnFace, clWindowText, clWindow };

enum TFontCharset { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1 };

enum TDragKind { dkDrag, dkDock };

enum TDragMode { dmManual, dmAutomatic };
