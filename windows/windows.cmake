# The lock-in windows' own pictures (what only one window names; shared pictures live in
# foundation.qrc), compiled in by AUTORCC.
# Registered at run time by init_windows_resources() (windows_resources.h).
target_sources(${name} PRIVATE
  ${PROJECT_SOURCE_DIR}/resources/lockin_60m.qrc
  ${PROJECT_SOURCE_DIR}/resources/qk6160.qrc
  ${PROJECT_SOURCE_DIR}/resources/pxie.qrc
  ${PROJECT_SOURCE_DIR}/resources/qk7210.qrc)
