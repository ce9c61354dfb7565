# The version the main window shows after "Software Version:" is the project's.
target_compile_definitions(${name} PRIVATE KELVARA_CONSOLE_VERSION="${PROJECT_VERSION}")
