stockturnier_test(app_event_tests
  SOURCES MainWindowInput.cpp EventTestSupport.cpp SpecialEventsTest.cpp HelpTest.cpp HelpFileTest.cpp
  LIBS app resources Qt6::Test)
