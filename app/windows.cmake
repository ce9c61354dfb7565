# The native frame handling on Windows uses desktop composition (dwmapi).
if(WIN32)
  target_link_libraries(${name} PUBLIC dwmapi)
endif()
