# The main window's commands, files, header and mode entry, driven through its widgets.
stockturnier_test(app_command_tests
  SOURCES MainWindowInput.cpp ${PROJECT_SOURCE_DIR}/tests/BaseDirectory.cpp CommandsTestSupport.cpp HeaderTest.cpp CommandsTest.cpp
    BaseDirectoryTest.cpp ReadOnlyFileTest.cpp
  LIBS app resources Qt6::Test)
