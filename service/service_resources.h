#ifndef SERVICE_RESOURCES_H
#define SERVICE_RESOURCES_H

// Registers the resources compiled into the service library (the calibration windows' pictures).
// The library is static, so a program or test calls this once before it builds a service window.
void init_service_resources();

#endif
