# The service windows' pictures, compiled in by AUTORCC.
# Registered at run time by init_service_resources() (service_resources.h).
target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/resources/service.qrc)
