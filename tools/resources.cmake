# The tools windows' pictures, compiled in by AUTORCC.
# Registered at run time by init_tools_resources() (tools_resources.h).
target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/resources/tools.qrc)
