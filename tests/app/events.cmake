stockturnier_test(app_event_tests
  SOURCES MainWindowInput.cpp ${PROJECT_SOURCE_DIR}/tests/BaseDirectory.cpp EventTestSupport.cpp SpecialEventsTest.cpp HelpTest.cpp HelpFileTest.cpp
  LIBS app resources Qt6::Test)
