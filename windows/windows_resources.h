#ifndef WINDOWS_RESOURCES_H
#define WINDOWS_RESOURCES_H

// Registers the resources compiled into the windows library (each lock-in window's own pictures;
// the shared ones come with init_foundation_resources()). The library is static, so a program or
// test calls this once before it builds a window.
void init_windows_resources();

#endif
