#ifndef APP_RESOURCES_H
#define APP_RESOURCES_H

// Registers the resources compiled into the app library (pictures of the instrument cards and
// the function launcher). The library is static, so the program or a test calls this once
// before it uses one of those ":/..." paths.
void init_app_resources();

// Registers the resources of the layers below (style sheets, pictures, FFT window tables), as the
// program does once its application object exists.
void init_layer_resources();

#endif
