#pragma once

// Makes a screen reader see every form as a window (a frame on the AT-SPI bus) rather than as
// a plain widget inside one. Call before the first form is created; calling again does nothing.
void InstallAccessibleForm();
