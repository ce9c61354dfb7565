# Pictures of the instrument cards and the function launcher, compiled in by AUTORCC.
# Registered at run time by init_app_resources() (app_resources.h).
target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/resources/app.qrc)
