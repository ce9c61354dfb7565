#ifndef TOOLS_RESOURCES_H
#define TOOLS_RESOURCES_H

// Registers the resources compiled into the tools library (the function windows' pictures). The
// library is static, so a program or test calls this once before it builds a function window.
void init_tools_resources();

#endif
