# The upgrade dialog's window icon, compiled in by AUTORCC.
# Registered at run time by init_storage_resources() (storage_resources.h).
target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/resources/storage.qrc)
