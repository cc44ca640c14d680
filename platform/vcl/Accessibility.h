#pragma once

// What a screen reader finds of the program: every form as a window (a frame on the AT-SPI bus)
// rather than a plain widget inside one, and every field as the editable text it is. Installed
// once, at start, before the first form is created; calling again does nothing.
void InstallAccessibleInterfaces();
