#ifndef WINDOWS_RESOURCES_H
#define WINDOWS_RESOURCES_H

// Registers the resources compiled into the windows library (the QK5140 window's icons). The
// library is static, so a program or test calls this once before it builds a window.
void init_windows_resources();

#endif
