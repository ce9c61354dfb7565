# The QK5140 window's icons, compiled in by AUTORCC.
# Registered at run time by init_windows_resources() (windows_resources.h).
target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/resources/qk5140.qrc)
