# FFT window coefficient tables (":/FFT Window Data/Constant/..."): written at build time by a
# small host program and compiled into the foundation library with rcc. Nothing generated here
# lives in the source tree. init_fft_window_resources() (data_arithmetic.h) registers them.
add_executable(kelvara_fft_table_generator ${PROJECT_SOURCE_DIR}/resources/fft/fft_window_table_generator.cpp)

set(fft_dir ${CMAKE_CURRENT_BINARY_DIR}/fft_windows)
set(fft_qrc ${fft_dir}/fft_windows.qrc)
set(fft_tables)
foreach(points_ext 65536.txt 32768.txt 4096.TXT)
  foreach(window Rectangular Hanning Blackman Hamming)
    list(APPEND fft_tables ${fft_dir}/${window}_Coefficient_${points_ext})
  endforeach()
endforeach()

add_custom_command(
  OUTPUT ${fft_tables} ${fft_qrc}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${fft_dir}
  COMMAND kelvara_fft_table_generator ${fft_dir}
  DEPENDS kelvara_fft_table_generator
  COMMENT "Generating the FFT window tables"
  VERBATIM)

# zstd keeps the compiled-in data (about 9 MB of text) small and quick to compile.
set(fft_qrc_cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_fft_windows.cpp)
add_custom_command(
  OUTPUT ${fft_qrc_cpp}
  COMMAND Qt5::rcc --name fft_windows --compress-algo zstd --compress 19 -o ${fft_qrc_cpp} ${fft_qrc}
  DEPENDS ${fft_tables} ${fft_qrc}
  WORKING_DIRECTORY ${fft_dir}
  COMMENT "Compiling the FFT window tables into resources"
  VERBATIM)

set_source_files_properties(${fft_qrc_cpp} PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
target_sources(${name} PRIVATE ${fft_qrc_cpp})
