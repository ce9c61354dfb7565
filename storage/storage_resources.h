#ifndef STORAGE_RESOURCES_H
#define STORAGE_RESOURCES_H

// Registers the resources compiled into the storage library (the upgrade dialog's window
// icon). The library is static, so a program or test calls this once before it builds an
// Upgrade dialog.
void init_storage_resources();

#endif
