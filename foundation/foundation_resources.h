#ifndef FOUNDATION_RESOURCES_H
#define FOUNDATION_RESOURCES_H

// Registers the resources compiled into the foundation library (style sheets and icons of the
// window tools). The library is static, so a program or test calls this once before it uses
// one of those ":/..." paths.
void init_foundation_resources();

#endif
