#include "app_resources.h"

#include "data_arithmetic.h"
#include "foundation_resources.h"
#include "service_resources.h"
#include "storage_resources.h"
#include "tools_resources.h"
#include "windows_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the resource's init function, so it stays outside any namespace.
void init_app_resources()
{
    Q_INIT_RESOURCE(app);
}

void init_layer_resources()
{
    init_foundation_resources();
    init_fft_window_resources();
    init_storage_resources();
    init_windows_resources();
    init_tools_resources();
    init_service_resources();
}
