# Style sheets and icons of the window tools, compiled in by AUTORCC.
# Registered at run time by init_foundation_resources() (foundation_resources.h).
target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/resources/foundation.qrc)
