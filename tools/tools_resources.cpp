#include "tools_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the resource's init function, so it stays outside any namespace.
void init_tools_resources()
{
    Q_INIT_RESOURCE(tools);
}
