#include "windows_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the resource's init function, so it stays outside any namespace.
void init_windows_resources()
{
    Q_INIT_RESOURCE(lockin_60m);
    Q_INIT_RESOURCE(qk6160);
    Q_INIT_RESOURCE(pxie);
    Q_INIT_RESOURCE(qk7210);
}
