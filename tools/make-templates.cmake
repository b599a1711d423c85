add_executable(make-templates make-templates.cpp)
target_link_libraries(make-templates PRIVATE engine)
